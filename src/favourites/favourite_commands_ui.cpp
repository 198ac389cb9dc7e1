/*
 * Runs the favourite commands by showing their dialogs and passing the choices on to the profile
 * and speed-dial functions. Both export commands are retry loops steered by `values.outcome`: the
 * dialogs report their answer in it, and the result of a write then overwrites it. So kCancelled
 * ends a loop whether the user gave up or the file was written, and kConfirmed after a write means
 * another round.
 */
#include "favourites/favourite_commands_ui.h"

#include "favourites/speed_dial.h"
#include "favourites/t_del_priv_form.h"
#include "favourites/t_fast_kurzw_dlg_form.h"
#include "favourites/t_goto_dlg_form.h"
#include "favourites/t_kurzw_dlg_form.h"
#include "favourites/t_priv_add_form.h"
#include "favourites/texts.h"
#include "platform/messages_ui.h"
#include "platform/modal_ui.h"
#include "platform/text_file.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {

// A written file ends the export's retry loop as a cancelled dialog does; a file that
// could not be made asks for the dialog again.
std::uint8_t outcomeOf(bool written) { return written ? kit::kCancelled : kit::kConfirmed; }

// Writes goto.ini with the places of `rows` and says how that went.
bool exportSpeedDial(const std::string& clientDirectory, const ProviderTable& table, const std::vector<int>& rows,
                     const UiText& notCreated, const UiText& exported) {
  // False covers only a file that could not be created; a later write error is thrown past both
  // messages to the caller.
  const bool written = writeSpeedDial(clientDirectory, table, rows);
  messages::information(written ? exported : notCreated);
  return written;
}

}  // namespace

void addToFavourites(TPrivAddForm& dialog, int row) {
  dialog.setProviderRow(row);
  showModal(dialog);
}

bool removeFromFavourites(ProviderTable& table, ProfileList& profiles, int row, const std::string& profile) {
  if (!messages::confirmation(kConfirmRemoval)) return false;
  removeProfileMember(table, profiles, row, profile);
  return true;
}

bool clearFavourites(TDelPrivForm& dialog, const ProgramValues& values) {
  showModal(dialog);
  // `values` is const here, yet its outcome changes during showModal: the dialog writes its answer
  // through its own reference to that field.
  return values.outcome == kit::kConfirmed;
}

bool MakeKurzwVerz(const ProviderTable& table, const ProgramValues& values, const std::string& profile) {
  return exportSpeedDial(values.clientDirectory, table, profileExportRows(table, profile), kProfileFileNotCreated,
                         kProfileExported);
}

bool MakeGotoVerz(const ProviderTable& table, const ProgramValues& values, int row) {
  return exportSpeedDial(values.clientDirectory, table, providerExportRows(table, row), kProviderFileNotCreated,
                         kProviderExported);
}

void exportFavourites(const ProviderTable& table, ProgramValues& values, LazyForm<TFastKurzwDlgForm>& shortDialog,
                      LazyForm<TKurzwDlgForm>& dialog) {
  // A failed write after the file was begun shows its error; the previous goto.ini is
  // still in place.
  messages::runOrShowError([&] {
    // Starting as confirmed lets the loop below run when no client directory is known; a
    // kCancelled left over from an earlier dialog would skip it.
    values.outcome = kit::kConfirmed;
    if (!values.clientDirectory.empty()) {
      showModal(*shortDialog);
      if (values.outcome == kit::kConfirmed)
        values.outcome = outcomeOf(MakeKurzwVerz(table, values, values.exportProfile));
    }
    // Also entered after a failed first write: outcomeOf(false) is kConfirmed, so the full dialog
    // follows the short one. A successful write or a cancelled short dialog skips it.
    while (values.outcome != kit::kCancelled) {
      showModal(*dialog);
      if (values.outcome == kit::kConfirmed)
        values.outcome = outcomeOf(MakeKurzwVerz(table, values, values.exportProfile));
    }
  });
}

void exportProvider(const ProviderTable& table, ProgramValues& values, LazyForm<TGotoDlgForm>& dialog, int row) {
  if (const auto refusal = providerExportRefusal(table, row)) {
    messages::information(*refusal);
    return;
  }
  messages::runOrShowError([&] {
    values.outcome = kit::kConfirmed;
    // With a known directory the first try needs no dialog; only a failure opens it.
    if (!values.clientDirectory.empty()) values.outcome = outcomeOf(MakeGotoVerz(table, values, row));
    while (values.outcome != kit::kCancelled) {
      showModal(*dialog);
      if (values.outcome == kit::kConfirmed) values.outcome = outcomeOf(MakeGotoVerz(table, values, row));
    }
  });
}

}  // namespace navilot
