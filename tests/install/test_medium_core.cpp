#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "install/medium.h"

namespace navilot::install {
namespace {

// The installer's own folder bin/ and the installed medium share/navilot/medium, each
// with or without a setup script.
TEST(MediumFolder, TheOwnFolderWithItsScriptElseTheInstalledMediumWithIts) {
  struct Case {
    const char* besideProgram;  // the script's name in bin/, "" for none
    const char* inInstalled;    // the same in share/navilot/medium/
    const char* expected;       // "bin" or "medium"
  } cases[] = {
      {"INSTALL.CFG", "", "bin"},             // a medium copied anywhere, the build's
      {"INSTALL.CFG", "INSTALL.CFG", "bin"},  // the installer's own folder comes first
      {"", "INSTALL.CFG", "medium"},          // the installed installer
      {"", "install.cfg", "medium"},          // found without regard to case
      {"", "", "bin"},                        // no script anywhere: as before, its own folder
  };
  for (const auto& c : cases) {
    QTemporaryDir root;
    const std::string bin = root.path().toStdString() + "/bin";
    const std::string medium = root.path().toStdString() + "/share/navilot/medium";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(medium);
    if (*c.besideProgram) std::ofstream(bin + "/" + c.besideProgram) << "[FILES]\n";
    if (*c.inInstalled) std::ofstream(medium + "/" + c.inInstalled) << "[FILES]\n";
    const std::string expected = std::string(c.expected) == "bin" ? bin : medium;
    EXPECT_EQ(mediumFolder(bin, "../share/navilot/medium"), expected) << c.besideProgram << " " << c.inInstalled;
  }
}

TEST(MediumFolder, AFolderOfTheScriptsNameIsNoScript) {
  QTemporaryDir root;
  const std::string bin = root.path().toStdString() + "/bin";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(root.path().toStdString() + "/medium/INSTALL.CFG");
  EXPECT_EQ(mediumFolder(bin, "../medium"), bin);
}

}  // namespace
}  // namespace navilot::install
