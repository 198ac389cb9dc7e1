#pragma once

#include <string>

#include "install/observer.h"

namespace navilot::install {

// Makes sure the target directory (an upper-case DOS path with its drive) exists and
// can be entered, asking when a one-level directory exists already. The current drive
// and directory are as before afterwards.
bool BuildPath(const std::string& target, InstallObserver& observer);

}  // namespace navilot::install
