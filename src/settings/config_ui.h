#pragma once

#include "database/program_values.h"

namespace navilot {

// Writes NVCONFIG.INI from `values`; when that fails, shows why in the error box and
// returns false.
bool saveConfigOrTell(const ProgramValues& values);

}  // namespace navilot
