#!/usr/bin/env bash
# The engine's parts reach each other through the world they serve, never
# through a process-wide runtime. Fails when engine code outside the runtime
# asks for the installed runtime again, or when engine code other than the
# runtime and the platform layer (which assemble the parts) includes it.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

if hits=$(grep -rnE 'Runtime::(Current|TryCurrent)\b' engine --include='*.h' --include='*.cpp' |
            grep -v '^engine/runtime/'); then
  echo "engine code reaches the installed runtime; use the world's parts instead:"
  echo "$hits"
  status=1
fi

if hits=$(grep -rn '#include "engine/runtime/Runtime.h"' engine --include='*.h' --include='*.cpp' |
            grep -vE '^engine/(runtime|platform)/'); then
  echo "only the runtime and the platform layer include the runtime:"
  echo "$hits"
  status=1
fi

if [ "$status" -eq 0 ]; then echo "no global runtime in the engine"; fi
exit "$status"
