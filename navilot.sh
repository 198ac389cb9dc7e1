#!/usr/bin/env bash
# Builds NAVILOT (Release) and starts it with the shipped database beside it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target navilot
exec build/bin/navilot
