#!/usr/bin/env bash
# Builds a CMake preset, all of it or the targets named, for the Makefile.
# When the build fails because the compiler was killed (on a machine that ran
# out of memory the kernel stops the biggest process, usually the compiler),
# it says so and how to build with fewer jobs at once.
#
#   tools/build.sh PRESET [TARGET...]
# Environment: JOBS (compile jobs at once; default: the build tool's own
# choice), RETRY (the command to suggest, e.g. "make play").
set -uo pipefail

if [ $# -lt 1 ]; then
  echo "usage: tools/build.sh PRESET [TARGET...]" >&2
  exit 2
fi
preset=$1
shift

args=(--build --preset "$preset")
if [ -n "${JOBS:-}" ]; then args+=(-j "$JOBS"); fi
if [ $# -gt 0 ]; then args+=(--target "$@"); fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake "${args[@]}" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

if [ "$status" -ne 0 ] &&
  grep -qiE 'Killed signal terminated program|signal 9|terminated by signal|internal compiler error: Killed|virtual memory exhausted|out of memory|cannot allocate memory|^Killed$' "$log"; then
  retry=${RETRY:-make}
  fewer=2
  if [ -n "${JOBS:-}" ] && [ "$JOBS" -le 2 ] 2>/dev/null; then fewer=1; fi
  {
    echo
    echo "The build ran out of memory: the compiler was killed (signal 9) or could not allocate"
    echo "memory while compiling several files at once. Build with fewer jobs at once, e.g."
    echo "    $retry JOBS=$fewer"
  } >&2
fi
exit "$status"
