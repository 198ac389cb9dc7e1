// The provider commands (add, change, delete) and the import of new providers. Each
// runs the search again after it has changed the table, so the result positions that
// lead the next command to its provider are true again.

#include <QComboBox>

#include "database/import_command_ui.h"
#include "database/texts.h"
#include "editing/entry_core.h"
#include "editing/provider_commands_ui.h"
#include "platform/ansi.h"
#include "platform/messages_ui.h"
#include "search/t_aol_form.h"

namespace navilot {

void TAOLForm::AddButtonClick() {
  if (enterProvider(*forms_.InsertForm, values_, kModeNew)) FormActivate();
}

void TAOLForm::EditButtonClick() {
  if (selectedLine() < 0) {
    messages::information(kChooseProviderFirst);
    return;
  }
  if (enterProvider(*forms_.InsertForm, values_, kModeChange)) FormActivate();
}

void TAOLForm::SubButtonClick() {
  if (selectedLine() < 0) {
    messages::information(kChooseProviderFirst);
    return;
  }
  const auto countOut = [this](const std::string& profile) { PrivCombo.PrivComboSub(profile); };
  if (!deleteProvider(table_, selectedRowByResultPosition(), countOut)) return;
  if (ComboBox1->currentIndex() == kCritFavoriten) {
    // A profile that lost its last member is no longer offered.
    CopyPrivCombo(*ComboBox2, ansi::fromQString(ComboBox2->currentText()));
  }
  FormActivate();
}

void TAOLForm::NeueAnbButtonClick() {
  if (importNewProviders(*forms_.NeueAnbForm, values_)) FormActivate();
}

}  // namespace navilot
