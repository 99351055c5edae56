#!/usr/bin/env bash
# Installs the Debian 12 packages Payquell needs to build and test, and only
# those that are missing. Uses sudo when not run as root. Packages are installed
# without their recommendations, so every package the build needs is listed
# here by name (the README says what each one is for).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang clang-format
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl1-mesa-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 poppler-utils
  fonts-dejavu-core fonts-urw-base35
  dpkg-dev file desktop-file-utils appstream lintian
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
