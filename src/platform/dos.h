#pragma once

// The DOS world of the old programs on a modern desktop. Drive letters map to host
// directories: C: is a per-user directory ($XDG_DATA_HOME/navilot/drive_c, created with
// a WINDOWS directory in it), other letters do not exist unless
// $XDG_CONFIG_HOME/navilot/drives.ini maps them ([drives], e.g. "D=/media/cdrom").
// Paths are Windows-1252 texts; host paths are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace navilot::dos {

// The host directory of a drive letter, or nothing for a drive that does not exist.
std::optional<std::string> driveRoot(char letter);

// Test seam (and the installer's own medium): maps a letter to a host directory; an
// empty text removes the mapping. Takes precedence over drives.ini and the default.
void mapDrive(char letter, const std::string& hostDir);
// Forgets every mapping made with `mapDrive` and every current directory.
void resetDrives();

// The current drive (upper-case letter) and the current directory of a drive, as a DOS
// path without the drive ("\" for the root).
char currentDrive();
void setCurrentDrive(char letter);
std::string currentDirectory(char letter);
void setCurrentDirectory(char letter, const std::string& dosDir);

// Turns a DOS path into a host path: "C:\AOL25i\goto.ini" becomes the host root of C:
// plus "AOL25i/goto.ini", a path without a drive is taken on the current drive, a
// relative path from the drive's current directory. A text that starts with "/" is
// already a host path. Backslashes become separators, and every component that exists
// is matched without regard to case, so the client's GOTO.INI is found as goto.ini.
// Returns nothing when the drive does not exist.
std::optional<std::string> toHostPath(std::string_view dosPath);

// Matches each existing component of a host path without regard to case; components
// that do not exist are kept as they are.
std::string resolveCase(const std::string& hostPath);

}  // namespace navilot::dos
