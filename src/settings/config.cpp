/*
 * Loads and stores two settings, the client directory and the splash switch, in an INI file.
 * Reading falls back to defaults on a standard exception, while writing lets errors through to
 * saveConfig, which turns an IoError into a returned message and reports success as an empty
 * optional.
 */
#include "settings/config.h"

#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/program_dir.h"
#include "platform/text_file.h"
#include "platform/profile.h"
#include "settings/texts.h"

namespace navilot {

void ConfigRead(const std::string& path, ProgramValues& values) {
  std::string directory;
  std::string splash = "TRUE";
  try {
    IniFile ini(path);
    directory = ini.get(kConfigSection, kClientDirectoryKey, "");
    splash = ini.get(kConfigSection, kSplashKey, "TRUE");
  } catch (const std::exception&) {
    // The old profile functions answered the defaults for a file they could not read.
  }
  values.clientDirectory = cut255(directory);
  // Letter case is ignored, so the "True" written below reads back as 1; any other text, such as
  // "1" or "yes", gives 0.
  values.splashSwitch = upCaseAscii(splash) == "TRUE" ? 1 : 0;
}

void WriteConfig(const std::string& path, const ProgramValues& values) {
  IniFile ini(path);
  ini.set(kConfigSection, kClientDirectoryKey, values.clientDirectory);
  ini.set(kConfigSection, kSplashKey, values.splashSwitch == 1 ? "True" : "False");
  ini.save();
}

}  // namespace navilot

namespace navilot {

std::optional<UiText> saveConfig(const ProgramValues& values) {
  const std::string path = program_dir::file(kConfigFileName);
  try {
    WriteConfig(path, values);
    return std::nullopt;
  } catch (const IoError&) {
    return kCannotWrite.with(ansi::fromUtf8(path));
  }
}

}  // namespace navilot
