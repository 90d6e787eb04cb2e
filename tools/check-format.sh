#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says, naming
# each place. `make format` fixes them all.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is not installed (tools/install-deps.sh installs it)" >&2
  exit 1
fi

files=()
while IFS= read -r -d '' f; do files+=("$f"); done < <(git ls-files -z -- '*.h' '*.cpp')
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "check-format: the files above are not formatted; run make format" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
