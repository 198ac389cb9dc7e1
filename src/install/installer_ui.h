#pragma once

// The installer's windows, created in their order: start screen, cancel confirmation,
// options dialog, progress window. The start screen owns the others.

#include <memory>

#include "install/t_install_form.h"

namespace navilot::install {

class tMain;
class tEndForm;
class tCpyPrg;

class Installer {
 public:
  Installer();
  ~Installer();

  tMain& Main() { return *main_; }
  tEndForm& EndForm() { return *endForm_; }
  tInstallForm& InstallForm() { return *installForm_; }
  tCpyPrg& CpyPrg() { return *cpyPrg_; }
  InstallerValues& values() { return values_; }

 private:
  InstallerValues values_;
  std::unique_ptr<tMain> main_;
  tEndForm* endForm_ = nullptr;
  tInstallForm* installForm_ = nullptr;
  tCpyPrg* cpyPrg_ = nullptr;
};

}  // namespace navilot::install
