/*
 * Shows the import dialog modally and, once it has closed, combines its outcome with the dialog's
 * own change flag.
 */
#include "database/import_command_ui.h"

#include "database/t_neue_anb_form.h"
#include "platform/modal_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot {

bool importNewProviders(TNeueAnbForm& dialog, const ProgramValues& values) {
  showModal(dialog);
  return values.outcome == kit::kConfirmed || dialog.changedTable();
}

}  // namespace navilot
