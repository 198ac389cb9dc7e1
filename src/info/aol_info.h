#pragma once

// AOLINFO.TXT, the texts about America Online that come with the program. A line that
// starts with "[" is a section heading; the section's title is the heading without its
// first and last character, and its text runs up to the next heading or the end of the
// file. Lines before the first heading belong to no section.

#include <string>
#include <string_view>
#include <vector>

namespace navilot::aolinfo {

inline constexpr const char* kInfoFileName = "AOLINFO.TXT";
// One section's text passes through this file beside the information file on its way
// into the viewer's pane; it is deleted right after.
inline constexpr const char* kTempFileName = "QXTEMP.TXT";
// The viewer has rows for this many sections; later ones cannot be reached.
inline constexpr int kMaxSections = 7;

bool isHeading(std::string_view line);
std::string sectionTitle(std::string_view heading);

// The titles of the file's first seven sections, in file order. Throws IoError.
std::vector<std::string> readTitles(const std::string& infoPath);

// Writes the text of section n (from 1) into `tempPath`, created anew. At least one
// line is written: when the file ends right after the n-th heading, or has fewer than
// n headings, that is the empty line read at its end. Throws IoError.
void copySection(const std::string& infoPath, int n, const std::string& tempPath);

// Section n's text taken through `tempPath` as the viewer loads it: copied there, read
// back line by line, and the temporary file deleted again, also when reading it back
// failed.
// Throws IoError.
std::vector<std::string> loadSection(const std::string& infoPath, int n, const std::string& tempPath);

}  // namespace navilot::aolinfo
