#!/usr/bin/env bash
# Measures Navilot side by side with the tools a user would take instead, in one run
# and on the same data: the "Name" scan of 1,000,000 providers against grep and
# sqlite3, reading the database file against wc -l, the memory of the loaded table
# against the file's size, and the start of the program against an empty Qt window.
# Prints the figures, then each ratio on its own line.
#
#   bench/compare.sh [BUILD_DIR]      (default: build; the benchmarks must be built)
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(cd "${1:-$source_dir/build}" && pwd)"
bench="$build_dir/bench"
data="$build_dir/bench-data"
runs="${COMPARE_RUNS:-11}"
rows=1000000
needle=zeit
mkdir -p "$data"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$data/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

for tool in grep sqlite3 wc awk; do
  command -v "$tool" >/dev/null || { echo "compare.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

# The same rows as the benchmarks' 1M table, as a database file, a names file for
# grep and a records file for sqlite3.
db="$data/compare_${rows}.txt"
names="$data/compare_${rows}_names.txt"
records="$data/compare_${rows}_records.txt"
if [ ! -f "$db" ] || [ ! -f "$names" ] || [ ! -f "$records" ]; then
  "$bench/make_table" "$rows" "$db" --names "$names" --records "$records"
fi

# A program directory with the shipped files and the welcome page off.
program="$data/compare_program"
mkdir -p "$program"
for f in "$source_dir"/data/*; do
  case "$(basename "$f")" in INSTALL.CFG) ;; *) cp "$f" "$program/" ;; esac
done
printf '[KONFIGURATION]\r\nSplash-Anzeige=False\r\n' > "$program/NVCONFIG.INI"

now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }

# Median wall time in microseconds of running the command $runs times. Output goes
# to a file: grep stops at the first match when it writes to /dev/null.
median_us() {
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=$(now_us)
    "$@" > "$data/compare_out.txt" 2> "$data/compare_err.txt"
    end=$(now_us)
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
ms() { awk -v us="$1" 'BEGIN {printf "%.1f", us / 1000}'; }

# Our scan: the core walk of the criterion "Name", as the benchmark times it.
scan_ms=$("$bench/bench_core" --benchmark_filter="^CoreWalk/Name_${needle}/1M\$" --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '/_median"/ {print $3}')
scan_matches=$("$bench/bench_core" --benchmark_filter="^CoreWalk/Name_${needle}/1M\$" --benchmark_min_time=0.01 \
  --benchmark_format=csv 2>/dev/null | awk -F, 'NR > 1 && /CoreWalk/ {print $NF}' | tr -d '"')

grep_us=$(LC_ALL=C median_us grep -c -i "$needle" "$names")
grep_matches=$(cat "$data/compare_out.txt")

sqlite_script="$data/compare_sqlite.sql"
{
  echo "CREATE TABLE provider(name TEXT, keywords TEXT, categories TEXT, region TEXT, info TEXT, g TEXT, profile TEXT);"
  echo ".mode ascii"
  echo ".import '$records' provider"
  echo ".mode list"
  echo ".timer on"
  for ((i = 0; i < runs; i++)); do
    echo "SELECT count(*) FROM provider WHERE upper(name) LIKE '%$(echo "$needle" | tr a-z A-Z)%';"
  done
} > "$sqlite_script"
sqlite3 :memory: < "$sqlite_script" > "$data/compare_sqlite.txt"
sqlite_ms=$(awk '/^Run Time/ {print $4 * 1000}' "$data/compare_sqlite.txt" | median)
sqlite_matches=$(grep -v '^Run Time' "$data/compare_sqlite.txt" | head -1)

# Reading: the first read of the file in a fresh process, as at the program's start.
for ((i = 0; i < 5; i++)); do "$bench/bench_core" --resident "$db"; done > "$data/compare_resident.txt"
read_ms=$(awk '{print $8}' "$data/compare_resident.txt" | median)
resident=$(awk '{print $2}' "$data/compare_resident.txt" | median)
file_bytes=$(awk 'NR == 1 {print $4}' "$data/compare_resident.txt")
wc_us=$(median_us wc -l "$db")

start_us=$(median_us "$bench/bench_start" "$program")
empty_us=$(median_us "$bench/bench_start_empty")

echo "machine: $(nproc) cores; medians of $runs runs"
echo "Name scan of $rows providers for \"$needle\": $scan_ms ms ($scan_matches found)"
echo "LC_ALL=C grep -c -i $needle on the names: $(ms "$grep_us") ms ($grep_matches found)"
echo "sqlite3 in-memory SELECT count(*) ... upper(name) LIKE: $sqlite_ms ms ($sqlite_matches found)"
echo "reading the $rows-row file ($file_bytes bytes): $read_ms ms; wc -l: $(ms "$wc_us") ms"
echo "resident memory with $rows rows loaded: $resident bytes"
echo "start to the first listed result: $(ms "$start_us") ms; empty Qt window: $(ms "$empty_us") ms"
echo "ratio Name scan / grep: $(ratio "$scan_ms" "$(ms "$grep_us")") (goal at most 1.5)"
echo "ratio sqlite3 / Name scan: $(ratio "$sqlite_ms" "$scan_ms") (goal at least 5)"
echo "ratio start / empty Qt window: $(ratio "$start_us" "$empty_us") (goal at most 1.5)"
echo "ratio reading throughput / wc -l: $(ratio "$(ms "$wc_us")" "$read_ms") (goal at least 0.20)"
echo "ratio resident memory / file size: $(ratio "$resident" "$file_bytes") (goal at most 4)"
