#!/usr/bin/env bash
# Regenerates every file under assets/ from the scripts beside this one, then checks the result.
# Usage: bash tools/assets/generate.sh     (same output on every run; commit what changes)
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh
PY=/usr/bin/python3   # Debian's interpreter, which has PIL (the first python3 on PATH may not)
for step in gen_config gen_texts gen_help gen_cjk_font gen_fonts gen_table_sprites gen_menu_sprites gen_layouts gen_audio; do
  "$PY" "$step.py"
done
"$PY" check.py
