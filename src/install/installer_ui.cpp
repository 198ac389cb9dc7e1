#include "install/installer_ui.h"

#include <QtCore/qglobal.h>

#include "install/t_cpy_prg.h"
#include "install/t_end_form.h"
#include "install/t_main.h"
#include "platform/focus_look_ui.h"

// The icons live in a library; nothing else would pull their registration in.
static void initResources() { Q_INIT_RESOURCE(navilot); }

namespace navilot::install {

Installer::Installer() {
  initResources();
  FocusLookStyle::install();
  main_ = std::make_unique<tMain>(values_);
  endForm_ = new tEndForm(main_.get());
  installForm_ = new tInstallForm(values_, main_.get());
  // A window of the options dialog: the modal dialog would cover a window of the start
  // screen, whatever raised it.
  cpyPrg_ = new tCpyPrg(installForm_);
  main_->setForms(endForm_, installForm_);
  installForm_->setProgressWindow(cpyPrg_);
}

Installer::~Installer() = default;

}  // namespace navilot::install
