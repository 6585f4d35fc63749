#!/usr/bin/env bash
# Refreshes the program's translation sources from the code (run after adding or changing texts).
set -euo pipefail
cd "$(dirname "$0")/.."
codes=(en de fr it es es_419 ja zh_CN ko fr_CA)
ts=()
for code in "${codes[@]}"; do ts+=("resources/translations/ui_${code}.ts"); done
lupdate -locations none -no-obsolete -I ui/pc ui/pc resources/windows resources/modules -ts "${ts[@]}" 2>/dev/null \
  || lupdate -locations none -no-obsolete -I ui/pc ui/pc -ts "${ts[@]}"
