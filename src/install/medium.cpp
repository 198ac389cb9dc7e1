#include "install/medium.h"

#include <filesystem>
#include <sys/stat.h>

#include "install/setup_script.h"
#include "platform/dos.h"

namespace navilot::install {
namespace {

// Whether the folder holds the setup script, its name matched without regard to case
// as the script's reader matches it.
bool holdsSetupScript(const std::string& folder) {
  const std::string script = setupScriptPath();
  const std::string name = script.substr(script.rfind('\\') + 1);
  struct stat st {};
  return ::stat(dos::resolveCase(folder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string mediumFolder(const std::string& programDir, std::string_view installedMedium) {
  if (holdsSetupScript(programDir) || installedMedium.empty()) return programDir;
  const std::string installed = programDir + "/" + std::string(installedMedium);
  if (!holdsSetupScript(installed)) return programDir;
  std::error_code error;
  const auto canonical = std::filesystem::canonical(installed, error);
  return error ? installed : canonical.string();
}

}  // namespace navilot::install
