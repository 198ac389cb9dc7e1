#!/usr/bin/env bash
# Builds Navilot and runs every test. `./test.sh --sanitize` does the same with
# AddressSanitizer and UndefinedBehaviorSanitizer in a build directory of its own.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

# Every C++ file the repository tracks is in the style of .clang-format; files that are
# not tracked (build trees, scratch files) are not looked at.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
  unformatted=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror 2>&1 |
                sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u || true)
  if [ -n "$unformatted" ]; then
    echo "These files are not in the .clang-format style (run clang-format -i on them):" >&2
    echo "$unformatted" | sed 's/^/  /' >&2
    exit 1
  fi
fi

build_dir=build
cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAVILOT_SANITIZE=ON -DNAVILOT_BENCH=OFF)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
