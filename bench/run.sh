#!/usr/bin/env bash
# Builds Navilot, measures every goal of bench/README.md on the program's own code path
# in one run, prints the table of goals (goal, anchor, figure, met) and how far the
# figures stand from the machine's limits, and writes both into bench/README.md.
# A few minutes; generated tables and the raw figures go into build/bench-data.
#
#   bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir="$PWD"

./scripts/install-deps.sh
jobs=$(($(nproc) < 6 ? $(nproc) : 6))
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DNAVILOT_BENCH=ON >/dev/null
cmake --build build --parallel "$jobs" >/dev/null

bench="$source_dir/build/bench"
data="$source_dir/build/bench-data"
results="$data/results.txt"
mkdir -p "$data"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$data/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
: > "$results"

record() { echo "$1 $2" >> "$results"; }
value() { awk -v k="$1" '$1 == k {v = $2} END {print v}' "$results"; }
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Column `column` of the benchmark `name` in a Google Benchmark CSV file: its median
# over the repetitions, or its only row where it ran once.
csv_value() {
  awk -F, -v name="$2" -v column="$3" '
    NR == 1 || /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
    { n = $1; gsub(/"/, "", n) }
    index(n, name) == 1 && n ~ /_median$/ { median = $col[column] }
    index(n, name) == 1 && n !~ /_(mean|median|stddev|cv)$/ { single = $col[column] }
    END { print (median != "" ? median : single) }' "$1"
}

echo "== the program against grep, sqlite3, wc -l, cat, cp and sync" >&2
bench/compare.sh build | tee -a "$results" >&2

echo "== the real window on the offscreen platform: search, import, start" >&2
# One run per kind: the CSV report wants the same counters in all its rows.
gui() {
  "$bench/bench_gui" --benchmark_filter="$2" --benchmark_repetitions=11 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2> >(grep -v propagateSizeHints >&2) > "$data/gui_$1.csv"
}
gui search '^FormActivate/Name_zeit/shipped/'
gui import '^Import/'
gui start '^Start/'
record gui_name_shipped_ms "$(csv_value "$data/gui_search.csv" FormActivate/Name_zeit/shipped/ real_time)"
for c in 1k_into_100k 1k_into_1M 50k_into_1M; do
  record "import_${c}_ms" "$(csv_value "$data/gui_import.csv" "Import/$c/" real_time)"
  record "import_${c}_list_ms" "$(csv_value "$data/gui_import.csv" "Import/$c/" to_list_ms)"
done
record start_offscreen_ms "$(csv_value "$data/gui_start.csv" Start/navilot_shipped/ real_time)"
record start_offscreen_empty_ms "$(csv_value "$data/gui_start.csv" Start/navilot_shipped/ empty_window_ms)"
record start_offscreen_text_ms "$(csv_value "$data/gui_start.csv" Start/navilot_shipped/ text_window_ms)"

echo "== the core loop alone (not a goal)" >&2
core_csv="$data/core.csv"
"$bench/bench_core" --benchmark_filter='^CoreWalk/Name_zeit/1M$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null > "$core_csv"
record core_name_ms "$(csv_value "$core_csv" CoreWalk/Name_zeit/1M real_time)"

echo "== end to end on X11: the real program under Xvfb, keys through XTest, drawing through DAMAGE" >&2
# A program directory as an installation has it: the program file (linked, since the
# program finds its files beside itself), the shipped files, the welcome page off, and
# the database to measure.
program_dir() {
  local dir="$data/e2e_$1" database="$2"
  rm -rf "$dir" && mkdir -p "$dir"
  ln "$source_dir/build/bin/navilot" "$dir/navilot" 2>/dev/null || cp "$source_dir/build/bin/navilot" "$dir/navilot"
  for f in "$source_dir"/data/*; do
    case "$(basename "$f")" in AOLLISTE.TXT | INSTALL.CFG) ;; *) cp "$f" "$dir/" ;; esac
  done
  cp "$database" "$dir/AOLLISTE.TXT"
  printf '[KONFIGURATION]\r\nSplash-Anzeige=False\r\n' > "$dir/NVCONFIG.INI"
  # The database stands on the disk, as a user's does and as the copy that the anchor
  # `cp` and `sync` writes over: the exit command's save replaces it, and a file not yet
  # written out (a small one, copied just before) is replaced at no cost.
  sync
  echo "$dir/navilot"
}
e2e() { "$bench/e2e_x11" "$@" 2>>"$data/e2e_err.txt"; }
field() { awk -v k="$1" '$1 == k {print $2}'; }
name_search=(--setup "Down Tab z e i" --key t --undo BackSpace)

e2e --setup "z e i" --key t --undo BackSpace --runs 21 "$bench/bench_window" > "$data/e2e_window.txt"
record x11_window_key_ms "$(field key_ms < "$data/e2e_window.txt")"
shipped=$(program_dir shipped "$source_dir/data/AOLLISTE.TXT")
# The program's, the empty window's and the text window's starts one after the other,
# the first of the three taking turns, so that a change in the machine's load falls on
# all alike.
: > "$data/e2e_start.txt"
: > "$data/e2e_empty.txt"
: > "$data/e2e_text.txt"
start_once() {
  case $1 in
    0) e2e "$shipped" | field start_ms >> "$data/e2e_start.txt" ;;
    1) e2e "$bench/bench_window" --empty | field start_ms >> "$data/e2e_empty.txt" ;;
    2) e2e "$bench/bench_window" --text | field start_ms >> "$data/e2e_text.txt" ;;
  esac
}
for ((i = 0; i < 11; i++)); do
  for ((k = 0; k < 3; k++)); do start_once $(((i + k) % 3)); done
done
record x11_empty_start_ms "$(median < "$data/e2e_empty.txt")"
record x11_text_start_ms "$(median < "$data/e2e_text.txt")"
record x11_start_ms "$(median < "$data/e2e_start.txt")"
e2e "${name_search[@]}" --runs 21 "$shipped" > "$data/e2e_shipped.txt"
record x11_key_shipped_ms "$(field key_ms < "$data/e2e_shipped.txt")"

empty_db="$data/empty_database.txt"
printf '[AOL-DATEN]\r\n' > "$empty_db"
empty=$(program_dir empty "$empty_db")
e2e "${name_search[@]}" --runs 3 "$empty" > "$data/e2e_empty_db.txt"
record rss_empty_start_kb "$(field rss_start_kb < "$data/e2e_empty_db.txt")"
record rss_empty_keys_kb "$(field rss_keys_kb < "$data/e2e_empty_db.txt")"

# At 1M a search takes long enough that the quiet time must be longer; each session
# ends with the exit command, which saves the table, so each gets a fresh copy.
big_db="$data/compare_1000000.txt"
: > "$data/e2e_1M.txt"
for ((i = 0; i < 3; i++)); do
  big=$(program_dir 1M "$big_db")
  e2e --settle 500 "${name_search[@]}" --runs 5 --exit Alt+x "$big" >> "$data/e2e_1M.txt"
done
for k in start_ms key_ms rss_start_kb rss_keys_kb exit_ms; do
  record "x11_1M_$k" "$(field "$k" < "$data/e2e_1M.txt" | median)"
done
rm -rf "$data/e2e_1M"

# The import through its menu item: Alt+A, N opens the dialog with OK focused; Return
# presses OK; timed to the closing box's first drawing.
for n in 1000 50000; do
  import_file="$data/aolneu_$n.txt"
  [ -f "$import_file" ] || "$bench/make_table" 1 "$data/aolneu_unused.txt" --import-rows "$n" --import "$import_file"
  big=$(program_dir import "$big_db")
  cp "$import_file" "$(dirname "$big")/AOLNEU.TXT"
  e2e --settle 500 --setup "Alt+a n" --box Return --close Return "$big" > "$data/e2e_import_$n.txt"
  record "x11_import_${n}_box_ms" "$(field box_ms < "$data/e2e_import_$n.txt")"
  record "x11_import_${n}_list_ms" "$(field close_ms < "$data/e2e_import_$n.txt")"
done
rm -rf "$data/e2e_import" "$data/aolneu_unused.txt"

# ---------------------------------------------------------------- the scale table
# Every figure again at 10k, 100k, 1M and 10M rows, each size measured alike. The 10M
# table (about 1 GB) is generated here on first use, into build/bench-data.
echo "== the scale table: the figures at 10k, 100k, 1M and 10M rows" >&2
scale_label() { case $1 in 10000) echo 10k ;; 100000) echo 100k ;; 1000000) echo 1M ;; 10000000) echo 10M ;; esac; }
median_of() { local n=$1 out=()  start; shift; for ((j = 0; j < n; j++)); do start=$EPOCHREALTIME; "$@" > "$data/scale_out.txt"; out+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.3f", (b - a) * 1000}')"); done; printf '%s\n' "${out[@]}" | median; }
for rows in 10000 100000 1000000 10000000; do
  label=$(scale_label "$rows")
  names="$data/scale_${rows}_names.txt"
  [ -f "$names" ] || "$bench/make_table" "$rows" --cached --names "$names" > /dev/null
  db=$("$bench/make_table" "$rows" --cached)
  reps=$((rows >= 10000000 ? 3 : 5))
  # Every criterion's search in the real window: the median time, and the longest time
  # the window went without processing its messages (the median run's, and the longest),
  # the first "Name" search after the start and the one after an import included.
  "$bench/bench_gui" --scale --benchmark_filter="^FormActivate/[^/]*/$label/" --benchmark_repetitions="$reps" \
    --benchmark_format=csv 2> >(grep -v propagateSizeHints >&2) > "$data/scale_gui_$label.csv"
  awk -F, -v label="$label" '
    /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
    !col["name"] { next }
    { n = $1; gsub(/"/, "", n) }
    n ~ /_median$/ { split(n, p, "/"); printf "scale_%s_%s_ms %s\nscale_%s_%s_gap_ms %s\n", label, p[2], $col["real_time"], label, p[2], $col["longest_gap_ms"] }
    n ~ /_median$/ && n ~ /Name_zeit\// { printf "scale_%s_matches %d\n", label, $col["matches"] }
    n !~ /_(mean|median|stddev|cv)$/ && $col["longest_gap_max_ms"] > most { most = $col["longest_gap_max_ms"] }
    END { printf "scale_%s_gap_max_ms %s\n", label, most }' "$data/scale_gui_$label.csv" >> "$results"
  record "scale_${label}_grep_ms" "$(LC_ALL=C median_of 5 grep -c -i zeit "$names")"
  record "scale_${label}_grep_matches" "$(cat "$data/scale_out.txt")"
  for ((j = 0; j < 5; j++)); do "$bench/bench_core" --resident "$db"; done > "$data/scale_resident.txt"
  record "scale_${label}_read_ms" "$(awk '{print $8}' "$data/scale_resident.txt" | median)"
  record "scale_${label}_cat_ms" "$(median_of 5 cat "$db")"
  record "scale_${label}_cp_sync_ms" "$(median_of 3 sh -c "cp '$db' '$data/scale_copy.txt' && sync")"
  rm -f "$data/scale_copy.txt"
  big=$(program_dir "scale_$label" "$db")
  e2e --settle $((rows >= 10000000 ? 2000 : 500)) "${name_search[@]}" --runs 5 --exit Alt+x "$big" > "$data/scale_e2e_$label.txt"
  rm -rf "$data/e2e_scale_$label"
  for k in start_ms key_ms rss_keys_kb exit_ms; do record "scale_${label}_x11_$k" "$(field "$k" < "$data/scale_e2e_$label.txt")"; done
  "$bench/bench_gui" --scale --benchmark_filter="^Import/1k_into_$label/" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2> >(grep -v propagateSizeHints >&2) > "$data/scale_import_$label.csv"
  record "scale_${label}_import_ms" "$(csv_value "$data/scale_import_$label.csv" "Import/1k_into_$label/" real_time)"
done
rm -f "$data/scale_out.txt"

# ---------------------------------------------------------------- the table
cpus=$(nproc)
model=$(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)
load=$(cut -d' ' -f1-3 /proc/loadavg)
table=$(awk -v today="$(date -u +%Y-%m-%d)" -v cpus="$cpus" -v model="$model" -v load="$load" '
  { v[$1] = $2 }
  function yes(ok) { return ok ? "yes" : "**no**" }
  function f1(x) { return sprintf("%.1f", x) }
  function f2(x) { return sprintf("%.2f", x) }
  function mb(bytes) { return sprintf("%.1f MB", bytes / 1e6) }
  END {
    file = v["file_bytes"]
    printf "Measured on %s with `bench/run.sh`: %s cores (%s), load average %s at the end.\n\n", today, cpus, model, load
    print "| goal | anchor | figure | met |"
    print "| --- | --- | --- | --- |"
    r = v["program_name_ms"] / v["grep_ms"]
    printf "| \"Name\" search in the real window, 1M rows, at most 1.0 times `LC_ALL=C grep -c -i` | grep: %s ms (%d found) | `FormActivate` to the drawn list: %s ms (%d found): %s times | %s |\n", \
      f1(v["grep_ms"]), v["grep_matches"], f1(v["program_name_ms"]), v["program_name_matches"], f2(r), yes(r <= 1.0)
    r = v["sqlite_ms"] / v["program_name_ms"]
    printf "| the same, at least 5 times faster than sqlite3 `name LIKE '\''%%zeit%%'\''` | sqlite3 (in memory): %s ms (%d found) | %s times faster | %s |\n", \
      f1(v["sqlite_ms"]), v["sqlite_matches"], f2(r), yes(r >= 5)
    r = v["x11_key_shipped_ms"] / v["x11_window_key_ms"]
    printf "| keystroke to the last drawn line, shipped table, end to end on X11: at most 1.3 times a trivial Qt window | trivial window: %s ms | %s ms: %s times (offscreen, in the process: %s ms) | %s |\n", \
      f2(v["x11_window_key_ms"]), f2(v["x11_key_shipped_ms"]), f2(r), f2(v["gui_name_shipped_ms"]), yes(r <= 1.3)
    printf "| keystroke to the last drawn line, 1M rows: at most 50 ms | | %s ms end to end on X11 (offscreen, in the process: %s ms) | %s |\n", \
      f1(v["x11_1M_key_ms"]), f1(v["program_name_ms"]), yes(v["x11_1M_key_ms"] <= 50)
    printf "| the same, end to end on X11: at most one frame, 16.7 ms | | %s ms | %s |\n", \
      f1(v["x11_1M_key_ms"]), yes(v["x11_1M_key_ms"] <= 16.7)
    r = v["wc_ms"] / v["read_ms"]
    printf "| reading the 1M file (%s): at least 0.25 of `wc -l`'\''s throughput | wc -l: %s ms, %s GB/s | %s ms, %s GB/s: %s | %s |\n", \
      mb(file), f1(v["wc_ms"]), f2(file / v["wc_ms"] / 1e6), f1(v["read_ms"]), f2(file / v["read_ms"] / 1e6), f2(r), yes(r >= 0.25)
    r = v["read_ms"] / v["cat_ms"]
    printf "| the same: at most 2 times `cat` of the file from the page cache | cat: %s ms, %s GB/s | %s ms: %s times | %s |\n", \
      f1(v["cat_ms"]), f2(file / v["cat_ms"] / 1e6), f1(v["read_ms"]), f2(r), yes(r <= 2)
    grown = (v["x11_1M_rss_keys_kb"] - v["rss_empty_keys_kb"]) * 1024
    started = (v["x11_1M_rss_start_kb"] - v["rss_empty_start_kb"]) * 1024
    r = grown / file
    printf "| resident memory of the real program with 1M rows after searches, less its memory on an empty database: at most 1.5 times the file | file: %s | %s more (%s against %s): %s times (after the start: %s times) | %s |\n", \
      mb(file), mb(grown), mb(v["x11_1M_rss_keys_kb"] * 1024), mb(v["rss_empty_keys_kb"] * 1024), f2(r), f2(started / file), yes(r <= 1.5)
    printf "| import of 50k providers into 1M, OK to the closing box: at most 1 s | | %s ms offscreen (to the list drawn after the search: %s ms); end to end on X11: %s ms | %s |\n", \
      f1(v["import_50k_into_1M_ms"]), f1(v["import_50k_into_1M_list_ms"]), f1(v["x11_import_50000_box_ms"]), yes(v["import_50k_into_1M_ms"] <= 1000)
    r = v["import_1k_into_1M_ms"] / v["import_1k_into_100k_ms"]
    printf "| import of 1k into 1M: at most 1.2 times 1k into 100k | 1k into 100k: %s ms | %s ms: %s times (end to end on X11: %s ms) | %s |\n", \
      f1(v["import_1k_into_100k_ms"]), f1(v["import_1k_into_1M_ms"]), f2(r), f1(v["x11_import_1000_box_ms"]), yes(r <= 1.2)
    r = v["x11_1M_exit_ms"] / v["cp_sync_ms"]
    printf "| exit command at 1M rows, key to process end: at most 1.5 times `cp` of the file and `sync` | cp and sync: %s ms | %s ms: %s times | %s |\n", \
      f1(v["cp_sync_ms"]), f1(v["x11_1M_exit_ms"]), f2(r), yes(r <= 1.5)
    r = v["start_offscreen_ms"] / v["start_offscreen_empty_ms"]
    printf "| start to the first drawn list, shipped table, offscreen: at most 1.5 times an empty Qt window | empty window: %s ms | %s ms: %s times | %s |\n", \
      f1(v["start_offscreen_empty_ms"]), f1(v["start_offscreen_ms"]), f2(r), yes(r <= 1.5)
    r = v["x11_start_ms"] / v["x11_empty_start_ms"]
    printf "| the same on X11 | empty window: %s ms | %s ms: %s times | %s |\n", \
      f1(v["x11_empty_start_ms"]), f1(v["x11_start_ms"]), f2(r), yes(r <= 1.5)
    r = v["start_offscreen_ms"] / v["start_offscreen_text_ms"]
    printf "| start to the first drawn list, shipped table, offscreen: at most 1.3 times a Qt window that draws one line of text in the program'\''s fixed-pitch font | text window: %s ms | %s ms: %s times | %s |\n", \
      f1(v["start_offscreen_text_ms"]), f1(v["start_offscreen_ms"]), f2(r), yes(r <= 1.3)
    r = v["x11_start_ms"] / v["x11_text_start_ms"]
    printf "| the same on X11 | text window: %s ms | %s ms: %s times | %s |\n", \
      f1(v["x11_text_start_ms"]), f1(v["x11_start_ms"]), f2(r), yes(r <= 1.3)
    print ""
    print "How far the figures stand from the machine'\''s limits:"
    print ""
    limit = v["names_bytes"] / (v["bandwidth_gbs"] * 1e6)
    printf "- Memory read bandwidth %s GB/s (one core): streaming the %s of the 1M names once takes %s ms. The program'\''s \"Name\" search takes %s times that, grep %s times, the core loop alone (`CoreWalk`, not the program'\''s figure) %s ms, %s times.\n", \
      f1(v["bandwidth_gbs"]), mb(v["names_bytes"]), f2(limit), f1(v["program_name_ms"] / limit), f1(v["grep_ms"] / limit), f1(v["core_name_ms"]), f1(v["core_name_ms"] / limit)
    printf "- Start to the first drawn list at 1M rows, X11: %s ms.\n", f1(v["x11_1M_start_ms"])
  }' "$results")

scale_table=$(awk '
  { v[$1] = $2 }
  function yes(ok) { return ok ? "yes" : "**no**" }
  function add(key, caption, program) { nf++; fkey[nf] = key; fcap[nf] = caption; fprog[nf] = program }
  function at(s, key) {
    if (key == "memory_mb") return (v["scale_" s "_x11_rss_keys_kb"] - v["rss_empty_keys_kb"]) / 1000
    if (key == "gap_ms") {
      m = 0
      for (c in crit) if (v["scale_" s "_" crit[c] "_gap_ms"] > m) m = v["scale_" s "_" crit[c] "_gap_ms"]
      return m
    }
    return v["scale_" s "_" key]
  }
  END {
    ns = split("10k 100k 1M 10M", size, " ")
    split("Name_zeit Name_zeit_first Kennwort_co Branche_Computer AZ_S Favoriten_STANDARD", crit, " ")
    add("Name_zeit_ms", "\"Name\" \"zeit\" typed, in the real window to the drawn list (ms)", 1)
    add("Kennwort_co_ms", "\"Kennwort\" \"co\" (ms)", 1)
    add("Branche_Computer_ms", "\"Branche\" \"Computer\" (ms)", 1)
    add("AZ_S_ms", "\"A - Z\" \"S..\" (ms)", 1)
    add("Favoriten_STANDARD_ms", "\"Priv. Favoriten\" \"STANDARD\" (ms)", 1)
    add("gap_ms", "longest time without processing messages, any of these searches and the first \"Name\" search after the start and after an import (ms)", 0)
    add("gap_max_ms", "the same, the longest of all their runs (ms)", 0)
    add("x11_key_ms", "\"Name\" keystroke to the last drawn line, end to end on X11 (ms)", 1)
    add("grep_ms", "anchor: `LC_ALL=C grep -c -i zeit` on the names (ms)", 0)
    add("read_ms", "reading the file in a fresh process (ms)", 1)
    add("cat_ms", "anchor: `cat` of the file from the page cache (ms)", 0)
    add("memory_mb", "resident memory after the searches, above an empty database (MB)", 1)
    add("import_ms", "import of 1k providers, OK to the closing box (ms)", 1)
    add("x11_exit_ms", "exit command, key to process end (ms)", 1)
    add("cp_sync_ms", "anchor: `cp` of the file and `sync` (ms)", 0)
    add("x11_start_ms", "start to the first drawn list, X11 (ms)", 1)
    printf "Rows: the table'\''s size; \"x\": the growth from the size before (the table grows 10 times).\n\n"
    printf "| figure | 10k | 100k | x | 1M | x | 10M | x |\n| --- | --- | --- | --- | --- | --- | --- | --- |\n"
    worst = 0
    for (f = 1; f <= nf; f++) {
      line = "| " fcap[f]
      for (i = 1; i <= ns; i++) {
        x = at(size[i], fkey[f])
        line = line sprintf(" | %.1f", x)
        if (i > 1) {
          prev = at(size[i - 1], fkey[f])
          g = prev > 0 ? x / prev : 0
          line = line sprintf(" | %.1f", g)
          if (i == ns && fprog[f] && g > worst) { worst = g; worstName = fcap[f] }
        }
      }
      print line " |"
    }
    printf "\n%d providers found by \"Name\" \"zeit\" at 10M (grep: %d).\n\n", v["scale_10M_matches"], v["scale_10M_grep_matches"]
    print "| goal | figure | met |"
    print "| --- | --- | --- |"
    printf "| no figure of the program grows faster than the table from 1M to 10M: at most 11 times | largest growth %.1f times (%s) | %s |\n", worst, worstName, yes(worst <= 11)
    g = at("10M", "gap_ms"); gm = at("10M", "gap_max_ms")
    printf "| the window never goes more than 16 ms without processing its messages during any search at 10M | %.1f ms in the median run of the worst criterion, %.1f ms the longest of all runs | %s |\n", g, gm, yes(gm <= 16)
  }' "$results")
table="$table

## The scale table

$scale_table"

echo
echo "$table"
echo "$table" > "$data/table.md"

# The table goes into bench/README.md between its two markers.
readme=bench/README.md
begin='<!-- run.sh: begin -->'
end='<!-- run.sh: end -->'
if grep -qF "$begin" "$readme" && grep -qF "$end" "$readme"; then
  awk -v begin="$begin" -v end="$end" -v table_file="$data/table.md" '
    $0 == begin { print; while ((getline line < table_file) > 0) print line; skip = 1; next }
    $0 == end { skip = 0 }
    !skip' "$readme" > "$readme.new" && mv "$readme.new" "$readme"
fi
