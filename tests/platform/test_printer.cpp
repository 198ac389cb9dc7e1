#include <gtest/gtest.h>

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/ansi.h"
#include "platform/printer_ui.h"
#include "support/stand_in_printer.h"

namespace navilot {
namespace {

using printer::Destination;
using printer::PrinterError;
using printer::PrintJob;

// One word of the PDF's text with the top edge of its box, in points from the page's top.
struct Word {
  int page;
  double top;
  double left;
  std::string text;
};

// pdftotext -bbox writes each page and word as an element to stdout. The matches are walked in
// document order and a page element raises the counter, so a word carries the number of the page
// it follows, from 1. If the tool gives no output, the result is empty.
std::vector<Word> pdfWords(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  p.waitForFinished();
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  std::vector<Word> words;
  int page = 0;
  static const QRegularExpression token(
      QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
  for (auto it = token.globalMatch(html); it.hasNext();) {
    auto m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    // The captures are xMin, yMin and text, while Word wants top before left, hence 2 before 1.
    words.push_back({page, m.captured(2).toDouble(), m.captured(1).toDouble(), m.captured(3).toStdString()});
  }
  return words;
}

// The first match wins, and null means the text is absent. The pointer leads into the given
// vector, so that vector must outlive it.
const Word* find(const std::vector<Word>& words, const std::string& text) {
  for (const auto& w : words) {
    if (w.text == text) return &w;
  }
  return nullptr;
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf_ = dir_.filePath(QStringLiteral("job.pdf"));
    printer::setDestination(Destination::PdfFile, pdf_.toStdString());
    printer::setRecorder([this](const std::vector<std::string>& lines) { jobs_.push_back(lines); });
  }
  // The recorder holds this fixture's address, so it must be gone before the fixture is destroyed.
  void TearDown() override {
    printer::setDestination(Destination::DefaultPrinter);
    printer::setRecorder(nullptr);
  }
  // A PrinterError from starting, filling or ending the job passes through to the calling test.
  void print(const std::vector<std::string>& lines) {
    PrintJob job;
    for (const auto& l : lines) job.writeLine(l);
    job.end();
  }

  // The directory and the PDF in it are deleted with the fixture.
  QTemporaryDir dir_;
  QString pdf_;
  std::vector<std::vector<std::string>> jobs_;
};

TEST_F(PrinterTest, EachWrittenLineIsOnePrintedLineFromTheTopOfThePage) {
  print({"Erste", "", "", "Vierte", "          eingerueckt"});
  const auto words = pdfWords(pdf_);
  const Word* first = find(words, "Erste");
  const Word* fourth = find(words, "Vierte");
  const Word* indented = find(words, "eingerueckt");
  ASSERT_TRUE(first && fourth && indented);
  // The page margin is 15 mm, about 42.5 points; the first line sits right below it.
  EXPECT_NEAR(first->top, 42.5, 4.0);
  // "Vierte" is three line steps below "Erste", because the two empty strings take up a line each.
  const double line = (fourth->top - first->top) / 3;
  EXPECT_GT(line, 9.0);
  EXPECT_LT(line, 14.0);
  // Ten blanks of a fixed-pitch font: ten character widths to the right.
  const double charWidth = 0.6 * 9.0;
  // A character is 0.6 * 9.0 = 5.4 points wide, so the indent should be about 54 points.
  EXPECT_NEAR(indented->left - first->left, 10 * charWidth, 1.0);
  ASSERT_EQ(jobs_.size(), 1u);
  EXPECT_EQ(jobs_[0], (std::vector<std::string>{"Erste", "", "", "Vierte", "          eingerueckt"}));
}

TEST_F(PrinterTest, WindowsTextIsPrintedWithItsUmlauts) {
  print({ansi::fromUtf8("Straße Köln")});
  const auto words = pdfWords(pdf_);
  EXPECT_TRUE(find(words, "Straße"));
  EXPECT_TRUE(find(words, "Köln"));
}

// The job is built here and not by print(), since its page count is asked for after the end. Each
// line is a single word, so 120 words mean that none was lost or doubled at the page break.
TEST_F(PrinterTest, LinesBelowThePageContinueOnTheNextPage) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 120; ++i) lines.push_back("Zeile" + std::to_string(i));
  PrintJob job;
  for (const auto& l : lines) job.writeLine(l);
  job.end();
  EXPECT_EQ(job.pageCount(), 2);
  const auto words = pdfWords(pdf_);
  ASSERT_EQ(words.size(), 120u);
  EXPECT_EQ(words.front().page, 1);
  EXPECT_EQ(words.back().page, 2);
  // The first line of the second page stands at the top again.
  auto second = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.page == 2; });
  EXPECT_NEAR(second->top, words.front().top, 0.5);
}

// The constructor alone must throw; no line is written.
TEST_F(PrinterTest, NoPrinterIsAnError) {
  printer::setDestination(Destination::NoPrinter);
  try {
    PrintJob job;
    FAIL() << "a job started without a printer";
  } catch (const PrinterError& e) {
    EXPECT_EQ(e.text(), "Kein Drucker installiert");
  }
}

// The folder "fehlt" was never created, so the PDF cannot be opened there. The recorder from SetUp
// must not be called for such a job.
TEST_F(PrinterTest, ARefusedJobIsAnError) {
  printer::setDestination(Destination::PdfFile, dir_.filePath(QStringLiteral("fehlt/job.pdf")).toStdString());
  try {
    print({"nie"});
    FAIL() << "the refused job was reported as printed";
  } catch (const PrinterError& e) {
    EXPECT_EQ(e.text(), "Der Drucker hat den Druckauftrag abgelehnt");
  }
  EXPECT_TRUE(jobs_.empty());
}

TEST_F(PrinterTest, TheDefaultPrinterIsAskedBeforeTheJobAndTheJobsCreationIsChecked) {
  using Printer = printer::PrintSystem::Printer;
  const std::string refused = ansi::fromUtf8(printer::kJobRefused);
  struct Case {
    const char* what;
    // The two flags after the name are whether the printer accepts jobs and whether it is stopped;
    // nullopt means there is no default printer.
    std::optional<Printer> printer;
    // Decides which error a missing default gives: kNoDefaultPrinter if there are other printers,
    // kNoPrinter if there are none.
    bool printers;
    bool takesJobs;
    std::string error;  // empty: printed
    // Tells apart refusals with the same text: a printer that is not ready is found out before the
    // hand-over (0), while a job that is not created fails after it (1).
    std::size_t handedOver;
  } cases[] = {
      {"ready", Printer{"Laser", true, false}, true, true, "", 1},
      {"not accepting jobs", Printer{"Laser", false, false}, true, true, refused, 0},
      {"stopped", Printer{"Laser", true, true}, true, true, refused, 0},
      {"the job is not created", Printer{"Laser", true, false}, true, false, refused, 1},
      {"printers, but no default one", std::nullopt, true, true, ansi::fromUtf8(printer::kNoDefaultPrinter), 0},
      {"no printer at all", std::nullopt, false, true, ansi::fromUtf8(printer::kNoPrinter), 0},
  };
  for (const auto& c : cases) {
    test::StandInPrintSystem system;
    system.printer = c.printer;
    system.printers = c.printers;
    system.takesJobs = c.takesJobs;
    printer::setPrintSystem(&system);
    printer::setDestination(Destination::DefaultPrinter);
    // The recorder appends to jobs_, so without this the jobs of earlier cases would be counted
    // too.
    jobs_.clear();
    std::string error;
    try {
      print({"Bestellschein", "Zeile zwei"});
    } catch (const PrinterError& e) {
      error = e.text();
    }
    printer::setPrintSystem(nullptr);
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(system.submitted.size(), c.handedOver) << c.what;
    EXPECT_EQ(jobs_.size(), c.error.empty() ? 1u : 0u) << c.what << ": only a printed job counts";
    for (const std::string& path : system.submitted) {
      EXPECT_FALSE(QFile::exists(QString::fromStdString(path))) << c.what << ": the document is removed afterwards";
    }
    if (c.handedOver) {
      EXPECT_TRUE(system.texts[0].contains(QStringLiteral("Zeile zwei"))) << c.what;
    }
  }
}

// The pages take the default printer's paper; where the system names none, they stay A4.
TEST_F(PrinterTest, ThePagesAreTheDefaultPrintersPaper) {
  using Paper = printer::PrintSystem::Paper;
  // Sizes are width and height in points. 301 by 400 is no standard format, so it shows that a
  // size is taken over as it is and not moved to the nearest known one.
  const struct {
    std::optional<Paper> paper;
    QSizeF points;
  } cases[] = {
      {std::nullopt, {595, 842}},
      {Paper{"US Letter", 612, 792}, {612, 792}},
      {Paper{"A5", 420, 595}, {420, 595}},
      {Paper{"Eigenes Format", 301, 400}, {301, 400}},
  };
  for (const auto& c : cases) {
    test::StandInPrintSystem system;
    system.paper = c.paper;
    printer::setPrintSystem(&system);
    printer::setDestination(Destination::DefaultPrinter);
    print({"Bestellschein"});
    printer::setPrintSystem(nullptr);
    const std::string what = c.paper ? c.paper->name : "no paper named";
    // Stops the test before the index below if no document, or more than one, was handed over.
    ASSERT_EQ(system.pageSizes.size(), 1u) << what;
    EXPECT_EQ(system.pageSizes[0], c.points) << what;
  }
}

TEST_F(PrinterTest, TheDefaultPrinterOfASystemWithoutPrintersIsMissing) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this system has printers";
  printer::setDestination(Destination::DefaultPrinter);
  try {
    PrintJob job;
    FAIL() << "a job started without a printer";
  } catch (const PrinterError& e) {
    EXPECT_EQ(e.text(), "Kein Drucker installiert");
  }
}

}  // namespace
}  // namespace navilot
