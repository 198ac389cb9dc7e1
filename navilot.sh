#!/usr/bin/env bash
# Builds NAVILOT (Release) and starts it with the shipped database beside it. The build
# shows one line with its progress; its full output goes to build/navilot-build.log.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

# Qt would abort with a message about reinstalling the application.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "NAVILOT needs a desktop session, and there is none here (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start it from a terminal of your desktop, or on a virtual display: xvfb-run ./navilot.sh" >&2
  exit 1
fi

log=build/navilot-build.log
message="Building Navilot (the first time takes a few minutes) ..."
mkdir -p build

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build --parallel "$(nproc)" --target navilot
}

# Turns the build tool's "[12/177] ..." lines into a counter after the message.
show_progress() {
  local line
  while IFS= read -r line; do
    if [ -t 1 ] && [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      printf '\r%s %s/%s' "$message" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    fi
  done
}

printf '%s' "$message"
if ! build 2>&1 | tee "$log" | show_progress; then
  printf '\n' >&2
  echo "The build failed. Its full output is in $log; the end of it:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
if [ -t 1 ]; then
  printf '\r%s done\033[K\n' "$message"
else
  printf ' done\n'
fi

ulimit -c 0  # a program that cannot start leaves no core file behind
exec build/bin/navilot
