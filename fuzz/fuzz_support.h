#pragma once

// Helpers of the fuzz targets: a scratch directory per process and whole-file I/O.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace navilot::fuzz {

inline const std::string& scratchDir() {
  static const std::string dir = [] {
    char tmpl[] = "/tmp/navilot-fuzz-XXXXXX";
    const char* made = ::mkdtemp(tmpl);
    if (!made) std::abort();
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

// Stops the run with a crash report when a property does not hold.
inline void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace navilot::fuzz
