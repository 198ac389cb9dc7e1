#pragma once

// Where the installer finds its medium, the folder drive A: stands for.

#include <string>
#include <string_view>

namespace navilot::install {

// A medium copied anywhere holds the installer beside its setup script, so the
// installer's own folder `programDir` is its medium when the script lies there. An
// installed installer lies apart from the medium that was installed with it, at
// `installedMedium` relative to its folder: that folder is the medium when the script
// lies there and not beside the installer. Otherwise the installer's own folder, which
// then has no script to read, as for a medium without one.
std::string mediumFolder(const std::string& programDir, std::string_view installedMedium);

}  // namespace navilot::install
