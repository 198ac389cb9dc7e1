// The Qt-free operations at the shipped size, 100,000 and 1,000,000 providers: reading
// and writing the database file, the search walk of each criterion, the keyword texts
// of the result list and the details pane, and the import of new providers.
//
// `bench_core --resident FILE` instead reads FILE once as the program does at start and
// prints the resident memory of the process and the file's size, in bytes, and the
// time of that read. `bench_core --bandwidth` prints the machine's memory read
// bandwidth (the limit of a walk over the table), as the median of several passes
// summing a buffer much larger than the caches.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "bench/bench_common.h"
#include "database/import_file.h"
#include "database/keywords.h"
#include "platform/text_file.h"
#include "search/search_walk.h"

namespace navilot::bench {
namespace {

// The walk as the window runs it, with pauses that find the search unchanged.
class CollectingHost final : public WalkHost {
 public:
  void listed(int row) override { found.push_back(row); }
  WalkTurn pause(PreparedQuery&) override { return WalkTurn::Continue; }
  std::vector<int> found;
};

void readBenchmark(benchmark::State& state, const TableSize& size) {
  const std::string path = databaseOf(size);
  for (auto _ : state) {
    LoadedTable t;
    readInto(path, t);
    benchmark::DoNotOptimize(t.table.rowCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
}

void writeBenchmark(benchmark::State& state, const TableSize& size) {
  const LoadedTable& t = loadedTable(size);
  const std::string path = dataDirectory() + "/written_" + size.label + ".txt";
  for (auto _ : state) writeDatabase(path, t.table);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}

void walkBenchmark(benchmark::State& state, const TableSize& size, const TypicalSearch& search) {
  // Not const: the walk gives the listed rows their result positions.
  LoadedTable& t = loadedTable(size);
  std::size_t matches = 0;
  for (auto _ : state) {
    CollectingHost host;
    walkProviders(t.table, PreparedQuery(queryOf(search)), host);
    matches = host.found.size();
    benchmark::DoNotOptimize(host.found.data());
  }
  state.counters["matches"] = static_cast<double>(matches);
  state.SetItemsProcessed(state.iterations() * t.table.rowCount());
}

template <typename F>
void keywordsBenchmark(benchmark::State& state, const TableSize& size, F&& f) {
  const LoadedTable& t = loadedTable(size);
  for (auto _ : state) {
    for (int r = 0; r < t.table.rowCount(); ++r) {
      std::string s = f(t.table.field(r, kKeywords));
      benchmark::DoNotOptimize(s.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * t.table.rowCount());
}

// The import as its dialog runs it, without the dialog: the old marks removed, then
// every record of the file inserted at its name-order position. Each iteration starts
// from the table as read, which is not timed.
void importBenchmark(benchmark::State& state, const TableSize& size) {
  const std::string database = databaseOf(size);
  const std::string import = syntheticImportFile();
  int inserted = 0;
  for (auto _ : state) {
    LoadedTable t;
    readInto(database, t);
    auto start = std::chrono::steady_clock::now();
    removeNewProviderMarks(t.table);
    LineReader in(import);
    inserted = importProviders(in, t.table, [](int) {});
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["inserted"] = inserted;
}

void registerAll() {
  for (const TableSize& size : kSizes) {
    const std::string at = std::string("/") + size.label;
    benchmark::RegisterBenchmark(("AnbieterRead" + at).c_str(), readBenchmark, size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("WriteAnbieter" + at).c_str(), writeBenchmark, size)->Unit(benchmark::kMillisecond);
    for (const TypicalSearch& search : kSearches) {
      benchmark::RegisterBenchmark(("CoreWalk/" + std::string(search.label) + at).c_str(), walkBenchmark, size, search)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("GetMinKennwort" + at).c_str(), [size](benchmark::State& s) {
      keywordsBenchmark(s, size, [](std::string_view k) { return GetMinKennwort(k); });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("GetWeitereKennworte" + at).c_str(), [size](benchmark::State& s) {
      keywordsBenchmark(s, size, [](std::string_view k) { return GetWeitereKennworte(k); });
    })->Unit(benchmark::kMillisecond);
    if (size.rows > 0) {
      benchmark::RegisterBenchmark(("Import1000" + at).c_str(), importBenchmark, size)
          ->UseManualTime()
          ->Iterations(size.rows >= 1'000'000 ? 3 : 10)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// Reading once in a fresh process, as the program does at start: the resident memory
// with the table loaded, and the time of that first read.
int printResident(const char* path) {
  LoadedTable t;
  auto start = std::chrono::steady_clock::now();
  readInto(path, t);
  auto took = std::chrono::steady_clock::now() - start;
  std::printf("resident %ld file %ju rows %d read_ms %.1f\n", residentBytes(),
              static_cast<std::uintmax_t>(std::filesystem::file_size(path)), t.table.rowCount(),
              std::chrono::duration<double, std::milli>(took).count());
  return 0;
}

int printBandwidth() {
  constexpr std::size_t kWords = (std::size_t{1} << 30) / sizeof(std::uint64_t);
  std::vector<std::uint64_t> buffer(kWords, 1);
  std::vector<double> gbs;
  for (int pass = 0; pass < 7; ++pass) {
    auto start = std::chrono::steady_clock::now();
    std::uint64_t a = 0, b = 0, c = 0, d = 0;
    for (std::size_t i = 0; i < kWords; i += 4) {
      a += buffer[i];
      b += buffer[i + 1];
      c += buffer[i + 2];
      d += buffer[i + 3];
    }
    benchmark::DoNotOptimize(a + b + c + d);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gbs.push_back(static_cast<double>(kWords * sizeof(std::uint64_t)) / seconds / 1e9);
  }
  std::sort(gbs.begin(), gbs.end());
  std::printf("bandwidth_gbs %.2f\n", gbs[gbs.size() / 2]);
  return 0;
}

}  // namespace
}  // namespace navilot::bench

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--resident") == 0) return navilot::bench::printResident(argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "--bandwidth") == 0) return navilot::bench::printBandwidth();
  navilot::bench::registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
