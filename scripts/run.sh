#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir=$(scripts/build.sh | tail -n 1)
exec "$dir/ui/pc/quorvandel-softphone" "$@"
