/*
 * Maps drive letters to host directories and turns DOS paths into host paths. `toHostPath` makes
 * the path absolute, finds the drive's root with `driveRoot`, converts the text to UTF-8 with
 * forward slashes and lets `resolveCase` pick the spelling found on disk. Mappings, current
 * directories and the current drive are process-wide state, keyed by upper-case letters, and
 * `resetDrives` puts all three back to their start.
 */
#include "platform/dos.h"

#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <sys/stat.h>
#include <vector>

#include "platform/ansi.h"
#include "platform/profile.h"

namespace navilot::dos {
namespace {

std::map<char, std::string>& mapped() {
  static std::map<char, std::string> m;
  return m;
}

// A drive without an entry is at its root; see `currentDirectory`.
std::map<char, std::string>& currentDirs() {
  static std::map<char, std::string> m;
  return m;
}

char& current() {
  static char c = 'C';
  return c;
}

char upperLetter(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// A variable that is set but empty counts as unset.
std::string xdgDir(const char* var, const char* fallback) {
  if (const char* v = std::getenv(var); v && *v) return v;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/" + fallback;
}

bool isDirectory(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Tries each prefix in turn, so parents come first: "/a/b" makes "/a", then "/a/b". Prefixes that
// exist already just make mkdir fail, which is why its result is not looked at. The test for i > 0
// skips the empty prefix before a leading slash.
void makeDirs(const std::string& path) {
  std::string partial;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || (path[i] == '/' && i > 0)) {
      partial = path.substr(0, i);
      ::mkdir(partial.c_str(), 0755);
    }
  }
}

// Drive roots are kept without a final slash because the DOS path appended to them brings its own.
// "/" itself stays.
std::string withoutTrailingSlash(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

}  // namespace

std::optional<std::string> driveRoot(char letter) {
  letter = upperLetter(letter);
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  // The order of the look-ups sets the precedence: a mapping made by `mapDrive`, then drives.ini,
  // then the built-in directory for C.
  if (auto it = mapped().find(letter); it != mapped().end()) return it->second;
  const std::string ini = xdgDir("XDG_CONFIG_HOME", ".config") + "/navilot/drives.ini";
  std::string fromIni;
  try {
    fromIni = readProfileString(ini, "drives", std::string(1, letter), "");
  } catch (const std::exception&) {
    // An unreadable drive map is treated like a missing one: the defaults apply.
  }
  if (!fromIni.empty()) return withoutTrailingSlash(fromIni);
  if (letter == 'C') {
    std::string root = xdgDir("XDG_DATA_HOME", ".local/share") + "/navilot/drive_c";
    // Tests the inner directory rather than the root, so a missing WINDOWS is made again even when
    // drive_c exists.
    if (!isDirectory(root + "/WINDOWS")) makeDirs(root + "/WINDOWS");
    return root;
  }
  return std::nullopt;
}

void mapDrive(char letter, const std::string& hostDir) {
  letter = upperLetter(letter);
  if (hostDir.empty()) {
    mapped().erase(letter);
  } else {
    mapped()[letter] = withoutTrailingSlash(hostDir);
  }
}

void resetDrives() {
  mapped().clear();
  currentDirs().clear();
  current() = 'C';
}

char currentDrive() { return current(); }
void setCurrentDrive(char letter) { current() = upperLetter(letter); }

std::string currentDirectory(char letter) {
  auto it = currentDirs().find(upperLetter(letter));
  return it == currentDirs().end() ? std::string("\\") : it->second;
}

// Stores the text as given; whether the directory exists is not checked here.
void setCurrentDirectory(char letter, const std::string& dosDir) { currentDirs()[upperLetter(letter)] = dosDir; }

std::string resolveCase(const std::string& hostPath) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= hostPath.size()) {
    std::size_t slash = hostPath.find('/', start);
    if (slash == std::string::npos) slash = hostPath.size();
    parts.push_back(hostPath.substr(start, slash - start));
    start = slash + 1;
  }
  std::string out = hostPath.starts_with('/') ? "/" : "";
  // Turns false at the first component not found; everything after it is copied as written, with
  // no more directory scans.
  bool exists = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part.empty()) continue;
    std::string chosen = part;
    if (exists && part != "." && part != "..") {
      std::string dir = out.empty() ? "." : out;
      struct stat st {};
      // The exact spelling is tried first, so it wins over a neighbour differing only in case, and
      // the directory is listed only when it fails. `out` is empty or ends in a slash here, so the
      // part can be appended directly.
      if (::stat((out + part).c_str(), &st) != 0) {
        exists = false;
        if (DIR* d = ::opendir(dir.c_str())) {
          while (dirent* e = ::readdir(d)) {
            if (ansi::sameFileName(e->d_name, part)) {
              chosen = e->d_name;
              exists = true;
              break;
            }
          }
          ::closedir(d);
        }
      }
    }
    out += chosen;
    if (i + 1 < parts.size()) out += '/';
  }
  return out;
}

std::optional<std::string> toHostPath(std::string_view dosPath) {
  // A host path has no drive, so it bypasses `absolutePath` and any "." or ".." in it is left for
  // the host to resolve.
  if (dosPath.starts_with('/')) {
    std::string path = ansi::toUtf8(dosPath);
    for (char& c : path) {
      if (c == '\\') c = '/';
    }
    return resolveCase(path);
  }
  // The installer's rule for "." and "..": a path never climbs above its drive's root,
  // so nothing typed reaches a host directory outside the one the drive stands for.
  auto abs = absolutePath(dosPath);
  if (!abs) return std::nullopt;
  auto root = driveRoot(abs->drive);
  if (!root) return std::nullopt;
  std::string path = ansi::toUtf8(abs->path);
  // Replacing after the conversion is sound because every byte of a multi-byte UTF-8 character is
  // 0x80 or above, so none can be mistaken for a backslash.
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  // With D mapped to /media/cdrom, D:\SETUP\A.TXT becomes /media/cdrom/SETUP/A.TXT before case
  // matching. If the root is "/", the doubled slash vanishes, as `resolveCase` skips empty
  // components.
  return resolveCase(*root + path);
}

}  // namespace navilot::dos
