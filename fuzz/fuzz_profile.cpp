// The INI layer reads any file, and a key it writes reads back as written while every
// other key keeps its value.

#include "fuzz_support.h"
#include "platform/profile.h"
#include "platform/text_file.h"

using namespace navilot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::writeScratch("NVCONFIG.INI", data, size);
  try {
    IniFile ini(path);
    const std::string other = ini.get("KONFIGURATION", "Splash-Anzeige", "<none>");
    std::string value(reinterpret_cast<const char*>(data), std::min<size_t>(size, 40));
    for (char& c : value) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    ini.set("KONFIGURATION", "Decoderverzeichnis", value);
    ini.save();
    IniFile back(path);
    fuzz::require(back.get("KONFIGURATION", "Decoderverzeichnis", "") == value);
    fuzz::require(back.get("KONFIGURATION", "Splash-Anzeige", "<none>") == other);
  } catch (const IoError&) {
  }
  return 0;
}
