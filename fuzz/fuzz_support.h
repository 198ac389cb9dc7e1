#pragma once

// Helpers of the fuzz targets: a scratch directory per process and whole-file I/O.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace navilot::fuzz {

inline const std::string& scratchDir() {
  static const std::string dir = [] {
    // In memory where there is such a place: the writers flush every file they put in
    // place, and a disk would make that the whole cost of a run.
    struct stat st {};
    std::string tmpl = ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
    tmpl += "/navilot-fuzz-XXXXXX";
    const char* made = ::mkdtemp(tmpl.data());
    if (!made) std::abort();
    // Removed at exit by a copy of its own: the static text is gone by then.
    static const std::string* removed = new std::string(made);
    std::atexit([] { std::filesystem::remove_all(*removed); });
    return std::string(made) + "/";
  }();
  return dir;
}

inline std::string writeScratch(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = scratchDir() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The names in a directory, "." and ".." left out, sorted.
inline std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> out;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") out.push_back(name);
    }
    ::closedir(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Stops the run with a crash report when a property does not hold.
inline void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace navilot::fuzz
