/*
 * Records each submitted PDF's path and its text, extracted by pdftotext before submit returns.
 */
#include "support/stand_in_printer.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace navilot::test {

bool StandInPrintSystem::submit(const std::string& name, const std::string& pdfPath, const std::string&) {
  EXPECT_EQ(name, printer->name) << "the job goes to the default printer";
  submitted.push_back(pdfPath);
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdfPath), QStringLiteral("-")});
  p.waitForFinished();
  // If pdftotext cannot start, this adds an empty string, so texts and submitted keep matching
  // indexes.
  texts.push_back(QString::fromUtf8(p.readAllStandardOutput()));
  return takesJobs;
}

}  // namespace navilot::test
