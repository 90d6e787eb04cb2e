#!/usr/bin/env bash
# tools/check-no-global-runtime.sh on small source trees: it passes the
# runtime included where the parts are assembled and fails, naming file and
# line, on each ask for an installed runtime and each include elsewhere.
#   check_no_global_runtime_test.sh <path of check-no-global-runtime.sh>
set -uo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The runtime included by the runtime, the platform layer, the game's set-up
# and the program; a comment that only mentions the old lookup.
make_clean_tree() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"/{engine/runtime,engine/platform,engine/scene,services/ads,game/app,game/core,app}
  cd "$scratch/tree"
  printf '#include "engine/runtime/Runtime.h"\n' > engine/runtime/Runtime.cpp
  printf '#include "engine/runtime/Runtime.h"\n' > engine/platform/RunLoop.cpp
  printf '#include "engine/scene/World.h"\n' > engine/scene/World.cpp
  printf '#include "engine/scene/World.h"\n' > services/ads/Ads.h
  printf '#include "engine/runtime/Runtime.h"\n' > game/app/GameSetup.cpp
  printf '#include "game/core/GameWorld.h"\n// no Runtime::Current here\n' > game/core/Utils.cpp
  printf '#include "engine/runtime/Runtime.h"\n' > app/main.cpp
  cd - >/dev/null
}

make_clean_tree
if ! out=$("$check" "$scratch/tree" 2>&1); then fail "a clean tree was refused: $out"; fi

# Each fault on its own: file, its extra line, and a word the message must carry.
cases=(
  "engine/scene/World.cpp|auto& r = engine::Runtime::Current();|installed runtime"
  "game/core/Utils.cpp|if (auto* r = engine::Runtime::TryCurrent()) {}|installed runtime"
  "app/main.cpp|engine::Runtime::Current().Tick();|installed runtime"
  "services/ads/Ads.h|auto* r = engine::Runtime::TryCurrent();|installed runtime"
  "engine/scene/World.cpp|#include \"engine/runtime/Runtime.h\"|engine/ code"
  "services/ads/Ads.h|#include \"engine/runtime/Runtime.h\"|services/ code"
  "game/core/Utils.cpp|  #  include <engine/runtime/Runtime.h>|game/ code"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line word <<<"$c"
  make_clean_tree
  printf '%s\n' "$line" >> "$scratch/tree/$file"
  lineno=$(wc -l < "$scratch/tree/$file" | tr -d ' ')
  if out=$("$check" "$scratch/tree" 2>&1); then
    fail "$file with '$line' passed"
    continue
  fi
  echo "$out" | grep -qF "$file:$lineno:" || fail "$file with '$line': no $file:$lineno in: $out"
  echo "$out" | grep -qF "$word" || fail "$file with '$line': '$word' is not said: $out"
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "check-no-global-runtime: all cases behave"
