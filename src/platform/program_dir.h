#pragma once

// NAVILOT keeps its files beside its program file. Users copy files in with any letter
// case, so an existing file is found without regard to case; a new one gets the
// upper-case name.

#include <string>
#include <string_view>

namespace navilot::program_dir {

// The directory of the running program file, ending with its separator.
std::string directory();

// Test seam: makes `directory` answer `dir` (a separator is added when missing); an
// empty text goes back to the program file's directory.
void setDirectory(const std::string& dir);

// The host path of the program's file `upperName` (e.g. "AOLLISTE.TXT"): an existing
// file whose name equals it without regard to case, else the directory plus the name.
std::string file(std::string_view upperName);

}  // namespace navilot::program_dir
