/*
 * Builds the printed request for advertising material as a fixed sequence of 30 lines, with the
 * publisher's address above and the sender's below. Blank lines are real entries, so adding or
 * dropping one shifts everything after it.
 */
#include "info/request_lines.h"

#include "info/publisher.h"
#include "platform/ansi.h"
#include "platform/code_page.h"

namespace navilot {
namespace {

const std::string kIndent(10, ' ');

// The indent goes in before the cut, so its ten blanks count towards the length.
std::string indented(const std::string& text) { return cut255(kIndent + text); }

void addEmpty(std::vector<std::string>& lines, int count) {
  lines.insert(lines.end(), static_cast<std::size_t>(count), "");
}

}  // namespace

std::vector<std::string> requestLines(const RequestAddress& sender) {
  std::vector<std::string> lines;
  lines.reserve(kRequestLineCount);
  addEmpty(lines, 4);
  lines.push_back(indented("B e s t e l l s c h e i n"));
  addEmpty(lines, 5);
  lines.push_back(indented("An"));
  // The publisher's texts are UTF-8 and need converting; the sender's fields below are used as
  // they come, so they must already be Windows-1252.
  lines.push_back(indented(ansi::fromUtf8(publisher::kName)));
  lines.push_back(indented(ansi::fromUtf8(publisher::kStreet)));
  addEmpty(lines, 1);
  lines.push_back(indented(ansi::fromUtf8(publisher::kTown)));
  addEmpty(lines, 5);
  lines.push_back(
      indented(ansi::fromUtf8("Ich interessiere mich für eine Werbefläche auf der Begrüßungsseite von Navilot.")));
  addEmpty(lines, 2);
  lines.push_back(indented("Bitte senden Sie weitergehende Informationen an folgende Adresse:"));
  addEmpty(lines, 1);
  lines.push_back(indented(sender.name + ", " + sender.vorname));
  lines.push_back(indented(sender.strasse));
  addEmpty(lines, 1);
  lines.push_back(indented(sender.plz + " " + sender.ort));
  addEmpty(lines, 1);
  return lines;
}

}  // namespace navilot
