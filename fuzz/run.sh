#!/usr/bin/env bash
# Builds every fuzz target with clang and runs each for SECONDS (default 10) on a copy
# of its seed corpus, as many at a time as there are processors.   fuzz/run.sh [SECONDS]
#
# To each working corpus the script adds one seed longer than the readers' 64 KiB block
# (the first seed repeated; for the expansion target a file packed by mscompress), so
# that lines crossing a block are fuzzed from the start. A target that fails leaves its
# log and the input that made it fail in fuzz/build/; keep that input in the target's
# corpus once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
max_len=262144

./scripts/install-deps.sh
build=fuzz/build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DNAVILOT_FUZZ=ON -DNAVILOT_TESTS=OFF -DNAVILOT_BENCH=OFF >/dev/null
targets=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build "$build" --parallel "$(nproc)" --target $targets

# Undefined behaviour counts as a finding, not as a line in the log.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

long_seed() {  # corpus directory, target name
  local work=$1 name=$2 first
  if [ "$name" = szdd ]; then
    seq 1 40000 | sed 's/$/ Zeile/' >"$scratch/long.txt"
    mscompress "$scratch/long.txt" && mv "$scratch/long.txt_" "$work/long-generated.tx_"
    return
  fi
  first=$(ls "$work" | head -n 1)
  [ -n "$first" ] || return 0
  : >"$work/long-generated"
  while [ "$(stat -c %s "$work/long-generated")" -lt 70000 ]; do cat "$work/$first" >>"$work/long-generated"; done
}

run_one() {  # target
  local t=$1 name=${1#fuzz_} work="$scratch/${1#fuzz_}"
  mkdir -p "$work"
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$work/"; fi
  long_seed "$work" "$name"
  if "$build/bin/$t" -max_total_time="$seconds" -max_len=$max_len -timeout=20 -rss_limit_mb=4096 \
       -artifact_prefix="$build/$t-" "$work" >"$build/$t.log" 2>&1; then
    echo "== $t: nothing found in ${seconds}s"
    touch "$scratch/$name.passed"
  else
    echo "FAILED: $t (see $build/$t.log)"
    tail -n 40 "$build/$t.log"
  fi
}

jobs_max=$(nproc)
for t in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  run_one "$t" &
done
wait
status=0
for t in $targets; do
  [ -e "$scratch/${t#fuzz_}.passed" ] || status=1
done
exit $status
