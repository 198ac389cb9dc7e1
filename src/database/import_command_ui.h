#pragma once

// "&Neue Anbieter einlesen" as the main window runs it.

#include "database/program_values.h"

namespace navilot {

class TNeueAnbForm;

// The import dialog; true when the table changed, also by an import that failed
// midway, so that the window searches again.
bool importNewProviders(TNeueAnbForm& dialog, const ProgramValues& values);

}  // namespace navilot
