#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal
# build, then every suite again (the Qt ones on the offscreen platform) under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short fuzz of every
# file reader.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORV_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The leaks that are fontconfig's and the desktop message bus library's own
# are in testing/lsan.supp, which the test programs of this build read.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDORV_WERROR=ON \
  -DDORV_SANITIZE=ON -DDORV_WITH_QT=ON -DDORV_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Every file reader fuzzed briefly (5 seconds a target): any finding fails.
./fuzz/run.sh 5

echo "All tests passed."
