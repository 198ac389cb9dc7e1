#!/usr/bin/env bash
# Starts a program under a virtual X display and saves a PNG of the screen.
#   scripts/screenshot.sh PROGRAM OUT.png [seconds]
# PROGRAM may be followed by its arguments when quoted as one word.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 PROGRAM OUT.png [seconds]" >&2
  exit 2
fi
program=$1
out=$2
wait_s=${3:-3}

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$app_pid" 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true' EXIT
sleep 1

DISPLAY=$display QT_QPA_PLATFORM=xcb $program >/dev/null 2>&1 &
app_pid=$!
sleep "$wait_s"
DISPLAY=$display import -window root "$out"
echo "$out"
