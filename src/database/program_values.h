#pragma once

// The program-wide values of NAVILOT, owned by the main window and handed by reference
// to the windows that read or change them.

#include <cstdint>
#include <string>

namespace navilot {

struct ProgramValues {
  std::string clientDirectory;    // AOL client directory, as typed
  std::uint8_t splashSwitch = 1;  // 1: show the welcome page at start
  std::uint8_t busy = 0;          // 1 while a search runs
  std::uint8_t entryMode = 1;     // 1: new provider, 0: change the selected one
  std::string exportProfile;      // profile of the last confirmed export dialog
  std::uint8_t outcome = 0;       // dialog outcome: 0 confirmed, 1 cancelled or declined
  // Set when reading the database at start failed after the file was opened, or when
  // the file held lines but no header: saving would replace the whole file with the
  // rows read so far, so it is refused.
  bool databaseIncomplete = false;
};

}  // namespace navilot
