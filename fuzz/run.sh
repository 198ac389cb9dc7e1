#!/usr/bin/env bash
# Builds every fuzz target with clang and runs each for SECONDS (default 10) on a copy
# of its seed corpus.   fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}

./scripts/install-deps.sh
build=fuzz/build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DNAVILOT_FUZZ=ON -DNAVILOT_TESTS=OFF -DNAVILOT_BENCH=OFF >/dev/null
targets=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build "$build" --parallel "$(nproc)" --target $targets

export QT_QPA_PLATFORM=offscreen
status=0
for t in $targets; do
  name=${t#fuzz_}
  work=$(mktemp -d)
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$work/"; fi
  echo "== $t (${seconds}s)"
  if ! "$build/bin/$t" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
       -artifact_prefix="$build/$t-" "$work" >"$build/$t.log" 2>&1; then
    echo "FAILED: $t (see $build/$t.log)"
    tail -n 40 "$build/$t.log"
    status=1
  fi
  rm -rf "$work"
done
exit $status
