#include "database/import_command_ui.h"

#include "database/t_neue_anb_form.h"
#include "platform/modal_ui.h"

namespace navilot {

bool importNewProviders(TNeueAnbForm& dialog, const ProgramValues& values) {
  showModal(dialog);
  return values.outcome == 0 || dialog.changedTable();
}

}  // namespace navilot
