#pragma once

// The provider commands (add, change, delete) as the main window runs them. Each gets
// the data and the form it needs by reference and says whether it changed the table;
// the window then runs the search again, so the result positions that lead the next
// command to its provider are true again.

#include <cstdint>
#include <functional>
#include <string>

#include "database/program_values.h"
#include "database/provider_table.h"

namespace navilot {

class TInsertForm;

// The entry form for a new provider (kModeNew) or for the selected one (kModeChange);
// true when it stored the provider.
bool enterProvider(TInsertForm& form, ProgramValues& values, std::uint8_t mode);

// Counts a deleted provider out of one profile it was listed under.
using ProfileCountOut = std::function<void(const std::string& profile)>;

// Asks, then deletes the provider in `row` (-1: none) and counts it out of each of its
// profiles. False when the user said no.
bool deleteProvider(ProviderTable& table, int row, const ProfileCountOut& countOut);

}  // namespace navilot
