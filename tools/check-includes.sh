#!/usr/bin/env bash
# Fails when a file includes a layer above its own. The layers, lowest first:
#   engine/    the platform layer      may include engine/
#   services/  remote services         may include engine/, services/
#   game/      the game                may include engine/, services/, game/
#   app/       the program             may include anything
# The build enforces the same through each library's include root
# (cmake/IncludeRoots.cmake); this check runs in a second, before anything is
# built, and names every offending line.
#
#   tools/check-includes.sh [SOURCE_ROOT]    (default: the repository this script is in)
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

# layer:the layers above it, which it may not include
rules=(
  "engine:services game app"
  "services:game app"
  "game:app"
)

problems=0
for rule in "${rules[@]}"; do
  layer=${rule%%:*}
  forbidden=${rule#*:}
  [ -d "$layer" ] || continue
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($(echo "$forbidden" | tr ' ' '|'))/"
  # Every source file on disk, not only the tracked ones: a new file is checked before it is added.
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    target=$(echo "$text" | sed -E 's/^[^<"]*[<"]([^/]*)\/.*/\1/')
    echo "$file:$line: $layer/ may not include $target/: $(echo "$text" | sed -E 's/^[[:space:]]+//')" >&2
    problems=$((problems + 1))
  done < <(find "$layer" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) \
             -print0 | sort -z | xargs -0 -r grep -nHE "$pattern" || true)
done

if [ "$problems" -ne 0 ]; then
  echo "check-includes: $problems include(s) reach a layer above their own" >&2
  echo "  (a lower layer raises an event or is handed what it needs; see docs/ARCHITECTURE.md)" >&2
  exit 1
fi
echo "check-includes: every include stays within its layer"
