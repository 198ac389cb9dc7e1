#pragma once

// The DOS world of the old programs on a modern desktop. Drive letters map to host
// directories: C: is a per-user directory ($XDG_DATA_HOME/navilot/drive_c, created with
// a WINDOWS directory in it), other letters do not exist unless
// $XDG_CONFIG_HOME/navilot/drives.ini maps them ([drives], e.g. "D=/media/cdrom").
// Paths are Windows-1252 texts; host paths are UTF-8.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// relative path from the drive's current directory; "." and ".." are resolved as by
// `absolutePath`, so the result never leaves the host directory of its drive. A text
// that starts with "/" is already a host path. Backslashes become separators, and every
// component that exists is matched without regard to case, so the client's GOTO.INI is
// found as goto.ini. Returns nothing for an empty text or a drive that does not exist.
std::optional<std::string> toHostPath(std::string_view dosPath);

// Matches each existing component of a host path without regard to case (the letters
// of the code page, as `ansi::sameFileName`); components that do not exist are kept as
// they are.
std::string resolveCase(const std::string& hostPath);

// ---- The installer's DOS world (dos_files.cpp, dos_system.cpp) ----
//
// Paths below are DOS paths: with or without a drive, absolute or relative to the
// drive's current directory, "\" or "/" as separators; "." and ".." are resolved and
// never climb above the drive's root.

// A DOS path made absolute: the drive letter and the directory part from its root.
struct DosPath {
  char drive = 'C';
  std::string path = "\\";  // "\" for the root, else "\DIR\SUB" (no trailing "\")
  std::string text() const { return std::string{drive, ':'}.append(path); }
};
// Nothing for an empty text or a drive that does not exist.
std::optional<DosPath> absolutePath(std::string_view dosPath);
// The host path of a DOS path (existing components matched without regard to case).
std::optional<std::string> hostPathOf(std::string_view dosPath);

// The current directory with its drive, "C:\" or "C:\WINDOWS".
std::string currentPath();
// Makes a directory current; with a drive in the path that drive becomes current too.
// False (nothing changed) when the directory does not exist.
bool changeDirectory(std::string_view dosPath);
// Makes one directory; false when it exists already (as a file or directory), its
// parent does not exist or cannot be written.
bool makeDirectory(std::string_view dosPath);

// Free bytes of a drive by number (0 the current drive, 1 A:, 2 B:, ...); -1 for a
// drive that does not exist.
std::int64_t diskFree(int driveNumber);
// Test seam: every existing drive reports this figure; nothing goes back to the host's.
void setFreeSpace(std::optional<std::int64_t> bytes);

// File attributes as DOS knew them. Read-only is "no write bit at all" on the host and
// is enforced for every user, root included; archive, hidden and system have no host
// meaning and are neither reported nor kept.
enum Attribute : int {
  kReadOnly = 0x01,
  kHidden = 0x02,
  kSystem = 0x04,
  kVolumeId = 0x08,
  kDirectory = 0x10,
  kArchive = 0x20,
  kAnyFile = 0x3F,
};
std::optional<int> fileAttributes(std::string_view dosPath);
bool setFileAttributes(std::string_view dosPath, int attributes);
// Whether a search for exactly this name finds an entry; directories are found only
// when `attributes` holds kDirectory. A path that ends in a separator finds nothing.
bool findFile(std::string_view dosPath, int attributes);
// Deletes a file; false for a directory, a missing or a read-only file.
bool deleteFile(std::string_view dosPath);

// A host file that exists and has no write bit.
bool isWriteProtected(const std::string& hostPath);
// The permission bits for a new file named `name`: the old system ran programs by their
// extension, so names ending in .EXE, .COM or .BAT get execute bits where read bits are.
unsigned programFileMode(std::string_view name, unsigned mode);

// The Windows directory, "C:\WINDOWS".
std::string windowsDirectory();

// The installer sees itself as A:\INSTALL.EXE, whatever its host file is called, and
// starts on its medium: A: maps to `hostDir`, A: is current, with its root.
inline constexpr char kMediumDrive = 'A';
std::string ownProgramPath();
void startOnMedium(const std::string& hostDir);

// The system sounds, by the old MessageBeep types.
enum class Sound { Default, Asterisk, Exclamation, Hand, Question };
void messageBeep(Sound sound);
// How a sound is played: the desktop's beep, which the program's windows hand in, since
// the desktop has no sound per message type. Until then sounds are silent.
void setSoundOutput(std::function<void()> beep);
// Test seam: with a recorder set, sounds are recorded instead of played.
void setSoundRecorder(std::function<void(Sound)> recorder);

// The words of a DOS command line, split at blanks. A word in double quotes keeps its
// blanks (long file names are written so), a doubled quote in it standing for one.
std::vector<std::string> commandLineWords(std::string_view commandLine);
// The command line of a program path: quoted when the path holds a blank or a quote.
std::string commandLineOf(std::string_view programPath);

// Starts a program by its DOS command line (program path, then arguments after a
// blank) without a shell and without waiting; does nothing when the program does not
// exist. True when the program was started.
bool startProgram(std::string_view dosCommandLine);
// Test seam: with a starter set, it gets the host path and the arguments instead.
void setProgramStarter(std::function<void(const std::string& hostPath, const std::vector<std::string>& args)> starter);

}  // namespace navilot::dos
