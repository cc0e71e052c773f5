#!/usr/bin/env bash
# Installs the Debian packages the asset generators need (PIL, sox with MP3, lame, xmllint).
# Idempotent: with everything present it only checks.
set -euo pipefail

PACKAGES=(python3-pil sox libsox-fmt-mp3 lame libxml2-utils fonts-dejavu-core)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "assets setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
