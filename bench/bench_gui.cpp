// The search in the real main window on the offscreen platform, at the shipped size,
// 10,000, 100,000 and 1,000,000 providers (with --scale 10,000,000 too): `FormActivate` from the keystroke or the new
// selection until the result list has been drawn, window messages processed as in use,
// and the first "Name" search after the start and after an import in a fresh program;
// the import as its dialog runs it, from its OK button to the closing box and on to the
// result list drawn after the search that follows; and the start of the program to its
// first drawn result list against the start of an empty Qt window and of one that draws
// a line of text, each a process of its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QListView>
#include <QPushButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "bench/bench_common.h"
#include "bench/gui_fixture.h"
#include "database/import_file.h"
#include "database/t_neue_anb_form.h"
#include "platform/messages_ui.h"
#include "platform/program_dir.h"
#include "search/navilot_app_ui.h"

namespace navilot::bench {
namespace {

using Clock = std::chrono::steady_clock;

int boxesShown = 0;
Clock::time_point lastBoxShown;
// Called when a message box is shown, where a benchmark wants to know it.
std::function<void()> onBoxShown;

// The program started on a table of one size; one at a time, as a 1M table is large.
class GuiTable {
 public:
  static TAOLForm& of(const TableSize& size) {
    if (!current() || current()->label_ != size.label) {
      current().reset();
      current() = std::make_unique<GuiTable>(size);
    }
    return current()->app_->main();
  }
  // A fresh start on the table of `size`, with `importFile` as the program's AOLNEU.TXT.
  static TAOLForm& freshWithImport(const TableSize& size, const std::string& importFile) {
    current().reset();
    current() = std::make_unique<GuiTable>(size, importFile);
    return current()->app_->main();
  }
  // The windows go before the application object does.
  static void release() { current().reset(); }

  explicit GuiTable(const TableSize& size, const std::string& importFile = {}) : label_(size.label) {
    const std::filesystem::path dir = std::filesystem::path(dataDirectory()) / ("program_" + label_);
    makeProgramDirectory(dir, databaseOf(size));
    std::filesystem::remove(dir / kImportFileName);
    if (!importFile.empty()) std::filesystem::create_symlink(importFile, dir / kImportFileName);
    program_dir::setDirectory(dir.string());
    app_ = std::make_unique<NavilotApp>();
    app_->show();
    QApplication::processEvents();
  }

 private:
  static std::unique_ptr<GuiTable>& current() {
    static std::unique_ptr<GuiTable> table;
    return table;
  }

  std::string label_;
  std::unique_ptr<NavilotApp> app_;
};

void releaseWindows() { GuiTable::release(); }

// The longest time the window went without processing its messages, measured by a
// timer that fires whenever they are processed.
class GapMeter {
 public:
  GapMeter() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { lap(); });
  }
  void start() {
    clock_.start();
    last_ = 0;
    longest_ = 0;
    timer_.start(0);
  }
  void stop() {
    lap();
    timer_.stop();
  }
  double longestMs() const { return static_cast<double>(longest_) / 1e6; }

 private:
  void lap() {
    qint64 now = clock_.nsecsElapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

// Counts the paints of a widget, so that a measurement can run until the list has been
// drawn: the search ends with the list changed, and Qt draws it (with everything else
// the search made dirty) when the window next processes its messages.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& w) : widget_(w) { widget_.installEventFilter(this); }
  ~PaintCounter() override { widget_.removeEventFilter(this); }
  int paints() const { return paints_; }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& widget_;
  int paints_ = 0;
};

// Processes the window's messages, as its message loop would, until the list has been
// painted after `before` paints; then the frame is complete (Qt paints all of a
// window's dirty widgets in one pass).
bool processUntilDrawn(const PaintCounter& list, int before) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (list.paints() == before) {
    QApplication::processEvents(QEventLoop::AllEvents);
    if (Clock::now() > deadline) return false;
  }
  QApplication::processEvents(QEventLoop::AllEvents);
  return true;
}

bool typed(const TypicalSearch& s) { return s.selection < 0; }

// The criterion chosen and, for a search string, all of it typed but its last letter.
void prepare(TAOLForm& m, const TypicalSearch& s) {
  m.ComboBox1->setCurrentIndex(s.criterion);
  if (typed(s)) {
    const std::string text = s.text;
    m.Edit1->setText(QString::fromLatin1(text.substr(0, text.size() - 1)));
  } else {
    m.ComboBox2->setCurrentIndex(m.ComboBox2->findText(QString::fromLatin1(s.text)));
  }
  QApplication::processEvents();
}

void formActivateBenchmark(benchmark::State& state, const TableSize& size, const TypicalSearch& search) {
  TAOLForm& m = GuiTable::of(size);
  prepare(m, search);
  const char last = search.text[std::strlen(search.text) - 1];
  PaintCounter listPaints(*m.ListBox1->viewport());
  GapMeter gaps;
  std::vector<double> longestGaps;
  std::size_t matches = 0;
  const int boxesBefore = boxesShown;
  for (auto _ : state) {
    gaps.start();
    auto begin = Clock::now();
    if (typed(search)) {
      QTest::keyClick(m.Edit1, last);  // the keystroke runs the search
    } else {
      m.FormActivate();  // as the new selection does
    }
    // The walk may have drawn the list on its way; the measure ends with the frame
    // that shows the completed list.
    const bool drawn = processUntilDrawn(listPaints, listPaints.paints());
    auto end = Clock::now();
    gaps.stop();
    if (!drawn) {
      state.SkipWithError("the result list was not drawn");
      break;
    }
    longestGaps.push_back(gaps.longestMs());
    matches = m.rowList().size();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    if (typed(search)) {
      QTest::keyClick(m.Edit1, Qt::Key_Backspace);
      processUntilDrawn(listPaints, listPaints.paints());  // the list drawn before the next search
    }
  }
  state.counters["matches"] = static_cast<double>(matches);
  // The median search's longest time without processing messages: how long the window
  // may not answer (the longest of all would measure the machine's other load).
  std::nth_element(longestGaps.begin(), longestGaps.begin() + longestGaps.size() / 2, longestGaps.end());
  if (!longestGaps.empty()) state.counters["longest_gap_ms"] = longestGaps[longestGaps.size() / 2];
  // And the longest of all, which the machine's other load may lengthen.
  if (!longestGaps.empty()) {
    state.counters["longest_gap_max_ms"] = *std::max_element(longestGaps.begin(), longestGaps.end());
  }
  if (boxesShown != boxesBefore) state.SkipWithError("a message box was shown");
}

// The first "Name" search after the start and the first after an import, each of which
// meets the names not yet folded for the scan (the walk folds them on its way): a fresh
// start on the table (untimed), "Name" chosen and "zeit" put into the empty search field
// at once, as a paste does (one search), timed to the drawn list; then the import of 1k
// providers through its dialog, and the search that follows it, from the closing box
// to the drawn list (untimed: the import's own figure holds it). `longest_gap_ms` and
// `longest_gap_max_ms`, as for the other searches: the longest time without processing
// messages in either search. One run per repetition.
void firstSearchBenchmark(benchmark::State& state, const TableSize& size) {
  const std::string importFile = syntheticImportFile(1000);
  for (auto _ : state) {
    TAOLForm& m = GuiTable::freshWithImport(size, importFile);
    m.ComboBox1->setCurrentIndex(kCritName);
    QApplication::processEvents();
    PaintCounter listPaints(*m.ListBox1->viewport());
    GapMeter gaps;
    gaps.start();
    const auto begin = Clock::now();
    m.Edit1->setText(QStringLiteral("zeit"));
    const bool drawn = processUntilDrawn(listPaints, listPaints.paints());
    const auto end = Clock::now();
    gaps.stop();
    const double firstGap = gaps.longestMs();
    state.counters["matches"] = static_cast<double>(m.rowList().size());

    TNeueAnbForm& dialog = *m.forms().NeueAnbForm;
    QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.OKButton, Qt::LeftButton); });
    // The search begins once the closing box is answered.
    onBoxShown = [&gaps] { gaps.start(); };
    const int boxesBefore = boxesShown;
    m.NeueAnbButtonClick();
    const bool drawnAfterImport = processUntilDrawn(listPaints, listPaints.paints());
    gaps.stop();
    onBoxShown = nullptr;
    if (!drawn || !drawnAfterImport || boxesShown != boxesBefore + 1) {
      state.SkipWithError("the searches did not end with a drawn list, or the import without its closing box");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    // One run per repetition: its longest gap is the longest of all its runs too.
    state.counters["longest_gap_ms"] = std::max(firstGap, gaps.longestMs());
    state.counters["longest_gap_max_ms"] = state.counters["longest_gap_ms"];
  }
  GuiTable::release();
}

// The import as the user runs it: the import command opens its dialog, OK is clicked,
// the dialog reads the file with its status line drawn as it goes and shows its closing
// box; the main window then searches again. Timed from the click on OK to the closing
// box (the measure), and to the result list drawn after the search (`to_list_ms`).
// Each run starts the program afresh, untimed, so that every import meets the table as
// read; one import per run, and repetitions for the median.
void importBenchmark(benchmark::State& state, const TableSize& size, std::size_t importRows) {
  const std::string importFile = syntheticImportFile(importRows);
  for (auto _ : state) {
    TAOLForm& m = GuiTable::freshWithImport(size, importFile);
    PaintCounter listPaints(*m.ListBox1->viewport());
    TNeueAnbForm& dialog = *m.forms().NeueAnbForm;
    Clock::time_point ok;
    QTimer::singleShot(0, &dialog, [&] {
      ok = Clock::now();
      QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    });
    const int boxesBefore = boxesShown;
    m.NeueAnbButtonClick();
    const bool drawn = processUntilDrawn(listPaints, listPaints.paints());
    const auto listed = Clock::now();
    if (boxesShown != boxesBefore + 1 || !drawn) {
      state.SkipWithError("the import did not end with its closing box and a drawn list");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(lastBoxShown - ok).count());
    state.counters["to_list_ms"] = std::chrono::duration<double, std::milli>(listed - ok).count();
    state.counters["rows_after"] = m.table().rowCount();
  }
  GuiTable::release();
}

std::string benchDirectory() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

double runProcess(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(end - begin).count();
}

// Each run starts the program, the empty window and the window that draws a line of
// text once, one right after the other, the first of the three taking turns, so that a
// change in the machine's load between runs falls on all figures alike; the anchors'
// times are the counters.
void startBenchmark(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::path(dataDirectory()) / "program_start";
  makeProgramDirectory(dir, shippedDatabase());
  const std::vector<std::vector<std::string>> programs = {
      {benchDirectory() + "/bench_start", dir.string()},
      {benchDirectory() + "/bench_start_empty"},
      {benchDirectory() + "/bench_start_empty", "--text"},
  };
  static std::size_t first = 0;
  for (auto _ : state) {
    first = (first + 1) % programs.size();
    std::vector<double> seconds(programs.size());
    for (std::size_t i = 0; i < programs.size(); ++i) {
      const std::size_t p = (first + i) % programs.size();
      seconds[p] = runProcess(programs[p]);
    }
    if (*std::min_element(seconds.begin(), seconds.end()) < 0) {
      state.SkipWithError("the start failed");
      break;
    }
    state.SetIterationTime(seconds[0]);
    state.counters["empty_window_ms"] = seconds[1] * 1000;
    state.counters["text_window_ms"] = seconds[2] * 1000;
  }
}

// With `scale`, the searches and the imports at 10M rows too.
void registerAll(bool scale) {
  std::vector<TableSize> sizes = kSizes;
  if (scale) sizes.push_back(k10M);
  for (const TableSize& size : sizes) {
    for (const TypicalSearch& search : kSearches) {
      benchmark::RegisterBenchmark(("FormActivate/" + std::string(search.label) + "/" + size.label).c_str(),
                                   formActivateBenchmark, size, search)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
    // Each run a fresh start of the program.
    benchmark::RegisterBenchmark(("FormActivate/Name_zeit_first/" + std::string(size.label)).c_str(),
                                 firstSearchBenchmark, size)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  struct ImportCase {
    TableSize size;
    std::size_t importRows;
    int repetitions;  // each a fresh start of the program, and at 1M a second or more
  };
  std::vector<ImportCase> imports = {{k10k, 1000, 11}, {k100k, 1000, 11}, {k1M, 1000, 9}, {k1M, 50'000, 1}};
  if (scale) imports.insert(imports.end(), {{k10M, 1000, 3}, {k10M, 50'000, 1}});
  for (const ImportCase& c : imports) {
    const std::string name = "Import/" + std::to_string(c.importRows / 1000) + "k_into_" + std::string(c.size.label);
    benchmark::RegisterBenchmark(name.c_str(), importBenchmark, c.size, c.importRows)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(c.repetitions)
        ->Unit(benchmark::kMillisecond);
  }
  // One start per run, so that the repetitions give a median.
  benchmark::RegisterBenchmark("Start/navilot_shipped", startBenchmark)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(21)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace navilot::bench

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  navilot::messages::setAnswerHook([](const navilot::messages::Box& box) {
    ++navilot::bench::boxesShown;
    navilot::bench::lastBoxShown = navilot::bench::Clock::now();
    if (navilot::bench::onBoxShown) navilot::bench::onBoxShown();
    return box.defaultButton;
  });
  // --scale, an option of this program's own, is taken out before the benchmark library
  // reads the rest.
  bool scale = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--scale") != 0) continue;
    scale = true;
    std::copy(argv + i + 1, argv + argc + 1, argv + i);
    --argc;
    break;
  }
  navilot::bench::registerAll(scale);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  navilot::bench::releaseWindows();
  return 0;
}
