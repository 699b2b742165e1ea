#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source is not laid out as .clang-format says, naming each
# such file and how many of its lines would change. With --fix, lays them
# out instead. clang-format comes from Debian's clang-format package; other
# versions of it may break some lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
[ "${1:-}" = "--fix" ] && fix=1
command -v clang-format >/dev/null || { echo "check-format.sh: clang-format is missing (bash scripts/install-deps.sh)" >&2; exit 1; }

bad=0
total=0
while IFS= read -r file; do
  if [ "$fix" -eq 1 ]; then
    clang-format -i --style=file "$file"
    continue
  fi
  changed=$(clang-format --style=file "$file" | diff "$file" - | grep -c '^[<>]' || true)
  if [ "$changed" -gt 0 ]; then
    echo "$file: $changed lines differ from .clang-format's layout" >&2
    bad=$((bad + 1))
    total=$((total + changed))
  fi
done < <(git ls-files -co --exclude-standard -- '*.h' '*.cpp')
[ "$fix" -eq 1 ] && exit 0
if [ "$bad" -gt 0 ]; then
  echo "format: $bad files, $total lines to lay out; bash scripts/check-format.sh --fix does it" >&2
  exit 1
fi
echo "format: every C++ source is laid out as .clang-format says ($(clang-format --version | sed 's/.*version //'))"
