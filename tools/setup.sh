#!/usr/bin/env bash
# Installs what the game needs on a fresh Debian 12 machine (tools/test.sh then configures and builds).
# Idempotent: when every package is present it only checks (a few seconds).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/install-missing-packages.sh"

PACKAGES=(
  cmake g++ clang-14 libclang-rt-14-dev pkg-config
  libxml2-dev libgtest-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev android-liblog-dev
  fonts-dejavu-core fonts-liberation2 xvfb
  liblitehtml-dev libgumbo-dev
  nlohmann-json3-dev libcli11-dev
  openjdk-17-jdk-headless
)

install_missing_packages "setup" "${PACKAGES[@]}"
