#!/usr/bin/env bash
# Installs what the game needs on a fresh Debian 12 machine, then configures and builds.
# Idempotent: when every package is present it only checks and builds (a few seconds).
set -euo pipefail

PACKAGES=(
  cmake g++ clang-14 libclang-rt-14-dev pkg-config
  libxml2-dev libgtest-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev android-liblog-dev
  fonts-dejavu-core fonts-liberation2 xvfb
  liblitehtml-dev libgumbo-dev
  openjdk-17-jdk-headless
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
