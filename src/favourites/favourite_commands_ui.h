#pragma once

// The favourite commands and the speed-dial export, as the main window runs them. Each
// gets the data and the dialogs it needs by reference; the window checks the selection
// before and runs the search again after a command that changed the profiles.

#include <string>

#include "database/program_values.h"
#include "database/provider_table.h"
#include "favourites/profile_list.h"
#include "platform/lazy_form.h"

namespace navilot {

class TDelPrivForm;
class TFastKurzwDlgForm;
class TGotoDlgForm;
class TKurzwDlgForm;
class TPrivAddForm;

// Adds the provider in `row` to a profile chosen in the dialog.
void addToFavourites(TPrivAddForm& dialog, int row);

// Asks, then takes the provider in `row` (-1: none) out of `profile`. False when the
// user said no.
bool removeFromFavourites(ProviderTable& table, ProfileList& profiles, int row, const std::string& profile);

// Lets the user clear a whole profile; true when the dialog cleared one.
bool clearFavourites(TDelPrivForm& dialog, const ProgramValues& values);

// Writes a profile chosen by the user into the AOL client's speed-dial file: through
// the short dialog while the client directory is known, then through the dialog that
// asks for the directory too, until a file was written or the user gave up.
void exportFavourites(const ProviderTable& table, ProgramValues& values, LazyForm<TFastKurzwDlgForm>& shortDialog,
                      LazyForm<TKurzwDlgForm>& dialog);

// Writes the provider in `row` into the speed-dial file, asking for the client
// directory until a file was written or the user gave up. A provider without name or
// keyword is refused with the reason.
void exportProvider(const ProviderTable& table, ProgramValues& values, LazyForm<TGotoDlgForm>& dialog, int row);

// Write goto.ini from `profile` or from the provider in `row` and say how it went;
// true when it was written.
bool MakeKurzwVerz(const ProviderTable& table, const ProgramValues& values, const std::string& profile);
bool MakeGotoVerz(const ProviderTable& table, const ProgramValues& values, int row);

}  // namespace navilot
