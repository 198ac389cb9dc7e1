#pragma once

// The group step: a Program Manager group with one item for each line of the setup
// script's [ICON] section, each starting its file in the target directory.

#include <string>

#include "install/observer.h"
#include "platform/dde.h"

namespace navilot::install {

// `group` is the group field's text; an empty one is replaced by `defaultGroup`, and
// the user is told. False when Program Manager does not make the group.
bool MakeTheGroupFile(std::string& group, const std::string& target, const std::string& defaultGroup,
                      dde::Conversation& client, InstallObserver& observer);

}  // namespace navilot::install
