#pragma once

// NVCONFIG.INI beside the program: section "KONFIGURATION" with the AOL client
// directory ("Decoderverzeichnis") and the welcome-page switch ("Splash-Anzeige").

#include <optional>
#include <string>

#include "database/program_values.h"
#include "platform/ui_text.h"

namespace navilot {

inline constexpr const char* kConfigFileName = "NVCONFIG.INI";
inline constexpr const char* kConfigSection = "KONFIGURATION";
inline constexpr const char* kClientDirectoryKey = "Decoderverzeichnis";
inline constexpr const char* kSplashKey = "Splash-Anzeige";

// Reads both settings; whatever is missing (file, section, key) takes its default:
// an empty directory and the switch 1. A file that cannot be read counts as missing.
void ConfigRead(const std::string& path, ProgramValues& values);

// Writes both keys, the directory first, keeping every other line of the file.
// Throws IoError; the file then stays as it was.
void WriteConfig(const std::string& path, const ProgramValues& values);

// Writes NVCONFIG.INI from `values`. When that fails the file stays as it was, and the
// answer is what the user is told: "Kann nicht nach %1 schreiben" with the file's path.
std::optional<UiText> saveConfig(const ProgramValues& values);

}  // namespace navilot
