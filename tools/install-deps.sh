#!/usr/bin/env bash
# Installs the Debian packages Quoravel needs, for one purpose:
#   install-deps.sh build     build and run the programs (the default)
#   install-deps.sh package   build the programs and pack them as a .deb
#   install-deps.sh test      build and run every test and benchmark
# Idempotent: asks apt only for what is missing and stays quiet when all is there.
set -euo pipefail

BUILD=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev libgl-dev libxcb1-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-dejavu-core fontconfig libfontconfig-dev
)
PACKAGE=(dpkg-dev file fakeroot)
TEST=(
  libgtest-dev libgmock-dev libbenchmark-dev
  python3-fonttools ttfautohint python3-pil python3-shapely python3-numpy
  xvfb xauth xdotool imagemagick x11-utils xclip openbox acl attr
  at-spi2-core python3-pyatspi dbus-daemon
  lintian desktop-file-utils appstream man-db poppler-utils
)

case "${1:-build}" in
  build) PACKAGES=("${BUILD[@]}") ;;
  package) PACKAGES=("${BUILD[@]}" "${PACKAGE[@]}") ;;
  test) PACKAGES=("${BUILD[@]}" "${PACKAGE[@]}" "${TEST[@]}") ;;
  *)
    echo "install-deps.sh: unknown purpose '$1'; use build, package or test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
