/*
 * Runs the entry form and the deletion for the caller and reports whether either went through.
 */
#include "editing/provider_commands_ui.h"

#include "editing/entry_core.h"
#include "editing/t_insert_form.h"
#include "editing/texts.h"
#include "platform/ansi.h"
#include "platform/messages_ui.h"
#include "platform/modal_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot {

bool enterProvider(TInsertForm& form, ProgramValues& values, std::uint8_t mode) {
  values.entryMode = mode;
  // The mode must be set before this call, because the form reads it when it is activated to
  // choose its heading and contents.
  showModal(form);
  return values.outcome == kit::kConfirmed;
}

bool deleteProvider(ProviderTable& table, int row, const ProfileCountOut& countOut) {
  if (!messages::confirmation(kDeleteQuestion)) return false;
  WaitCursor hourglass;
  for (const std::string& name : removeProvider(table, row)) countOut(name);
  return true;
}

}  // namespace navilot
