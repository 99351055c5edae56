#!/usr/bin/env bash
# Draws Payquell's artwork with ImageMagick: the 265 x 137 picture of the
# splash and about windows (artwork.png), the application icon (payquell.png,
# 256 x 256) and the icon in the smaller sizes of the desktop's hicolor theme
# (icons/NxN/payquell.png, scaled down from it). Run from this folder; the
# PNGs are committed.
set -euo pipefail
font=DejaVu-Sans-Bold

# The emblem: a rounded green square with three falling bars and a check
# mark, for debts shrinking to nothing.
emblem() {
  local size=$1 out=$2
  convert -size "${size}x${size}" xc:none \
    -fill '#1f7a4d' -draw "roundrectangle 0,0 $((size-1)),$((size-1)) $((size/6)),$((size/6))" \
    -fill '#ffffff' \
    -draw "rectangle $((size*18/100)),$((size*30/100)) $((size*32/100)),$((size*80/100))" \
    -draw "rectangle $((size*40/100)),$((size*45/100)) $((size*54/100)),$((size*80/100))" \
    -draw "rectangle $((size*62/100)),$((size*62/100)) $((size*76/100)),$((size*80/100))" \
    -stroke "#ffd54a" -strokewidth $((size/20)) -fill none \
    -draw "stroke-linecap round stroke-linejoin round polyline $((size*20/100)),$((size*18/100)) $((size*48/100)),$((size*34/100)) $((size*84/100)),$((size*14/100))" \
    -depth 8 "$out"
}

emblem 256 payquell.png
# Scaled down rather than drawn again: at 16 pixels the drawing's strokes and
# corners would round to nothing. No time stamps, so the files stay the same.
for size in 16 22 24 32 48 64 128; do
  mkdir -p "icons/${size}x${size}"
  convert payquell.png -filter Lanczos -resize "${size}x${size}" -strip "PNG32:icons/${size}x${size}/payquell.png"
done
emblem 84 /tmp/payquell-emblem-small.png

convert -size 265x137 gradient:'#eaf6ef'-'#b9dcc8' \
  /tmp/payquell-emblem-small.png -geometry +14+26 -composite \
  -font "$font" -fill '#174f33' -pointsize 28 -annotate +106+70 'Payquell' \
  -font DejaVu-Sans -fill '#2d6a4a' -pointsize 11 -annotate +108+92 'debt payoff planner' \
  -fill '#1f7a4d' -draw 'rectangle 0,129 264,136' \
  -type TrueColor PNG24:artwork.png
rm -f /tmp/payquell-emblem-small.png
