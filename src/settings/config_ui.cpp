/*
 * Joins saveConfig, which only returns its failure text, to the error box; callers get a bool.
 */
#include "settings/config_ui.h"

#include "platform/messages_ui.h"
#include "settings/config.h"

namespace navilot {

bool saveConfigOrTell(const ProgramValues& values) {
  const auto failure = saveConfig(values);
  if (failure) messages::error(*failure);
  return !failure;
}

}  // namespace navilot
