#!/usr/bin/env bash
# Measures Navilot side by side with the tools a user would take instead, in one run
# and on the same 1,000,000 providers: the "Name" search in the real window against
# grep and against sqlite3's best query, reading the database file against wc -l and
# cat, the exit command's save against cp and sync, and the machine's memory read
# bandwidth. Fails when the program, grep and sqlite3 do not find the same number of
# providers.
#
# Prints one "name value" line per figure (times in ms, sizes in bytes).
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

for tool in grep sqlite3 wc awk cp sync cat; do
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
ms() { awk -v us="$1" 'BEGIN {printf "%.2f", us / 1000}'; }

# The program: FormActivate in the real main window, the keystroke that completes
# "zeit" in the search string until the result list has been drawn.
"$bench/bench_gui" --benchmark_filter="^FormActivate/Name_${needle}/1M/" --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null > "$data/compare_program.csv"
program_ms=$(awk -F, '/_median"/ {print $3}' "$data/compare_program.csv")
program_matches=$(awk -F, -v h="$(head -1 "$data/compare_program.csv")" '
  BEGIN {n = split(h, f, ","); for (i = 1; i <= n; i++) if (f[i] == "\"matches\"") col = i}
  /_median"/ {printf "%d", $col}' "$data/compare_program.csv")

grep_us=$(LC_ALL=C median_us grep -c -i "$needle" "$names")
grep_matches=$(cat "$data/compare_out.txt")

# sqlite3's best query for this: LIKE ignores the case of ASCII letters by itself, so
# no upper() over every name.
sqlite_script="$data/compare_sqlite.sql"
{
  echo "CREATE TABLE provider(name TEXT, keywords TEXT, categories TEXT, region TEXT, info TEXT, g TEXT, profile TEXT);"
  echo ".mode ascii"
  echo ".import '$records' provider"
  echo ".mode list"
  echo ".timer on"
  for ((i = 0; i < runs; i++)); do
    echo "SELECT count(*) FROM provider WHERE name LIKE '%$needle%';"
  done
} > "$sqlite_script"
sqlite3 :memory: < "$sqlite_script" > "$data/compare_sqlite.txt"
sqlite_ms=$(awk '/^Run Time/ {print $4 * 1000}' "$data/compare_sqlite.txt" | median)
sqlite_matches=$(grep -v '^Run Time' "$data/compare_sqlite.txt" | head -1)

# Reading: the first read of the file in a fresh process, as at the program's start,
# against wc -l and against cat from the page cache (the machine's limit for it).
for ((i = 0; i < 5; i++)); do "$bench/bench_core" --resident "$db"; done > "$data/compare_resident.txt"
read_ms=$(awk '{print $8}' "$data/compare_resident.txt" | median)
file_bytes=$(stat -c %s "$db")
wc_us=$(median_us wc -l "$db")
cat_null() { cat "$db" > /dev/null; }
cat_us=$(median_us cat_null)

# What the exit command's save is compared with: copying the file and flushing it.
copy="$data/compare_copy.txt"
copy_sync() { cp "$db" "$copy" && sync; }
cp_sync_us=$(runs=5 median_us copy_sync)
rm -f "$copy"

bandwidth=$("$bench/bench_core" --bandwidth | awk '{print $2}')

echo "rows $rows"
echo "program_name_ms $program_ms"
echo "program_name_matches $program_matches"
echo "grep_ms $(ms "$grep_us")"
echo "grep_matches $grep_matches"
echo "sqlite_ms $sqlite_ms"
echo "sqlite_matches $sqlite_matches"
echo "names_bytes $(stat -c %s "$names")"
echo "file_bytes $file_bytes"
echo "read_ms $read_ms"
echo "wc_ms $(ms "$wc_us")"
echo "cat_ms $(ms "$cat_us")"
echo "cp_sync_ms $(ms "$cp_sync_us")"
echo "bandwidth_gbs $bandwidth"

if [ "$program_matches" != "$grep_matches" ] || [ "$program_matches" != "$sqlite_matches" ]; then
  echo "compare.sh: the program found $program_matches, grep $grep_matches, sqlite3 $sqlite_matches providers" >&2
  exit 1
fi
