/*
 * Prints lines of text one below another, on the default printer or into a PDF file. Constructing
 * a job picks the printer from the shared settings and measures the font; each written line then
 * moves a position down the page, and ending the job passes its lines to the recorder, if one is
 * set. The destination is read at construction, so a later change affects only later jobs, while
 * the recorder is looked up at the end. Refusals surface as `PrinterError`.
 */
#include "platform/printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/ansi.h"

namespace navilot::printer {
namespace {

// Wide enough for a line of about ninety characters at the size below.
constexpr double kMarginMm = 15.0;
constexpr double kFontPoints = 9.0;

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

std::unique_ptr<QPrinter> makePrinter() {
  const Settings& s = settings();
  if (s.destination == Destination::NoPrinter) throw PrinterError(kNoPrinter);
  std::unique_ptr<QPrinter> p;
  if (s.destination == Destination::PdfFile) {
    p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(QString::fromStdString(s.pdfPath));
  } else {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      throw PrinterError(QPrinterInfo::availablePrinterNames().isEmpty() ? kNoPrinter : kNoDefaultPrinter);
    }
    p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }
  p->setDocName(QStringLiteral("Navilot"));
  p->setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
  return p;
}

// Qt warns on the console when a printer refuses to start; the program reports that in
// its error box instead and prints nothing of its own.
bool beginQuietly(QPainter& painter, QPrinter& printer) {
  // The handler is process-wide, so it is swapped only around `begin` and put back at once.
  QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const bool ok = painter.begin(&printer);
  qInstallMessageHandler(previous);
  return ok;
}

}  // namespace

// The base is initialized first, so `text` is converted before it is moved from.
PrinterError::PrinterError(std::string text) : std::runtime_error(ansi::toUtf8(text)), text_(std::move(text)) {}

struct PrintJob::Impl {
  std::unique_ptr<QPrinter> printer;
  // Declared after `printer`, so it is destroyed first: a painter must not outlive its device.
  QPainter painter;
  QRectF area;  // the printable part of the page, in the painter's coordinates
  double lineHeight = 0;
  double ascent = 0;
  double y = 0;
  int pages = 1;
  bool ended = false;
  std::vector<std::string> lines;
};

PrintJob::PrintJob() : impl_(std::make_unique<Impl>()) {
  Impl& j = *impl_;
  j.printer = makePrinter();
  if (!beginQuietly(j.painter, *j.printer)) throw PrinterError(kJobRefused);
  j.painter.setFont(printFont());
  // Measured against the printer, so the heights are in its dots, not the screen's.
  const QFontMetricsF metrics(j.painter.font(), j.printer.get());
  j.lineHeight = metrics.lineSpacing();
  j.ascent = metrics.ascent();
  const QRect paint = j.printer->pageLayout().paintRectPixels(j.printer->resolution());
  j.area = QRectF(0, 0, paint.width(), paint.height());
  j.painter.setClipRect(j.area);
}

PrintJob::~PrintJob() {
  if (impl_ && !impl_->ended && impl_->painter.isActive()) {
    impl_->printer->abort();
    impl_->painter.end();
  }
}

void PrintJob::writeLine(std::string_view line) {
  Impl& j = *impl_;
  // With a height of 100 and lines of 30, the fourth line (90 + 30) starts a new page. `y > 0`
  // keeps a page lower than one line from being left blank.
  if (j.y + j.lineHeight > j.area.height() && j.y > 0) {
    if (!j.printer->newPage()) throw PrinterError(kJobRefused);
    ++j.pages;
    j.y = 0;
  }
  // `drawText` takes the baseline, hence the ascent.
  j.painter.drawText(QPointF(0, j.y + j.ascent), ansi::toQString(line));
  j.y += j.lineHeight;
  j.lines.emplace_back(line);
}

void PrintJob::end() {
  Impl& j = *impl_;
  // Set before anything can throw, so the destructor does not abort a job already ended.
  j.ended = true;
  if (!j.painter.end() || j.printer->printerState() == QPrinter::Error) throw PrinterError(kJobRefused);
  if (settings().recorder) settings().recorder(j.lines);
}

int PrintJob::pageCount() const { return impl_->pages; }

void setDestination(Destination destination, const std::string& pdfPath) {
  settings().destination = destination;
  settings().pdfPath = pdfPath;
}

void setRecorder(std::function<void(const std::vector<std::string>&)> recorder) {
  settings().recorder = std::move(recorder);
}

}  // namespace navilot::printer
