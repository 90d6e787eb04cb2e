#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Idempotent: only missing packages are installed. As root it runs apt-get
# itself; otherwise it prints the exact command to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libasound2-dev # the sound library's messages go to our log instead of the terminal
  libx11-dev # asks the X server whether a window manager will do fullscreen
  libpng-dev # writes screenshots and photos with a fast compression setting
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin xvfb xauth
  xdotool # presses keys in a window on the virtual display when checking the window by hand
  fonts-dejavu-core fonts-noto-core fonts-comfortaa
  espeak-ng # speaks the voice lines at build time; the game builds and runs without it
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q || true
  "${cmd[@]}"
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root:  sudo ${cmd[*]}" >&2
  exit 1
fi
