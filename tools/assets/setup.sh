#!/usr/bin/env bash
# Installs the Debian packages the asset generators need (PIL, sox with MP3, lame, xmllint, fonts and the font subsetter).
# Idempotent: with everything present it only checks.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../install-missing-packages.sh"

PACKAGES=(python3-pil sox libsox-fmt-mp3 lame libxml2-utils fonts-dejavu-core fonts-noto-cjk python3-fonttools)

install_missing_packages "assets setup" "${PACKAGES[@]}"
