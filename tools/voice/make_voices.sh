#!/usr/bin/env bash
# make_voices.sh - speaks the game's voice lines into WAV files with espeak-ng, if it is there.
#
#   tools/voice/make_voices.sh OUT_DIR [LINES_FILE]
#
# LINES_FILE (or standard input when it is "-" or missing) holds one line per clip, three fields
# separated by tabs:
#
#   <clip id> <TAB> <language: en, vi, ru, pt or id> <TAB> <text to speak>
#
# Empty lines and lines starting with '#' are skipped. Each clip becomes OUT_DIR/<language>/<clip
# id>.wav (mono, espeak-ng's own rate of 22050 Hz). Without espeak-ng the script prints a note and
# exits 0: voice lines are optional, and a build must not fail for want of them.

set -euo pipefail

usage() {
  echo "usage: $0 OUT_DIR [LINES_FILE]" >&2
  exit 2
}

[[ $# -ge 1 && $# -le 2 ]] || usage
out_dir=$1
lines=${2:--}

if ! command -v espeak-ng >/dev/null 2>&1; then
  echo "make_voices: espeak-ng is not installed, no voice lines made (they are optional)."
  exit 0
fi

# The espeak-ng voice for each game language; Portuguese is spoken the Brazilian way. "+f3" picks
# a lighter, female-sounding variant that suits the game better than the default.
voice_for() {
  case $1 in
    en) echo "en-us+f3" ;;
    vi) echo "vi+f3" ;;
    ru) echo "ru+f3" ;;
    pt) echo "pt-br+f3" ;;
    id) echo "id+f3" ;;
    *) return 1 ;;
  esac
}

made=0
failed=0
while IFS=$'\t' read -r clip lang text || [[ -n ${clip:-} ]]; do
  [[ -z ${clip// /} || $clip == \#* ]] && continue
  if ! voice=$(voice_for "${lang:-}"); then
    echo "make_voices: skipping '$clip': unknown language '${lang:-}'" >&2
    failed=$((failed + 1))
    continue
  fi
  if [[ ! $clip =~ ^[A-Za-z0-9_.-]+$ || -z ${text:-} ]]; then
    echo "make_voices: skipping a line: needs a plain clip id and some text" >&2
    failed=$((failed + 1))
    continue
  fi
  mkdir -p "$out_dir/$lang"
  target="$out_dir/$lang/$clip.wav"
  # Written beside the target and renamed, so a half-written clip is never picked up.
  if espeak-ng -v "$voice" -s 150 -p 60 -w "$target.partial" -- "$text"; then
    mv -f "$target.partial" "$target"
    made=$((made + 1))
  else
    rm -f "$target.partial"
    echo "make_voices: espeak-ng failed on '$clip' ($lang)" >&2
    failed=$((failed + 1))
  fi
done < <(if [[ $lines == - ]]; then cat; else cat -- "$lines"; fi)

echo "make_voices: $made clip(s) written to $out_dir, $failed skipped."
[[ $failed -eq 0 ]]
