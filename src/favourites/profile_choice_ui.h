#pragma once

// How the favourite dialogs get their list of profiles filled.

#include <QComboBox>
#include <functional>
#include <string>

namespace navilot {

// Fills a list with the profile names and selects the item named by the preselect
// text (the main window's `CopyPrivCombo`).
using ProfileComboFiller = std::function<void(QComboBox& target, const std::string& preselect)>;

}  // namespace navilot
