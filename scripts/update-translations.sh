#!/usr/bin/env bash
# Refreshes the program's translation sources from the code (run after adding or changing texts).
# With catalogue paths as arguments, only those are written (the suite uses this to compare the code's
# texts with the catalogues).
set -euo pipefail
cd "$(dirname "$0")/.."
ts=("$@")
if [ ${#ts[@]} -eq 0 ]; then
  for code in en de fr it es es_419 ja zh_CN ko fr_CA; do ts+=("resources/translations/ui_${code}.ts"); done
fi
lupdate -locations none -no-obsolete -I ui/pc -I platform/orq/include ui/pc resources/windows resources/modules platform/orq/src -ts "${ts[@]}" 2>/dev/null \
  || lupdate -locations none -no-obsolete -I ui/pc ui/pc -ts "${ts[@]}"
