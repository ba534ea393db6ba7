#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its content pipeline need,
# asking apt only for the ones that are missing. With --fuzz, also clang and its
# libFuzzer runtime, which only the fuzz build needs.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache
  libsdl2-dev libgl1-mesa-dev libgl1-mesa-dri
  # The window's real size comes from the X server (SDL's record can miss it).
  libx11-dev
  libstb-dev libjpeg62-turbo-dev libpng-dev libfluidsynth-dev timgm6mb-soundfont zlib1g-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  # SDL draws its message boxes with the X core fonts: without them no box
  # shows on the test display (nor on a desktop without zenity).
  xfonts-base
  # The program tests move and click the mouse of the test display as a
  # player does (XTest): the game reads the raw motion.
  libxtst-dev
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
