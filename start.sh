#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the editor on the
# bundled sample database. Arguments are passed to the editor (an AK data file
# to open).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"

exec build/bin/dorv "$@"
