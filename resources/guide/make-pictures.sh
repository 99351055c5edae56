#!/usr/bin/env bash
# Scales the README's pictures (docs/*.png) down for the user guide with
# ImageMagick: 720 pixels wide, the width the guide shows them at, in 256
# colours, which halves the size the program carries. Run from this folder
# after a picture in docs/ changed; the PNGs are committed. No time stamps,
# so the files stay the same when the pictures do.
set -euo pipefail
for picture in main-window strategies-summary graph-total-interest-flat graph-total-interest-3d; do
  convert "../../docs/$picture.png" -filter Lanczos -resize '720x>' -strip -colors 256 "PNG8:$picture.png"
done
