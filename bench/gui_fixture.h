#pragma once

// A program directory as the program finds it beside itself: the shipped data files,
// the welcome page switched off (so that no dialog waits for an answer), and the
// database of the size being measured.

#include <filesystem>
#include <fstream>
#include <string>

namespace navilot::bench {

// Fills `dir` with the shipped files and `database` as AOLLISTE.TXT (linked, not copied).
inline void makeProgramDirectory(const std::filesystem::path& dir, const std::string& database) {
  namespace fs = std::filesystem;
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(NAVILOT_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name == "AOLLISTE.TXT" || name == "INSTALL.CFG" || !entry.is_regular_file()) continue;
    fs::copy_file(entry.path(), dir / name, fs::copy_options::overwrite_existing);
  }
  fs::remove(dir / "AOLLISTE.TXT");
  fs::create_symlink(fs::absolute(database), dir / "AOLLISTE.TXT");
  std::ofstream(dir / "NVCONFIG.INI", std::ios::binary) << "[KONFIGURATION]\r\nSplash-Anzeige=False\r\n";
}

}  // namespace navilot::bench
