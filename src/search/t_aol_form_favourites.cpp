// The favourite commands and the speed-dial export of the main window.

#include <QComboBox>

#include "database/profile_field.h"
#include "database/texts.h"
#include "favourites/speed_dial.h"
#include "favourites/t_del_priv_form.h"
#include "favourites/t_fast_kurzw_dlg_form.h"
#include "favourites/t_goto_dlg_form.h"
#include "favourites/t_kurzw_dlg_form.h"
#include "favourites/t_priv_add_form.h"
#include "favourites/texts.h"
#include "platform/ansi.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "search/t_aol_form.h"

namespace navilot {
namespace {

void inform(const char* utf8) { messages::information(ansi::fromUtf8(utf8)); }

std::uint8_t outcomeOf(bool written) { return written ? 1 : 0; }

// Writes goto.ini with the places of `rows` and says how that went.
bool exportSpeedDial(const std::string& clientDirectory, const ProviderTable& table, const std::vector<int>& rows,
                     const char* notCreated, const char* exported) {
  const bool written = writeSpeedDial(clientDirectory, table, rows);
  inform(written ? exported : notCreated);
  return written;
}

}  // namespace

void TAOLForm::PersAddButtonClick() {
  if (selectedLine() < 0) {
    inform(kChooseProviderFirst);
    return;
  }
  forms_.PrivAddForm->setProviderRow(selectedRowByResultPosition());
  showModal(*forms_.PrivAddForm);
}

void TAOLForm::PersSubButtonClick() {
  if (selectedLine() < 0) {
    inform(kSelectProviderToRemove);
    return;
  }
  if (!messages::confirmation(ansi::fromUtf8(kConfirmRemoval))) return;
  const int selection = ComboBox2->currentIndex();
  const std::string profile = selection < 0 ? std::string() : ansi::fromQString(ComboBox2->itemText(selection));
  const int row = selectedRowByResultPosition();
  if (row >= 0) {
    const std::string& field = table_.field(row, kProfile);
    const std::string shorter = removeProfileName(field, profile);
    // Only a name that really left the field is counted out, so the count stays true.
    if (shorter != field) {
      table_.setField(row, kProfile, shorter);
      PrivCombo.PrivComboSub(profile);
    }
  }
  CopyPrivCombo(*ComboBox2, profile);
  FormActivate();
}

void TAOLForm::PrivClearButtonClick() {
  showModal(*forms_.DelPrivForm);
  if (values_.outcome != 0) return;
  CopyPrivCombo(*ComboBox2, kStandardProfile);
  FormActivate();
}

bool TAOLForm::MakeKurzwVerz(const std::string& profile) {
  return exportSpeedDial(values_.clientDirectory, table_, profileExportRows(table_, profile), kProfileFileNotCreated,
                         kProfileExported);
}

bool TAOLForm::MakeGotoVerz() {
  return exportSpeedDial(values_.clientDirectory, table_, providerExportRows(table_, selectedRowByRowList()),
                         kProviderFileNotCreated, kProviderExported);
}


void TAOLForm::DecoderButtonClick() {
  try {
    values_.outcome = 0;
    if (!values_.clientDirectory.empty()) {
      showModal(*forms_.FastKurzwDlgForm);
      if (values_.outcome == 0) values_.outcome = outcomeOf(MakeKurzwVerz(values_.exportProfile));
    }
    while (values_.outcome != 1) {
      showModal(*forms_.KurzwDlgForm);
      if (values_.outcome == 0) values_.outcome = outcomeOf(MakeKurzwVerz(values_.exportProfile));
    }
  } catch (const IoError& e) {
    // Writing failed after the file was begun; the previous goto.ini is still in place.
    messages::fileError(e);
  }
}

void TAOLForm::GotoButtonClick() {
  if (selectedLine() < 0) {
    inform(kChooseProviderFirst);
    return;
  }
  // A provider without name or keyword would leave an empty speed-dial list behind,
  // reported as a success; such rows are kept in the table, so say why instead.
  const int row = selectedRowByRowList();
  if (row >= 0 && row < table_.rowCount()) {
    const bool noName = table_.field(row, kName).empty();
    if (noName || table_.field(row, kKeywords).empty()) {
      inform(noName ? kNoName : kNoKeyword);
      return;
    }
  }
  try {
    values_.outcome = 0;
    if (!values_.clientDirectory.empty()) values_.outcome = outcomeOf(MakeGotoVerz());
    while (values_.outcome != 1) {
      showModal(*forms_.GotoDlgForm);
      if (values_.outcome == 0) values_.outcome = outcomeOf(MakeGotoVerz());
    }
  } catch (const IoError& e) {
    messages::fileError(e);
  }
}

}  // namespace navilot
