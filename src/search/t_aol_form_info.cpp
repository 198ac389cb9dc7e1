// The information pages reached from the main window.

#include "info/t_about_box.h"
#include "info/t_info_form.h"
#include "info/t_splash_form.h"
#include "platform/modal_ui.h"
#include "search/t_aol_form.h"

namespace navilot {

void TAOLForm::InfoButtonClick() {
  if (forms_.InfoForm) showModal(*forms_.InfoForm);
}

void TAOLForm::ShowSplash() {
  if (forms_.SplashForm) showModal(*forms_.SplashForm);
}

void TAOLForm::About1Click() {
  if (forms_.AboutBox) showModal(*forms_.AboutBox);
}

void TAOLForm::AOLMainStart() {
  // Any value but 1 skips the splash window here; ConfigRead sets 1 when the stored entry is TRUE
  // in any letter case, or when the entry is absent.
  if (values_.splashSwitch == 1) ShowSplash();
}

}  // namespace navilot
