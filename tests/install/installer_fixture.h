#pragma once

// The whole installer in a temporary world: the medium on A:, the hard disk on C:, the
// XDG directories of the menu, a scripted user, and the windows created as the program
// creates them.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "install/install_world.h"
#include "install/installer_ui.h"
#include "install/t_cpy_prg.h"
#include "install/t_end_form.h"
#include "install/t_install_form.h"
#include "install/t_main.h"
#include "platform/ansi.h"
#include "platform/dde.h"
#include "support/scripted_ui.h"

namespace navilot::install::test {

using navilot::test::cp;
using navilot::test::crlf;

// A setup script with two files and one item, as the description's example.
inline std::vector<std::string> exampleScript() {
  return {"[INSTALL]",
          "SOURCEDIR=NAVLOT10",
          "[GROUP]",
          "Navilot",
          "[SIZE]",
          "1200",
          "[FILES]",
          "NAVILOT.EXE",
          "AOLLISTE.TXT",
          "[ENTRIES]",
          "1",
          "[ICON]",
          "Navilot, NAVILOT.EXE, 0"};
}

class InstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dde::setRecorder([this](const std::string& t) { commands_.push_back(t); });
  }
  void TearDown() override {
    installer_.reset();
    dde::setRecorder(nullptr);
  }

  void script(const std::vector<std::string>& lines) { world_.write("a/INSTALL.CFG", crlf(lines)); }
  void medium(const std::string& name, const std::string& bytes) { world_.write("a/" + name, bytes); }
  // Creates the windows as the program does, after the script is in place.
  Installer& start() {
    installer_ = std::make_unique<Installer>();
    installer_->Main().show();
    return *installer_;
  }
  tMain& main() { return installer_->Main(); }
  tInstallForm& form() { return installer_->InstallForm(); }

  // "&Start", then `handler` in the options dialog.
  void startPass(std::function<void(tInstallForm&)> handler) {
    ui_.onModal<tInstallForm>(std::move(handler));
    main().OkButton->click();
  }
  // "&Start" and "&Installation beginnen", optionally with another target.
  void install(const std::string& target = "") {
    startPass([target](tInstallForm& f) {
      if (!target.empty()) f.Edit1->setText(QString::fromStdString(target));
      f.StartButton->click();
    });
  }
  // The start screen's state: "Ready", "Done", or what else it shows.
  std::string state() {
    const bool ok = main().OkButton->isVisible(), cancel = main().CancelButton->isVisible();
    const std::string caption = main().CancelButton->text().toStdString();
    if (ok && cancel && caption == "&Beenden") return "Ready";
    if (!ok && cancel && caption == "&Ende") return "Done";
    return "ok=" + std::to_string(ok) + " cancel=" + std::to_string(cancel) + " " + caption;
  }

  InstallWorld world_;
  navilot::test::ScriptedUi ui_;
  std::unique_ptr<Installer> installer_;
  std::vector<std::string> commands_;
};

}  // namespace navilot::install::test
