#!/usr/bin/env bash
# Configures and builds into build/ (build-asan/ with SOFTPHONE_ASAN=1).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOFTPHONE_WERROR=ON)
if [ "${SOFTPHONE_ASAN:-0}" = 1 ]; then
  dir=build-asan
  options+=(-DSOFTPHONE_ASAN=ON)
fi
cmake -S . -B "$dir" "${options[@]}" >&2
cmake --build "$dir" -j "$(nproc)" >&2
echo "$dir"
