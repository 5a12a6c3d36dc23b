#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the application need,
# skipping what is already there so that a second run costs nothing.
#   tools/ensure_packages.sh [<extra package>...]
# ./test and tools/fuzz.sh name clang and its sanitizer runtimes as extras.
set -euo pipefail

TOLVAREN_PACKAGES=(
  build-essential cmake ninja-build ccache mold pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  # Qt's own translations: the file dialog and standard buttons in the interface language.
  qt6-translations-l10n
  libsqlite3-dev libqrencode-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-noto-extra fonts-noto-cjk fonts-noto-color-emoji
  fonts-material-design-icons-iconfont
  # Qt Multimedia's GStreamer back-end needs these to play the music (AAC in .m4a).
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  "$@"
)

missing=()
for pkg in "${TOLVAREN_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
