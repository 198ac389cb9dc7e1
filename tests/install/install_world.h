/*
 * Redirects the drives, free space, sounds, program starts and XDG directories seen by the
 * installer, all of which are process-wide, for as long as one InstallWorld lives. The constructor
 * creates the folders before pointing anything at them, and the destructor takes the hooks out
 * again. Tests name files relative to the temporary folder and read back what was recorded.
 */
#pragma once

// The installer's world in a temporary folder: A: (the medium) and C: map to folders of
// it, the XDG directories point into it, and sounds and started programs are recorded.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/dos.h"
#include "platform/text_file.h"
#include "support/scoped_env.h"

namespace navilot::install::test {

class InstallWorld {
 public:
  InstallWorld() {
    EXPECT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString();
    // Parents come first, since mkdir creates one level at a time.
    for (const char* d : {"/a", "/c", "/c/WINDOWS", "/xdg-data", "/xdg-config"}) ::mkdir((root_ + d).c_str(), 0755);
    dataHome_.emplace("XDG_DATA_HOME", root_ + "/xdg-data");
    configHome_.emplace("XDG_CONFIG_HOME", root_ + "/xdg-config");
    dos::resetDrives();
    dos::mapDrive('C', root_ + "/c");
    dos::startOnMedium(root_ + "/a");
    // 2^40 bytes, so the result does not depend on the real disk.
    dos::setFreeSpace(std::int64_t{1} << 40);
    dos::setSoundRecorder([this](dos::Sound s) { sounds_.push_back(s); });
    dos::setProgramStarter(
        [this](const std::string& host, const std::vector<std::string>&) { started_.push_back(host); });
  }
  ~InstallWorld() {
    dos::resetDrives();
    dos::setFreeSpace(std::nullopt);
    dos::setSoundRecorder(nullptr);
    dos::setProgramStarter(nullptr);
  }
  // The callbacks hold this object's address, so a copy would leave them recording into the
  // original.
  InstallWorld(const InstallWorld&) = delete;
  InstallWorld& operator=(const InstallWorld&) = delete;

  const std::string& root() const { return root_; }
  // Host path of a file below the temporary folder ("a/INSTALL.CFG", "c/WINDOWS/X").
  std::string host(const std::string& rel) const { return root_ + "/" + rel; }
  // The parent folder must exist already. Binary mode keeps the bytes, and thus the line ends, as
  // given.
  void write(const std::string& rel, const std::string& bytes) const {
    std::ofstream(host(rel), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string read(const std::string& rel) const { return readWholeFile(host(rel)); }
  // True for folders as well as files.
  bool exists(const std::string& rel) const {
    struct stat st {};
    return ::stat(host(rel).c_str(), &st) == 0;
  }
  void mkdir(const std::string& rel) const { ::mkdir(host(rel).c_str(), 0755); }

  std::vector<dos::Sound>& sounds() { return sounds_; }
  std::vector<std::string>& started() { return started_; }

 private:
  QTemporaryDir dir_;
  std::string root_;
  std::optional<navilot::test::ScopedEnv> dataHome_, configHome_;
  std::vector<dos::Sound> sounds_;
  std::vector<std::string> started_;
};

}  // namespace navilot::install::test
