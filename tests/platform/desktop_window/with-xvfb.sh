#!/usr/bin/env bash
# Runs a command under an X server of its own (Xvfb picks a free display), then stops that server.
# Usage: with-xvfb.sh COMMAND [ARGS...]   (XVFB_SCREEN sets the screen, default 1600x1200x24)
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "with-xvfb.sh: Xvfb is not installed (tools/setup.sh installs it); skipped"
  exit 77
fi
screen=${XVFB_SCREEN:-1600x1200x24}
folder=$(mktemp -d)
mkfifo "$folder/display"
# -displayfd: the server chooses a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
stop() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$folder"
}
trap stop EXIT
if ! read -r -t 30 display <"$folder/display"; then
  echo "with-xvfb.sh: Xvfb did not start:"; cat "$folder/xvfb.log"
  exit 1
fi
DISPLAY=":$display" "$@"
