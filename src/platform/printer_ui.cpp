#include "platform/printer_ui.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <cstdlib>
#include <cups/cups.h>
#include <cups/ppd.h>
#include <dlfcn.h>
#include <unistd.h>

#include "platform/ansi.h"

namespace navilot::printer {
namespace {

// Wide enough for a line of about ninety characters at the size below.
constexpr double kMarginMm = 15.0;
constexpr double kFontPoints = 9.0;
// The pages' resolution in dots per inch, as Qt's print support gives a PDF printer at
// high resolution.
constexpr int kResolution = 1200;
// The job's title in the printer queue.
constexpr const char* kDocumentName = "Navilot";

struct Settings {
  Destination destination = Destination::DefaultPrinter;
  std::string pdfPath;
  std::function<void(const std::vector<std::string>&)> recorder;
};

Settings& settings() {
  static Settings s;
  return s;
}

QFont printFont() {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSizeF(kFontPoints);
  return f;
}

// CUPS, loaded when the program first asks for a printer, as Qt's own print support
// loads it. Linked into the program, it and the twenty libraries it needs in turn
// (encryption, Kerberos, service discovery) were loaded and relocated at every start,
// for a command most sessions never use. Without it there is no printer.
class CupsLibrary {
 public:
  static const CupsLibrary* get() {
    static const CupsLibrary library;
    return library.loaded_ ? &library : nullptr;
  }
  bool hasDescriptions() const { return descriptions_; }

  decltype(&cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&cupsGetOption) getOption = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&cupsGetDests2) getDests2 = nullptr;
  decltype(&cupsPrintFile) printFile = nullptr;
  // The printer's description (PPD), for its default paper; null where this CUPS has
  // no descriptions any more.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  decltype(&cupsGetPPD) getPPD = nullptr;
  decltype(&ppdOpenFile) openPPD = nullptr;
  decltype(&ppdMarkDefaults) markDefaults = nullptr;
  decltype(&cupsMarkOptions) markOptions = nullptr;
  decltype(&ppdFindMarkedChoice) findMarkedChoice = nullptr;
  decltype(&ppdPageSize) pageSize = nullptr;
  decltype(&ppdClose) closePPD = nullptr;
#pragma GCC diagnostic pop

 private:
  static constexpr const char* kSoname = "libcups.so.2";

  // Kept open for the rest of the process, as a linked library would be.
  CupsLibrary() {
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    loaded_ = handle && resolve(handle, "cupsGetNamedDest", getNamedDest) &&
              resolve(handle, "cupsGetOption", getOption) && resolve(handle, "cupsFreeDests", freeDests) &&
              resolve(handle, "cupsGetDests2", getDests2) && resolve(handle, "cupsPrintFile", printFile);
    descriptions_ = loaded_ && resolve(handle, "cupsGetPPD", getPPD) && resolve(handle, "ppdOpenFile", openPPD) &&
                    resolve(handle, "ppdMarkDefaults", markDefaults) &&
                    resolve(handle, "cupsMarkOptions", markOptions) &&
                    resolve(handle, "ppdFindMarkedChoice", findMarkedChoice) &&
                    resolve(handle, "ppdPageSize", pageSize) && resolve(handle, "ppdClose", closePPD);
  }
  template <typename Function>
  static bool resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
  }

  bool loaded_ = false;
  bool descriptions_ = false;
};

// The system's printers, through CUPS. Qt hands its jobs to CUPS without saying whether
// CUPS took them, so the program hands the pages over itself and asks the printer first.
class CupsPrintSystem : public PrintSystem {
 public:
  std::optional<Printer> defaultPrinter() override {
    const CupsLibrary* cups = CupsLibrary::get();
    cups_dest_t* dest = cups ? cups->getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr) : nullptr;
    if (!dest) return std::nullopt;
    Printer p;
    p.name = dest->name;
    const char* accepting = cups->getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cups->getOption("printer-state", dest->num_options, dest->options);
    p.acceptingJobs = !accepting || std::string_view(accepting) != "false";
    p.stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
    cups->freeDests(1, dest);
    return p;
  }
  bool anyPrinter() override {
    const CupsLibrary* cups = CupsLibrary::get();
    if (!cups) return false;
    cups_dest_t* dests = nullptr;
    const int count = cups->getDests2(CUPS_HTTP_DEFAULT, &dests);
    cups->freeDests(count, dests);
    return count > 0;
  }
  bool submit(const std::string& printer, const std::string& pdfPath, const std::string& title) override {
    const CupsLibrary* cups = CupsLibrary::get();
    return cups && cups->printFile(printer.c_str(), pdfPath.c_str(), title.c_str(), 0, nullptr) > 0;
  }

 private:
  // The paper the printer's description (PPD) marks as its default, with the options
  // set for the printer on top, as Qt's print support finds it; nothing for a printer
  // without a description.
  std::optional<Paper> defaultPaper(const std::string& printer) override {
    const CupsLibrary* cups = CupsLibrary::get();
    if (!cups || !cups->hasDescriptions()) return std::nullopt;
    cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
    if (!dest) return std::nullopt;
    std::optional<Paper> paper;
    const char* description = cups->getPPD(dest->name);
    if (ppd_file_t* ppd = description ? cups->openPPD(description) : nullptr) {
      cups->markDefaults(ppd);
      cups->markOptions(ppd, dest->num_options, dest->options);
      const ppd_choice_t* choice = cups->findMarkedChoice(ppd, "PageSize");
      const ppd_size_t* size = choice ? cups->pageSize(ppd, choice->choice) : nullptr;
      if (size) paper = Paper{choice->text, qRound(size->width), qRound(size->length)};
      cups->closePPD(ppd);
    }
    if (description) ::unlink(description);
    cups->freeDests(1, dest);
    return paper;
  }
};

PrintSystem*& standIn() {
  static PrintSystem* system = nullptr;
  return system;
}

PrintSystem& printSystem() {
  static CupsPrintSystem cups;
  return standIn() ? *standIn() : cups;
}

// The pages go into a PDF file: for the default printer, the document handed to it.
// Qt GUI's PDF writer makes the same file as a PDF printer of Qt's print support, whose
// library would otherwise be loaded and relocated at every start.
std::unique_ptr<QPdfWriter> pdfPrinter(const QString& path) {
  auto p = std::make_unique<QPdfWriter>(path);
  p->setResolution(kResolution);
  return p;
}

// Qt warns on the console when a printer refuses to start; the program reports that in
// its error box instead and prints nothing of its own.
bool beginQuietly(QPainter& painter, QPdfWriter& printer) {
  QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const bool ok = painter.begin(&printer);
  qInstallMessageHandler(previous);
  return ok;
}

}  // namespace

std::optional<PrintSystem::Paper> PrintSystem::defaultPaper(const std::string&) { return std::nullopt; }

PrinterError::PrinterError(const UiText& text)
    : std::runtime_error(ansi::toUtf8(ansi::fromUtf8(text))), text_(ansi::fromUtf8(text)) {}

struct PrintJob::Impl {
  std::unique_ptr<QPdfWriter> printer;
  // For the default printer: the pages until they are handed to it, and its name.
  std::unique_ptr<QTemporaryFile> document;
  std::string printerName;
  QPainter painter;
  QRectF area;  // the printable part of the page, in the painter's coordinates
  double lineHeight = 0;
  double ascent = 0;
  double y = 0;
  int pages = 1;
  bool ended = false;
  std::vector<std::string> lines;
};

namespace {

// The default printer is asked before the job: one that refuses jobs or is stopped would
// take nothing or print nothing, and the user is told now.
void openForDefaultPrinter(PrintJob::Impl& j) {
  PrintSystem& system = printSystem();
  const auto printer = system.defaultPrinter();
  if (!printer) throw PrinterError(system.anyPrinter() ? kNoDefaultPrinter : kNoPrinter);
  if (!printer->acceptingJobs || printer->stopped) throw PrinterError(kJobRefused);
  j.document = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/navilot-XXXXXX.pdf"));
  if (!j.document->open()) throw PrinterError(kJobRefused);
  j.document->close();
  j.printerName = printer->name;
  j.printer = pdfPrinter(j.document->fileName());
  if (const auto paper = system.defaultPaper(printer->name)) {
    j.printer->setPageSize(QPageSize(QSize(paper->widthPoints, paper->lengthPoints),
                                     QString::fromStdString(paper->name), QPageSize::ExactMatch));
  }
}

void openPrinter(PrintJob::Impl& j) {
  const Settings& s = settings();
  if (s.destination == Destination::NoPrinter) throw PrinterError(kNoPrinter);
  if (s.destination == Destination::PdfFile) {
    j.printer = pdfPrinter(QString::fromStdString(s.pdfPath));
  } else {
    openForDefaultPrinter(j);
  }
  j.printer->setTitle(QString::fromLatin1(kDocumentName));
  j.printer->setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

}  // namespace

PrintJob::PrintJob() : impl_(std::make_unique<Impl>()) {
  Impl& j = *impl_;
  openPrinter(j);
  if (!beginQuietly(j.painter, *j.printer)) throw PrinterError(kJobRefused);
  j.painter.setFont(printFont());
  const QFontMetricsF metrics(j.painter.font(), j.printer.get());
  j.lineHeight = metrics.lineSpacing();
  j.ascent = metrics.ascent();
  const QRect paint = j.printer->pageLayout().paintRectPixels(j.printer->resolution());
  j.area = QRectF(0, 0, paint.width(), paint.height());
  j.painter.setClipRect(j.area);
}

PrintJob::~PrintJob() {
  // The pages written so far are closed and never handed to the printer.
  if (impl_ && !impl_->ended && impl_->painter.isActive()) impl_->painter.end();
}

void PrintJob::writeLine(std::string_view line) {
  Impl& j = *impl_;
  if (j.y + j.lineHeight > j.area.height() && j.y > 0) {
    if (!j.printer->newPage()) throw PrinterError(kJobRefused);
    ++j.pages;
    j.y = 0;
  }
  j.painter.drawText(QPointF(0, j.y + j.ascent), ansi::toQString(line));
  j.y += j.lineHeight;
  j.lines.emplace_back(line);
}

void PrintJob::end() {
  Impl& j = *impl_;
  j.ended = true;
  if (!j.painter.end()) throw PrinterError(kJobRefused);
  if (j.document && !printSystem().submit(j.printerName, j.document->fileName().toStdString(), kDocumentName)) {
    throw PrinterError(kJobRefused);
  }
  if (settings().recorder) settings().recorder(j.lines);
}

int PrintJob::pageCount() const { return impl_->pages; }

void setDestination(Destination destination, const std::string& pdfPath) {
  settings().destination = destination;
  settings().pdfPath = pdfPath;
}

void setPrintSystem(PrintSystem* system) { standIn() = system; }

void setRecorder(std::function<void(const std::vector<std::string>&)> recorder) {
  settings().recorder = std::move(recorder);
}

}  // namespace navilot::printer
