#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source includes a header of a folder its layer may not use.
# The table below is the one place the layering is written; each folder's
# CMakeLists.txt links exactly these libraries, and docs/DEVELOPING.md quotes it.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# layer: the folders whose headers it may include (besides its own)
declare -A may_use=(
  [model]=""
  [platform]="model"
  [settings]="model platform"
  [drawing]="model platform"
  [dialogs]="drawing model platform"
  [app]="dialogs drawing settings model platform"
  [tools]="model"
)

bad=0
while IFS= read -r file; do
  layer=${file%%/*}
  [ -n "${may_use[$layer]+set}" ] || continue
  while IFS=: read -r line header; do
    folder=${header%%/*}
    [ "$folder" = "$header" ] && continue  # a header beside the source
    [ "$folder" = "$layer" ] && continue
    if [ -z "${may_use[$folder]+set}" ]; then
      echo "$file:$line: includes \"$header\" from $folder/, which is no layer" >&2
      bad=1
    elif [[ " ${may_use[$layer]} " != *" $folder "* ]]; then
      echo "$file:$line: $layer/ may not include \"$header\" ($folder/ is not below it)" >&2
      bad=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" \
             | sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done < <(git ls-files -co --exclude-standard -- '*.h' '*.cpp')
[ "$bad" -eq 0 ] && echo "layers: every include goes to its own layer or one below"
exit "$bad"
