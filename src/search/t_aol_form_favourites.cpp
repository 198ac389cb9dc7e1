// The favourite commands and the speed-dial export of the main window.
// They come with the favourites dialogs; until then the commands do nothing.

#include "search/t_aol_form.h"

namespace navilot {

void TAOLForm::PersAddButtonClick() {}
void TAOLForm::PersSubButtonClick() {}
void TAOLForm::PrivClearButtonClick() {}
void TAOLForm::DecoderButtonClick() {}
void TAOLForm::GotoButtonClick() {}

}  // namespace navilot
