#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz/ (clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every target for the given number
# of seconds (default 60), two at a time. Exits non-zero when any target
# finds something; the input that broke it is kept in build-fuzz/findings/
# and its log in build-fuzz/logs/.
#
#   fuzz/run.sh [SECONDS] [TARGET...]
#
# The corpus each target grows stays in build-fuzz/corpus/ for later runs.
# FUZZ_JOBS sets how many targets run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(akdata digest trigger wpdata catalog wver partsdoc selectfile)
fi
jobs=${FUZZ_JOBS:-2}

# The seeds come from the sample database, which the project's own tool makes
# in a g++ build (its Japanese literals must be code page 932).
mkdir -p build-fuzz
log=build-fuzz/configure.log
cmake -S . -B build-fuzz/sample-maker -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DDORV_WITH_QT=OFF -DDORV_BENCH=OFF > "$log" 2>&1 || { cat "$log"; exit 1; }
cmake --build build-fuzz/sample-maker --target sample_data > /dev/null

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDORV_FUZZ=ON -DDORV_WITH_QT=OFF -DDORV_BENCH=OFF \
  -DDORV_FUZZ_SAMPLE_DIR="$root/build-fuzz/sample-maker/sample" > "$log" 2>&1 || { cat "$log"; exit 1; }
cmake --build build-fuzz --target fuzz_all

mkdir -p build-fuzz/findings build-fuzz/logs
max_len() {
  case $1 in
    wpdata) echo 16384 ;;   # 91 weapon records
    partsdoc) echo 16384 ;;
    *) echo 8192 ;;
  esac
}

run_one() {
  local t=$1
  local corpus=build-fuzz/corpus/$t
  local dict=()
  mkdir -p "$corpus"
  local name=$t
  [ "$t" = digest ] && name=akdata  # the same file format
  if [ -f "fuzz/dict/$name.dict" ]; then dict=(-dict="fuzz/dict/$name.dict"); fi
  DORV_SAMPLE_DIR="$root/build-fuzz/sample-maker/sample" \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$(max_len "$t")" -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="build-fuzz/findings/$t-" "$corpus" "build-fuzz/fuzz-seeds/$t" \
    > "build-fuzz/logs/$t.log" 2>&1
}

failed=()
summary=()
running=()
finish() {
  local t=$1 pid=$2
  if wait "$pid"; then
    local runs
    runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$t.log" | grep -o '[0-9]*$' || true)
    summary+=("$t: ${runs:-?} runs, nothing found")
  else
    failed+=("$t")
    summary+=("$t: FOUND SOMETHING (build-fuzz/logs/$t.log)")
  fi
}

declare -A pids
for t in "${targets[@]}"; do
  run_one "$t" &
  pids[$t]=$!
  running+=("$t")
  if [ ${#running[@]} -ge "$jobs" ]; then
    finish "${running[0]}" "${pids[${running[0]}]}"
    running=("${running[@]:1}")
  fi
done
for t in "${running[@]}"; do finish "$t" "${pids[$t]}"; done

printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  for t in "${failed[@]}"; do
    echo "---- $t"
    grep -E 'ERROR|property broken|SUMMARY|Test unit written' "build-fuzz/logs/$t.log" | head -20 || true
  done
  exit 1
fi
