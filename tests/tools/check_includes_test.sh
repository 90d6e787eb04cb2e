#!/usr/bin/env bash
# tools/check-includes.sh on small source trees: it passes includes within a
# layer or downwards and fails, naming file and line, on each upward one.
#   check_includes_test.sh <path of check-includes.sh>
set -uo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A tree whose includes all go the allowed way, and lines that only look like
# includes of a higher layer.
make_clean_tree() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"/{engine/core,services/ads,game/level,app}
  cd "$scratch/tree"
  printf '#include "engine/core/Log.h"\n#include <vector>\n' > engine/core/Log.cpp
  printf '// #include "game/level/Level.h" is what we must not do\n' >> engine/core/Log.cpp
  printf 'const char* kText = "#include \\"game/x.h\\"";\n' >> engine/core/Log.cpp
  printf '#include "engine/core/Log.h"\n#include "services/ads/Ads.h"\n' > services/ads/Ads.h
  printf '#include "engine/core/Log.h"\n#include "services/ads/Ads.h"\n#include "game/level/Level.h"\n' \
    > game/level/Level.cpp
  printf '#include "game/level/Level.h"\n#include "app/Main.h"\n' > app/Main.cpp
  cd - >/dev/null
}

make_clean_tree
if ! out=$("$check" "$scratch/tree" 2>&1); then fail "a clean tree was refused: $out"; fi

# Each upward include on its own: file, its extra line, and the layer it reaches.
cases=(
  "engine/core/Log.cpp|#include \"services/ads/Ads.h\"|services"
  "engine/core/Log.cpp|#include \"game/level/Level.h\"|game"
  "engine/core/Log.cpp|  #  include <app/Main.h>|app"
  "services/ads/Ads.h|#include \"game/level/Level.h\"|game"
  "services/ads/Ads.h|#include \"app/Main.h\"|app"
  "game/level/Level.cpp|#include \"app/Main.h\"|app"
  "engine/core/New.inl|#include \"game/level/Level.h\"|game"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line layer <<<"$c"
  make_clean_tree
  printf '%s\n' "$line" >> "$scratch/tree/$file"
  lineno=$(wc -l < "$scratch/tree/$file" | tr -d ' ')
  if out=$("$check" "$scratch/tree" 2>&1); then
    fail "$file including $layer/ passed"
    continue
  fi
  echo "$out" | grep -qF "$file:$lineno:" || fail "$file including $layer/: no $file:$lineno in: $out"
  echo "$out" | grep -qF "may not include $layer/" || fail "$file: the layer $layer/ is not named: $out"
done

# Every offending line is named, not only the first.
make_clean_tree
printf '#include "game/level/Level.h"\n' >> "$scratch/tree/engine/core/Log.cpp"
printf '#include "app/Main.h"\n' >> "$scratch/tree/game/level/Level.cpp"
out=$("$check" "$scratch/tree" 2>&1) && fail "two upward includes passed"
[ "$(echo "$out" | grep -c 'may not include')" -eq 2 ] || fail "not both lines named: $out"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "check-includes: all cases behave"
