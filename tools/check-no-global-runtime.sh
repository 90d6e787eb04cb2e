#!/usr/bin/env bash
# Nothing reaches a process-wide engine runtime. The engine's parts reach
# each other through the world they serve; the game's components reach their
# own world, and its one-instance managers and static helpers the world the
# program names once (game/core/GameWorld.h). Fails when:
#   - any code in engine/, services/, game/ or app/ asks for an installed
#     runtime (Runtime::Current, Runtime::TryCurrent);
#   - engine code other than the runtime and the platform layer (which
#     assemble the parts) includes the runtime;
#   - services code includes the runtime at all;
#   - game code other than the set-up (game/app, which puts the game into a
#     runtime) includes the runtime.
#
#   tools/check-no-global-runtime.sh [SOURCE_ROOT]   (default: the repository this script is in)
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

status=0
sources=(--include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl')

layers=()
for layer in engine services game app; do [ -d "$layer" ] && layers+=("$layer"); done
[ "${#layers[@]}" -gt 0 ] || { echo "no sources under $root" >&2; exit 1; }

# Comment lines may still tell of it.
if hits=$(grep -rnE 'Runtime::(Current|TryCurrent)\b' "${layers[@]}" "${sources[@]}" |
            grep -vE '^[^:]+:[0-9]+:[[:space:]]*(//|\*)'); then
  echo "code asks for an installed runtime; reach the parts through the world instead:"
  echo "$hits"
  status=1
fi

# layer:the folders of that layer that may include the runtime (a regular expression)
rules=(
  "engine:^engine/(runtime|platform)/"
  "services:^$"
  "game:^game/app/"
)
for rule in "${rules[@]}"; do
  layer=${rule%%:*}
  allowed=${rule#*:}
  [ -d "$layer" ] || continue
  if hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]engine/runtime/Runtime\.h[>"]' \
              "$layer" "${sources[@]}" | grep -vE "$allowed"); then
    echo "$layer/ code outside its set-up includes the runtime:"
    echo "$hits"
    status=1
  fi
done

if [ "$status" -eq 0 ]; then echo "no global runtime: every part is reached through its world"; fi
exit "$status"
