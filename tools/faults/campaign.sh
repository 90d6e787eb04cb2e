#!/usr/bin/env bash
# The fault campaign: the game and its storage under kills, damaged save
# files, unusable data folders and mutated content. Every case must end in
# defaults or a named error: no crash, no hang, no silent loss.
#
#   tools/faults/campaign.sh [--short|--long] PAPERDOLL KILL_PROBE [SCRATCH]
#
# --short (the default) is the form CI runs: a handful of cases of each kind,
# well under a minute. --long is for running by hand (one to two hours; the parts can run apart):
# 1,000 kills (800 of the storage routes, 200 of the game's), every damage of
# every save file, and 1,000 content mutations. The last line gives the figures; the exit
# code is 1 when any case failed. SCRATCH (default: a new temporary folder)
# holds the data folders and a linked copy of the content; it is removed at
# the end unless KEEP_SCRATCH=1.
set -uo pipefail

form=short
case "${1:-}" in
  --short) shift ;;
  --long) form=long; shift ;;
esac
if [[ $# -lt 2 ]]; then
  sed -n '2,15p' "$0" >&2
  exit 2
fi
paperdoll=$(realpath "$1")
probe=$(realpath "$2")
scratch=${3:-$(mktemp -d)}
mkdir -p "$scratch"
scratch=$(realpath "$scratch")
content=$(realpath "$(dirname "$paperdoll")/content")
[[ "${KEEP_SCRATCH:-0}" == 1 ]] || trap 'rm -rf "$scratch"' EXIT

if [[ $form == short ]]; then
  storage_kills=6 route_kills=1 damage_every=0 mutations=2
else
  storage_kills=800 route_kills=200 damage_every=1 mutations=1000
fi
# Each count can be set on its own, e.g. ROUTE_KILLS=0 to skip that part.
storage_kills=${STORAGE_KILLS:-$storage_kills} route_kills=${ROUTE_KILLS:-$route_kills}
mutations=${MUTATIONS:-$mutations}
RANDOM=${CAMPAIGN_SEED:-20261226}

failures=0 cases=0 lost_commits=0 unreadable_files=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# One run of the game; "$@" are more options. Sets rc and out (stdout and
# stderr together) and leaves the log in $run_log.
run_log="$scratch/run.log"
play() {
  local data=$1 route=$2
  shift 2
  timeout -k 5 120 "$paperdoll" --headless --autoplay --route "$route" --consent yes \
    --seed 7 --frames 20000 --data-dir "$data" "$@" >"$run_log" 2>&1
  rc=$?
  out=$(cat "$run_log")
}

# A run that must end well: exit 0, the route done, nothing kept aside
# without a log line naming it.
expect_played() {
  local what=$1 data=$2
  cases=$((cases + 1))
  if ((rc >= 124)); then
    fail "$what: crashed or hung (exit $rc)"
    tail -5 "$run_log"
    return 1
  fi
  if ((rc != 0)); then
    fail "$what: exit $rc"
    tail -5 "$run_log"
    return 1
  fi
  local kept
  for kept in "$data"/*.corrupt-* "$data"/CaptureImage/*.corrupt-*; do
    [[ -e "$kept" ]] || continue
    grep -q "$(basename "$kept" | sed 's/[-.]\(wal\|shm\|journal\)$//')" "$run_log" ||
      grep -q "$(basename "$kept")" "$data/paperdoll.log" ||
      fail "$what: $(basename "$kept") was kept aside without a log line naming it"
  done
  return 0
}

# --- 1. Kills of the storage routes: store, save file, photo --------------------
# The probe commits numbered steps to all three and reports each; it is killed
# at a random moment, then checked, and killed again in the same folder (chains
# of kills), so every kill lands on a store and files a kill left behind.
storage_kill_campaign() {
  local folder="$scratch/probe" kill delay step committed=0
  rm -rf "$folder" && mkdir -p "$folder"
  for ((kill = 1; kill <= storage_kills; kill++)); do
    if ((kill % 3 == 1)); then
      rm -rf "$folder" && mkdir -p "$folder"
      committed=0
    fi
    delay=$(printf '0.%03d' $((20 + RANDOM % 400)))
    "$probe" write "$folder" >"$scratch/probe.out" 2>/dev/null &
    local pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    # A run killed before its first step leaves the last one committed before.
    step=$(grep -E "^[0-9]+$" "$scratch/probe.out" | tail -n 1)
    committed=${step:-$committed}
    cases=$((cases + 1))
    "$probe" check "$folder" "$committed" >"$scratch/check.out" 2>&1
    case $? in
      0) ;;
      3) lost_commits=$((lost_commits + 1)); fail "storage kill $kill: $(head -1 "$scratch/check.out")" ;;
      4) unreadable_files=$((unreadable_files + 1)); fail "storage kill $kill: $(head -1 "$scratch/check.out")" ;;
      *) fail "storage kill $kill: the check itself failed: $(tail -1 "$scratch/check.out")" ;;
    esac
  done
}

# --- 2. Kills of the game on every route, each continued to its end ----------
route_kill_campaign() {
  # The home screen's buttons (settings, daily reward, collection, doll house)
  # open once the first level is played, so each route starts with it.
  local routes=(story "story,settings" "story,daily" "story,daily,collection" "story,house"
    "story*2")
  local kill route data delay
  for ((kill = 1; kill <= route_kills; kill++)); do
    route=${routes[RANDOM % ${#routes[@]}]}
    data="$scratch/route-$kill"
    rm -rf "$data"
    delay=$(printf '%d.%02d' $((RANDOM % 3)) $((RANDOM % 100)))
    timeout -s KILL "$delay" "$paperdoll" --headless --autoplay --route "$route" --consent yes \
      --seed 7 --frames 20000 --data-dir "$data" >/dev/null 2>&1
    play "$data" "$route"
    if expect_played "route $route killed after ${delay}s, continued" "$data"; then
      if grep -qE "is unusable|unreadable|Could not (decode|load)" "$run_log"; then
        unreadable_files=$((unreadable_files + 1))
        fail "route $route killed after ${delay}s: a file was left unreadable: $(grep -m1 -E "is unusable|unreadable|Could not" "$run_log")"
      fi
      if ls -a "$data" "$data/CaptureImage" 2>/dev/null | grep -q '\.tmp$'; then
        fail "route $route: a temporary of the killed run is still there"
      fi
    fi
    rm -rf "$data"
  done
}

# --- 3. Every save file damaged ------------------------------------------------
# A played doll house is damaged one file and one way at a time, then played
# again: the run must finish, and what was unusable is kept aside and named.
damage() {
  local file=$1 how=$2 size
  size=$(stat -c %s "$file" 2>/dev/null || echo 0)
  case $how in
    truncated) truncate -s $((size / 2)) "$file" ;;
    cut-by-one) truncate -s $((size > 0 ? size - 1 : 0)) "$file" ;;
    zeroed) head -c "$size" /dev/zero >"$file" ;;
    random) head -c $((size > 0 ? size : 512)) /dev/urandom >"$file" ;;
    wrong-types) printf '{"ListDataToJson":"x","ListIndexDollInRoom":{"a":[true]}}' >"$file" ;;
    deep) { printf '{"ListDataToJson":'; head -c 100000 /dev/zero | tr '\0' '['; } >"$file" ;;
    huge-values) printf '{"ListDataToJson":[{"Id":1e400,"IdSprite":99999999999999999999,"IdRoom":-1}],"ListIndexDollInRoom":[1e400]}' >"$file" ;;
    huge-picture) printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x5a\xa0\x00\x00\x5a\xa0\x08\x06\x00\x00\x00' >"$file" ;;
  esac
}

save_file_campaign() {
  local seed="$scratch/seeded"
  rm -rf "$seed"
  play "$seed" "story,house"
  expect_played "seeding a played house" "$seed" || return
  local files=(configItem.json listDollData.json CaptureImage/CameraScreenShot.png prefs.db)
  local hows=(truncated cut-by-one zeroed random wrong-types deep huge-values huge-picture)
  local file how data n=0
  for file in "${files[@]}"; do
    for how in "${hows[@]}"; do
      n=$((n + 1))
      # The short form takes a spread of the cases.
      ((damage_every == 0 && n % 11 != 1)) && continue
      [[ -e "$seed/$file" ]] || continue
      data="$scratch/damaged"
      rm -rf "$data" && cp -a "$seed" "$data"
      damage "$data/$file" "$how"
      # A damaged store starts the game afresh, so a level comes first.
      play "$data" "story,house"
      expect_played "$file $how" "$data"
    done
  done
  rm -rf "$seed" "$scratch/damaged"
}

# --- 4. The data folder unusable ------------------------------------------------
data_folder_campaign() {
  local data="$scratch/folder"

  # Full: a small tmpfs where root may mount one, else no file may grow past
  # 16 KiB (the signal that limit sends is ignored, so writes fail as on a
  # full disk).
  rm -rf "$data" && mkdir -p "$data"
  if mount -t tmpfs -o size=64k tmpfs "$data" 2>/dev/null; then
    echo "a full data folder: a 64 KiB tmpfs"
    play "$data" story
    cp "$run_log" "$scratch/full.log"
    umount "$data"
    cp "$scratch/full.log" "$run_log"
  else
    echo "a full data folder: files limited to 16 KiB"
    (trap '' XFSZ && ulimit -f 16 && play "$data" story && exit "$rc")
    rc=$?
  fi
  if expect_played "a full data folder" "$data"; then
    grep -q "Autoplay: done with the first level" "$run_log" ||
      fail "a full data folder: the first level was not finished"
    [[ $(grep -c "Progress is not being saved\|progress is not being saved" "$run_log") -ge 1 ]] ||
      fail "a full data folder: the player is not told progress is not being saved"
  fi

  # Read-only: a played store the player may not write (as an ordinary user;
  # root writes anywhere).
  rm -rf "$data" && play "$data" story
  chmod -R a+rX "$scratch" && chmod 0444 "$data/prefs.db" && chmod 0777 "$data"
  local before
  before=$(sha256sum <"$data/prefs.db")
  local runner=()
  if [[ $(id -u) == 0 ]]; then runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
  if ! "${runner[@]}" test -x "$paperdoll"; then
    echo "a read-only store: skipped, no ordinary user can run $paperdoll here"
  else
    "${runner[@]}" timeout -k 5 120 "$paperdoll" --headless --autoplay --route story --consent yes \
      --seed 7 --frames 20000 --data-dir "$data" --dump-prefs >"$run_log" 2>&1
    rc=$?
    if expect_played "a read-only store" "$data"; then
      [[ $(sha256sum <"$data/prefs.db") == "$before" ]] || fail "a read-only store was changed"
      ls "$data" | grep -q corrupt && fail "a read-only store was taken for damaged"
      grep -q "progress is not being saved" "$run_log" || fail "a read-only store: not said"
    fi
  fi

  # A file, and a dangling link, where the folder should be: a named error.
  local what
  for what in file link; do
    rm -rf "$data"
    if [[ $what == file ]]; then echo x >"$data"; else ln -s "$scratch/none" "$data"; fi
    "$paperdoll" --headless --frames 10 --data-dir "$data" >"$run_log" 2>&1
    rc=$?
    cases=$((cases + 1))
    ((rc == 1)) && grep -q "cannot be used" "$run_log" ||
      fail "a $what as the data folder: exit $rc without the named error"
  done
  rm -rf "$data"
}

# --- 5. Content mutated at random for --validate-content -----------------------
mutate() {
  local file=$1 size
  size=$(stat -c %s "$file")
  case $((RANDOM % 6)) in
    0) printf "\\x$(printf %02x $((RANDOM % 256)))" |
         dd of="$file" bs=1 seek=$((RANDOM % (size + 1))) conv=notrunc status=none ;;
    1) truncate -s $((RANDOM % (size + 1))) "$file" ;;
    2) sed -i -E '0,/[0-9]+(\.[0-9]+)?/s//1e400/' "$file" ;;
    3) sed -i -E '0,/[0-9]+(\.[0-9]+)?/s//-1e30/' "$file" ;;
    4) { printf '{"children":'; head -c 20000 /dev/zero | tr '\0' '['; } >"$file" ;;
    5) head -c $((RANDOM % 4096)) /dev/urandom >"$file" ;;
  esac
}

content_mutation_campaign() {
  local copy="$scratch/content"
  rm -rf "$copy"
  # Linked, not copied: only the mutated file gets bytes of its own.
  cp -al "$content" "$copy" 2>/dev/null || cp -a "$content" "$copy"
  mapfile -t files < <(cd "$content" && find . -type f \( -name '*.json' -o -name '*.png' \) | sort)
  local n file
  for ((n = 1; n <= mutations; n++)); do
    file=${files[$(((RANDOM * 32768 + RANDOM) % ${#files[@]}))]}
    cp --remove-destination "$content/$file" "$copy/$file"
    # Never mutate the content itself through a link.
    if [[ "$copy/$file" -ef "$content/$file" ]]; then
      fail "cannot make a copy of $file of its own"
      break
    fi
    mutate "$copy/$file"
    timeout -k 5 60 "$paperdoll" --validate-content --content-dir "$copy" >"$run_log" 2>&1
    rc=$?
    cases=$((cases + 1))
    ((rc <= 1)) || { fail "validating with $file mutated: exit $rc"; cp "$copy/$file" "$scratch/crash-$n"; }
    ln -f "$content/$file" "$copy/$file" 2>/dev/null || cp "$content/$file" "$copy/$file"
  done
  # The shapes of folder no walk may die on.
  ln -s loop-b "$copy/loop-a" && ln -s loop-a "$copy/loop-b"
  mkdir -p "$copy/locked" && chmod 000 "$copy/locked"
  for target in "$copy" /proc; do
    timeout -k 5 120 "$paperdoll" --validate-content --content-dir "$target" >"$run_log" 2>&1
    rc=$?
    cases=$((cases + 1))
    ((rc <= 1)) || fail "validating $target: exit $rc"
  done
  chmod 755 "$copy/locked"
  rm -rf "$copy"
}

started=$SECONDS
storage_kill_campaign
route_kill_campaign
[[ "${SKIP_FILES:-0}" == 1 ]] || save_file_campaign
[[ "${SKIP_FILES:-0}" == 1 ]] || data_folder_campaign
content_mutation_campaign
echo "fault campaign ($form): $cases cases, $failures failed, lost commits $lost_commits," \
  "unreadable files $unreadable_files, $((SECONDS - started)) s"
((failures == 0))
