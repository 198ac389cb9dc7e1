// The information pages reached from the main window.
// They come with the information pages; until then these commands do nothing.

#include "search/t_aol_form.h"

namespace navilot {

void TAOLForm::InfoButtonClick() {}
void TAOLForm::ShowSplash() {}
void TAOLForm::About1Click() {}
void TAOLForm::AOLMainStart() {}

}  // namespace navilot
