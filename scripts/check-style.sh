#!/usr/bin/env bash
# Fails when a C++ file drifts from .clang-format or qmllint finds fault with a QML file.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
mapfile -t cpp < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${cpp[@]}"; then
  echo "check-style: C++ files differ from .clang-format (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i)" >&2
  status=1
fi

qmllint=/usr/lib/qt5/bin/qmllint
[ -x "$qmllint" ] || qmllint=qmllint
mapfile -t qml < <(git ls-files '*.qml')
if ! "$qmllint" "${qml[@]}"; then
  echo "check-style: qmllint found faults" >&2
  status=1
fi
# A path of one machine in a tracked file is wrong on every other clone.
if git grep -nE '(^|[^.])/work/' -- ':!scripts/check-style.sh' >&2; then
  echo "check-style: machine-specific absolute paths above; write them relative to the repository" >&2
  status=1
fi
if ! scripts/check-test-classes.py; then
  status=1
fi

[ $status -eq 0 ] && echo "check-style: ${#cpp[@]} C++ and ${#qml[@]} QML files clean"
exit $status
