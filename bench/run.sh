#!/usr/bin/env bash
# Builds Navilot and runs every benchmark, then the side-by-side comparison. Medians
# of five repetitions; generated tables go into build/bench-data.
#
#   bench/run.sh [extra Google Benchmark options, e.g. --benchmark_filter=1M]
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$PWD/build/bench-data/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
options=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@")
build/bench/bench_core "${options[@]}"
build/bench/bench_gui "${options[@]}" 2> >(grep -v propagateSizeHints >&2)
bench/compare.sh build
