#pragma once

// The printing system as a test wants it: one default printer in a chosen state, with
// a default paper or none, that takes or refuses the job; the text and the first page's
// size of every document handed to it are kept.

#include <QSizeF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer_ui.h"

namespace navilot::test {

struct StandInPrintSystem : printer::PrintSystem {
  std::optional<Printer> printer = Printer{"Laser", true, false};
  bool printers = true;
  bool takesJobs = true;
  std::vector<std::string> submitted;  // the document's path, as handed over
  std::vector<QString> texts;          // its text, read while it was there
  std::optional<Paper> paper;
  std::vector<QSizeF> pageSizes;  // in points

  std::optional<Printer> defaultPrinter() override { return printer; }
  bool anyPrinter() override { return printers; }
  std::optional<Paper> defaultPaper(const std::string& name) override;
  bool submit(const std::string& name, const std::string& pdfPath, const std::string& title) override;
};

}  // namespace navilot::test
