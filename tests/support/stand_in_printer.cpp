/*
 * Runs pdftotext and pdfinfo on a submitted PDF before returning, so a test can check its content
 * even after the file is gone.
 */
#include "support/stand_in_printer.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

namespace navilot::test {

bool StandInPrintSystem::submit(const std::string& name, const std::string& pdfPath, const std::string&) {
  EXPECT_EQ(name, printer->name) << "the job goes to the default printer";
  submitted.push_back(pdfPath);
  QProcess p;
  // The "-" sends the text to standard output instead of a file.
  p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdfPath), QStringLiteral("-")});
  p.waitForFinished();
  texts.push_back(QString::fromUtf8(p.readAllStandardOutput()));
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdfPath)});
  info.waitForFinished();
  static const QRegularExpression size(QStringLiteral(R"re(Page size:\s+([\d.]+) x ([\d.]+) pts)re"));
  const QRegularExpressionMatch m = size.match(QString::fromUtf8(info.readAllStandardOutput()));
  // "Page size: 612 x 792 pts" gives 612 by 792; without a match an invalid size keeps the three
  // lists index-aligned.
  pageSizes.push_back(m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF());
  // A refused job has been recorded too.
  return takesJobs;
}

std::optional<printer::PrintSystem::Paper> StandInPrintSystem::defaultPaper(const std::string& name) {
  // Needs printer to be set.
  EXPECT_EQ(name, printer->name) << "the paper is the default printer's";
  return paper;
}

}  // namespace navilot::test
