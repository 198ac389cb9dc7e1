#pragma once

// The printer as the program uses it: a print job written like a text file. The job
// starts on the default printer, every line written becomes one printed line in a
// fixed-pitch font from the top of the page on, and ending the job ejects the page.
// What goes wrong comes as a PrinterError carrying the text the error box shows.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texts.h"

namespace navilot::printer {

class PrinterError : public std::runtime_error {
 public:
  // `text` without a closing full stop.
  explicit PrinterError(const UiText& text);
  // The text in Windows-1252.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class PrintJob {
 public:
  // Starts the job. Throws PrinterError.
  PrintJob();
  // A job destroyed without `end` (a line that failed) is abandoned: the printer is
  // asked to cancel it.
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // One printed line (Windows-1252). A line wider than the page is cut at its edge; a
  // line below the last one that fits starts a new page.
  void writeLine(std::string_view line);
  // Ends the job and ejects the page. Throws PrinterError.
  void end();

  int pageCount() const;

  struct Impl;  // the printer layer's own

 private:
  std::unique_ptr<Impl> impl_;
};

// The printing system behind the default printer: the system's own (CUPS) unless a
// test sets a stand-in, so that tests never need a printer.
class PrintSystem {
 public:
  struct Printer {
    std::string name;
    bool acceptingJobs = true;  // a queue can be set to refuse new jobs
    bool stopped = false;       // a stopped printer would keep the job without printing it
  };
  struct Paper {
    std::string name;
    int widthPoints = 0;
    int lengthPoints = 0;
  };
  virtual ~PrintSystem() = default;
  // The default printer, or nothing when none is set.
  virtual std::optional<Printer> defaultPrinter() = 0;
  // Whether any printer is set up at all.
  virtual bool anyPrinter() = 0;
  // The paper `printer` prints on unless told otherwise; nothing where the system does
  // not say, and the pages keep their own size.
  virtual std::optional<Paper> defaultPaper(const std::string& printer);
  // Hands the finished pages, a PDF file, to `printer` as one job. False when the
  // printing system did not create the job.
  virtual bool submit(const std::string& printer, const std::string& pdfPath, const std::string& title) = 0;
};
// nullptr: the system's own again.
void setPrintSystem(PrintSystem* system);

// Test seam: where jobs go. By default to the system's default printer; tests print
// into a PDF file (each job replaces it) or stand for a system without any printer.
enum class Destination { DefaultPrinter, PdfFile, NoPrinter };
void setDestination(Destination destination, const std::string& pdfPath = {});

// Test seam: gets the lines of every job that ended successfully.
void setRecorder(std::function<void(const std::vector<std::string>& lines)> recorder);

}  // namespace navilot::printer
