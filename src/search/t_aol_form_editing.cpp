// The provider commands (add, change, delete) and the import of new providers.
// They come with the entry form and the import dialog; until then they do nothing.

#include "search/t_aol_form.h"

namespace navilot {

void TAOLForm::AddButtonClick() {}
void TAOLForm::SubButtonClick() {}
void TAOLForm::EditButtonClick() {}
void TAOLForm::NeueAnbButtonClick() {}

}  // namespace navilot
