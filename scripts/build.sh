#!/usr/bin/env bash
# Configures and builds into build/; with sanitizers into build-asan/ (SOFTPHONE_ASAN=1), build-ubsan/
# (SOFTPHONE_UBSAN=1) or build-sanitize/ (both). Prints the build folder as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

asan=OFF
ubsan=OFF
[ "${SOFTPHONE_ASAN:-0}" = 1 ] && asan=ON
[ "${SOFTPHONE_UBSAN:-0}" = 1 ] && ubsan=ON
case "$asan-$ubsan" in
  ON-ON) dir=build-sanitize ;;
  ON-OFF) dir=build-asan ;;
  OFF-ON) dir=build-ubsan ;;
  *) dir=build ;;
esac
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOFTPHONE_WERROR=ON -DSOFTPHONE_ASAN=$asan -DSOFTPHONE_UBSAN=$ubsan)
# Ninja starts a fresh folder; one configured earlier keeps the generator it was made with.
[ -f "$dir/CMakeCache.txt" ] || options+=(-G Ninja)
cmake -S . -B "$dir" "${options[@]}" >&2
cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
echo "$dir"
