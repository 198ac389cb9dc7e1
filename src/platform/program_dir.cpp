/*
 * Finds files by scanning one directory, which is the override while that is non-empty and
 * otherwise the executable's own, worked out once and cached.
 */
#include "platform/program_dir.h"

#include <dirent.h>
#include <unistd.h>

#include <climits>

#include "platform/ansi.h"

namespace navilot::program_dir {
namespace {

std::string& overridden() {
  static std::string dir;
  return dir;
}

std::string executableDirectory() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  // readlink writes no terminating NUL, so the length has to come from n.
  std::string path(buf, static_cast<std::size_t>(n));
  // Cutting after the last slash keeps it: "/opt/x/prog" gives "/opt/x/".
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

std::string directory() {
  if (!overridden().empty()) return overridden();
  static const std::string dir = executableDirectory();
  return dir;
}

void setDirectory(const std::string& dir) {
  overridden() = dir;
  if (!dir.empty() && dir.back() != '/') overridden() += '/';
}

std::string file(std::string_view upperName) {
  const std::string dir = directory();
  const std::string wanted(upperName);
  std::string found;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (ansi::sameFileName(e->d_name, wanted)) {
        found = e->d_name;
        // An exact match ends the scan; without one, the last match in directory order wins.
        if (found == wanted) break;
      }
    }
    ::closedir(d);
  }
  return dir + (found.empty() ? wanted : found);
}

}  // namespace navilot::program_dir
