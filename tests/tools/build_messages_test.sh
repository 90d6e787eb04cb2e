#!/usr/bin/env bash
# tools/build.sh with a stand-in for cmake: the build command it runs, its exit
# status, and the advice to retry with fewer jobs when (and only when) the
# compiler was killed or ran out of memory.
#   build_messages_test.sh <path of build.sh>
set -uo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The stand-in prints $FAKE_OUTPUT, records its arguments and exits $FAKE_STATUS.
mkdir -p "$scratch/bin"
cat > "$scratch/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "$*" > "$FAKE_ARGS"
printf '%b\n' "$FAKE_OUTPUT"
exit "$FAKE_STATUS"
FAKE
chmod +x "$scratch/bin/cmake"

# run <status> <output> <JOBS> [targets...]: sets $status, $out, $args
run() {
  local fake_status=$1 fake_output=$2 jobs=$3
  shift 3
  out=$(PATH="$scratch/bin:$PATH" FAKE_ARGS="$scratch/args" FAKE_STATUS="$fake_status" \
    FAKE_OUTPUT="$fake_output" JOBS="$jobs" RETRY="make play" "$build" release "$@" 2>&1)
  status=$?
  args=$(cat "$scratch/args")
}

run 0 "[1/1] Linking CXX executable paperdoll" "" paperdoll
[ "$status" -eq 0 ] || fail "a good build returned $status"
[ "$args" = "--build --preset release --target paperdoll" ] || fail "good build ran: $args"
echo "$out" | grep -q "JOBS=" && fail "a good build gave advice: $out"

run 0 "ok" 3
[ "$args" = "--build --preset release -j 3" ] || fail "JOBS=3 ran: $args"

killed=(
  "g++: fatal error: Killed signal terminated program cc1plus\ncompilation terminated."
  "c++: internal compiler error: Killed (program cc1plus)"
  "FAILED: x.o\nninja: build stopped: subcommand failed. (signal 9)"
  "cc1plus: out of memory allocating 65536 bytes after a total of 1234 bytes"
  "virtual memory exhausted: Cannot allocate memory"
)
for message in "${killed[@]}"; do
  run 1 "FAILED: engine/x.o\n$message" 4 paperdoll
  [ "$status" -eq 1 ] || fail "a killed build returned $status"
  echo "$out" | grep -q "ran out of memory" || fail "no memory advice for: $message"
  echo "$out" | grep -qF "make play JOBS=2" || fail "no retry command for: $message"
done

run 1 "virtual memory exhausted: Cannot allocate memory" 2
echo "$out" | grep -qF "make play JOBS=1" || fail "with JOBS=2 it should suggest 1: $out"

run 1 "engine/x.cpp:3:10: fatal error: game/y.h: No such file or directory" 4
[ "$status" -eq 1 ] || fail "a failed build returned $status"
echo "$out" | grep -q "ran out of memory" && fail "memory advice for an ordinary error: $out"
echo "$out" | grep -qF "No such file or directory" || fail "the compiler's own message was lost"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "build.sh: all cases behave"
