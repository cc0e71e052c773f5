#!/usr/bin/env bash
# Checks that every include in engine/ goes to its own floor or a lower one (the order is in engine/README.md).
#
#   bash tools/check-engine-floors.sh [ENGINE_DIR]
#
# Prints every include that climbs and exits 1 when there is one; prints one summary line and
# exits 0 otherwise. A folder of engine/ that is not on a floor below is an error too, so a new
# folder has to be placed before it can be included.
set -euo pipefail

engine_dir=${1:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/engine"}
engine_dir=${engine_dir%/}

# Floor of each folder; a folder may include its own floor or any lower one.
declare -A floor=(
  [base]=0
  [io]=1
  [cache]=2 [audio]=2
  [render]=3
  [scheduler]=4 [actions]=4 [input]=4 [scene]=4
  [director]=5
)


if [[ ! -d $engine_dir ]]; then
  echo "check-engine-floors: $engine_dir is not a folder" >&2
  exit 2
fi

failures=0
checked=0
report() {
  echo "$1" >&2
  failures=$((failures + 1))
}

while IFS= read -r -d '' file; do
  relative=${file#"$engine_dir"/}
  folder=${relative%%/*}
  [[ $folder == "$relative" ]] && continue  # files at the top (none today)
  if [[ -z ${floor[$folder]+set} ]]; then
    report "engine/$relative: folder '$folder' has no floor in tools/check-engine-floors.sh"
    continue
  fi
  own=${floor[$folder]}
  line_number=0
  while IFS= read -r line; do
    line_number=$((line_number + 1))
    [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    target=${BASH_REMATCH[1]}
    checked=$((checked + 1))
    where="engine/$relative:$line_number"
    if [[ $target == engine/* ]]; then
      rest=${target#engine/}
      target_folder=${rest%%/*}
      if [[ -z ${floor[$target_folder]+set} ]]; then
        report "$where: includes $target, in a folder with no floor"
      elif ((floor[$target_folder] > own)); then
        report "$where: $folder (floor $own) includes $target ($target_folder, floor ${floor[$target_folder]})"
      fi
    elif [[ $target != */* && -f $(dirname "$file")/$target ]]; then
      :  # a file beside it: its own floor
    else
      report "$where: includes \"$target\", which is not in the engine (the engine knows nothing above it)"
    fi
  done <"$file"
done < <(find "$engine_dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((failures > 0)); then
  echo "check-engine-floors: $failures include(s) climb a floor" >&2
  exit 1
fi
echo "check-engine-floors: all $checked includes in $engine_dir go to their own floor or lower"
