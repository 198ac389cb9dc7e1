// The provider commands (add, change, delete) and the import of new providers. Each
// runs the search again after it has changed the table, so the result positions that
// lead the next command to its provider are true again.

#include <QComboBox>

#include "database/profile_field.h"
#include "database/t_neue_anb_form.h"
#include "database/texts.h"
#include "editing/entry_core.h"
#include "editing/t_insert_form.h"
#include "editing/texts.h"
#include "platform/ansi.h"
#include "platform/messages.h"
#include "search/t_aol_form.h"

namespace navilot {

void TAOLForm::AddButtonClick() {
  values_.entryMode = kModeNew;
  showModal(*forms_.InsertForm);
  if (values_.outcome == 0) FormActivate();
}

void TAOLForm::EditButtonClick() {
  if (selectedLine() < 0) {
    messages::information(ansi::fromUtf8(kChooseProviderFirst));
    return;
  }
  values_.entryMode = kModeChange;
  showModal(*forms_.InsertForm);
  if (values_.outcome == 0) FormActivate();
}

void TAOLForm::SubButtonClick() {
  if (selectedLine() < 0) {
    messages::information(ansi::fromUtf8(kChooseProviderFirst));
    return;
  }
  if (!messages::confirmation(ansi::fromUtf8(kDeleteQuestion))) return;
  {
    WaitCursor hourglass;
    const int r = selectedRowByResultPosition();
    if (r >= 0) {
      // The profiles lose the member, so their counts (and the ten-member limit) stay true.
      for (const std::string& name : profileNamesOf(table_.field(r, kProfile))) PrivCombo.PrivComboSub(name);
      table_.removeRow(r);
    }
  }
  if (ComboBox1->currentIndex() == kCritFavoriten) {
    // A profile that lost its last member is no longer offered.
    CopyPrivCombo(*ComboBox2, ansi::fromQString(ComboBox2->currentText()));
  }
  FormActivate();
}

void TAOLForm::NeueAnbButtonClick() {
  showModal(*forms_.NeueAnbForm);
  if (values_.outcome == 0 || forms_.NeueAnbForm->changedTable()) FormActivate();
}

}  // namespace navilot
