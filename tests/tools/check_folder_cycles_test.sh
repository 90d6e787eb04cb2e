#!/usr/bin/env bash
# tools/check-folder-cycles.sh on small game/ trees: it passes folders that
# include each other one way only (even by several roads) and fails on a
# loop of two or more folders, printing the loop and the include of each step.
#   check_folder_cycles_test.sh <path of check-folder-cycles.sh>
set -uo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# level -> book -> core, level -> core, audio -> core; a folder including
# itself; includes of the engine; a commented-out include going back up.
make_clean_tree() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"/game/{core,audio,book,level}
  cd "$scratch/tree"
  printf '#include "engine/core/Log.h"\n#include "game/core/Other.h"\n' > game/core/Core.h
  printf '// #include "game/level/Level.h" would close a loop\n' >> game/core/Core.h
  printf '#include "game/core/Core.h"\n' > game/audio/Sound.cpp
  printf '#include "game/core/Core.h"\n' > game/book/Book.h
  printf '#include "game/book/Book.h"\n#include "game/core/Core.h"\n' > game/level/Level.cpp
  cd - >/dev/null
}

make_clean_tree
if ! out=$("$check" "$scratch/tree" 2>&1); then fail "a tree without loops was refused: $out"; fi

# Each loop: the file that gets the extra line, the line, and the loop as printed.
cases=(
  "game/core/Core.h|#include \"game/audio/Sound.h\"|cycle: audio -> core -> audio"
  "game/core/Core.h|  #  include <game/level/Level.h>|cycle: core -> level -> book -> core"
  "game/book/Book.h|#include \"game/level/Level.h\"|cycle: book -> level -> book"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line cycle <<<"$c"
  make_clean_tree
  printf '%s\n' "$line" >> "$scratch/tree/$file"
  lineno=$(wc -l < "$scratch/tree/$file" | tr -d ' ')
  if out=$("$check" "$scratch/tree" 2>&1); then
    fail "$file with '$line' passed"
    continue
  fi
  echo "$out" | grep -qxF "$cycle" || fail "$file with '$line': no '$cycle' in: $out"
  echo "$out" | grep -qF "$file:$lineno" || fail "$file with '$line': the include $file:$lineno is not named: $out"
done

# A file directly in game/ belongs to no folder and closes no loop.
make_clean_tree
printf '#include "game/level/Level.h"\n' > "$scratch/tree/game/Everything.h"
if ! out=$("$check" "$scratch/tree" 2>&1); then fail "a file directly in game/ was taken for a folder: $out"; fi

# Two separate loops are both printed.
make_clean_tree
printf '#include "game/audio/Sound.h"\n' >> "$scratch/tree/game/core/Core.h"
printf '#include "game/level/Level.h"\n' >> "$scratch/tree/game/book/Book.h"
out=$("$check" "$scratch/tree" 2>&1) && fail "two loops passed"
[ "$(echo "$out" | grep -c '^cycle:')" -eq 2 ] || fail "not both loops printed: $out"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "check-folder-cycles: all cases behave"
