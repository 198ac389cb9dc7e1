// The favourite commands and the speed-dial export of the main window.

#include <QComboBox>

#include "database/texts.h"
#include "favourites/favourite_commands_ui.h"
#include "favourites/texts.h"
#include "platform/ansi.h"
#include "platform/messages_ui.h"
#include "search/t_aol_form.h"

namespace navilot {

void TAOLForm::PersAddButtonClick() {
  if (selectedLine() < 0) {
    messages::information(kChooseProviderFirst);
    return;
  }
  addToFavourites(*forms_.PrivAddForm, selectedRowByResultPosition());
}

void TAOLForm::PersSubButtonClick() {
  if (selectedLine() < 0) {
    messages::information(kSelectProviderToRemove);
    return;
  }
  const int selection = ComboBox2->currentIndex();
  // Taken before the removal, because refilling the box below replaces its entries; with no entry
  // selected the profile name is empty.
  const std::string profile = selection < 0 ? std::string() : ansi::fromQString(ComboBox2->itemText(selection));
  if (!removeFromFavourites(table_, PrivCombo, selectedRowByResultPosition(), profile)) return;
  // The refill blocks the box's signals, so no search starts from it; it must come before
  // FormActivate, which reads the box's selection for its query.
  CopyPrivCombo(*ComboBox2, profile);
  FormActivate();
}

void TAOLForm::PrivClearButtonClick() {
  if (!clearFavourites(*forms_.DelPrivForm, values_)) return;
  CopyPrivCombo(*ComboBox2, kStandardProfile);
  FormActivate();
}

void TAOLForm::DecoderButtonClick() { exportFavourites(table_, values_, forms_.FastKurzwDlgForm, forms_.KurzwDlgForm); }

void TAOLForm::GotoButtonClick() {
  if (selectedLine() < 0) {
    messages::information(kChooseProviderFirst);
    return;
  }
  // Finds the row through the model's row list, whereas the favourite commands above ask the table
  // for the row with that result position.
  exportProvider(table_, values_, forms_.GotoDlgForm, selectedRowByRowList());
}

}  // namespace navilot
