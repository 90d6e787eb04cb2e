#!/usr/bin/env bash
# Fails when the folders of game/ include each other in a cycle. The game's
# subsystems (game/core, game/audio, game/ui, ...) form layers of their own:
# when a depends on b, b must not depend on a, not even through others; a
# lower one raises an event or is handed what it needs. Prints every cycle
# it finds, each with one include line per step:
#
#   cycle: audio -> core -> audio
#     audio -> core   game/audio/SFXManager.cpp:10
#     core -> audio   game/core/GameManager.cpp:10
#
#   tools/check-folder-cycles.sh [SOURCE_ROOT]   (default: the repository this script is in)
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"
[ -d game ] || { echo "check-folder-cycles: no game/ folder under $root" >&2; exit 1; }

# "from to file:line" for the first include of each folder pair, sorted so
# that the report is the same on every machine.
edges=$(find game -mindepth 2 -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) \
          -print0 | sort -z |
        xargs -0 -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]game/[^/]+/' |
        sed -E 's@^(game/([^/]+)/[^:]*:[0-9]+):[^<"]*[<"]game/([^/]+)/.*@\2 \3 \1@' |
        awk '$1 != $2 && !seen[$1 " " $2]++' | sort -k1,1 -k2,2 || true)

report=$(printf '%s\n' "$edges" | awk '
  NF == 3 {
    if (!($1 in known)) { known[$1] = 1; order[++count] = $1 }
    if (!($2 in known)) { known[$2] = 1; order[++count] = $2 }
    targets[$1] = targets[$1] " " $2
    where[$1, $2] = $3
  }
  # Depth first; an include back to a folder still on the path closes a cycle.
  function visit(folder,    next_folders, n, i, to) {
    state[folder] = "open"
    path[++depth] = folder
    n = split(targets[folder], next_folders, " ")
    for (i = 1; i <= n; i++) {
      to = next_folders[i]
      if (state[to] == "open") print_cycle(to)
      else if (state[to] == "") visit(to)
    }
    depth--
    state[folder] = "done"
  }
  function print_cycle(start,    i, first, line, to) {
    for (first = depth; path[first] != start; first--) {}
    line = "cycle:"
    for (i = first; i <= depth; i++) line = line " " path[i] " ->"
    print line " " start
    for (i = first; i <= depth; i++) {
      to = (i < depth) ? path[i + 1] : start
      print "  " path[i] " -> " to "   " where[path[i], to]
    }
    cycles++
  }
  END {
    for (k = 1; k <= count; k++) if (state[order[k]] == "") visit(order[k])
    exit (cycles > 0)
  }') && status=0 || status=$?

if [ "$status" -ne 0 ]; then
  echo "$report" >&2
  echo "check-folder-cycles: the folders of game/ include each other in a cycle" >&2
  echo "  (a lower subsystem raises an event or is handed what it needs; see docs/ARCHITECTURE.md)" >&2
  exit 1
fi
echo "check-folder-cycles: the folders of game/ include each other without a cycle"
