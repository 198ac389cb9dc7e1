#pragma once

// The options dialog: what to install where, and the installation pass itself
// (target directory, copy step, group step, follow-on setup).

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <string>

#include "install/observer.h"
#include "platform/dde.h"
#include "platform/modal_ui.h"

namespace navilot::install {

class tCpyPrg;

// The installer's program-wide values.
struct InstallerValues {
  std::string installSubdir;     // SOURCEDIR of the setup script, or "KALMO"
  std::string defaultGroupName;  // [GROUP] of the setup script, or "Neue Gruppe"
};

class tInstallForm : public Form {
  Q_OBJECT

 public:
  tInstallForm(InstallerValues& values, QWidget* parent = nullptr);
  void setProgressWindow(tCpyPrg* window) { cpyPrg_ = window; }

  void FormCreate();
  void FormActivate() override;
  void CheckBox2Click();
  void CheckBox3Click();
  void StartButtonClick();
  void BackButtonClick();

  // 1 once an installation pass has completed; read by the start screen.
  unsigned char done = 0;

  QLabel* Picture;
  QLabel* Heading;
  QCheckBox* CheckBox2;
  QLabel* SourceCaption;
  QLabel* Label2;
  QLabel* TargetCaption;
  QLineEdit* Edit1;
  QCheckBox* CheckBox3;
  QLineEdit* Edit2;
  QPushButton* StartButton;
  QPushButton* BackButton;
  dde::Conversation DdeClient{dde::kProgramManagerService};

 private:
  void buildLayout();
  std::string text(const QLineEdit* edit) const;
  void setText(QLineEdit* edit, const std::string& text);
  // The group step with the group field's text; the field shows the name it used.
  void makeGroup(InstallObserver& observer);
  // Runs a button's handler as the boundary that shows file and conversion errors.
  void runHandler(void (tInstallForm::*handler)());

  InstallerValues& values_;
  tCpyPrg* cpyPrg_ = nullptr;
  unsigned char installSwitch_ = 1;
  unsigned char groupSwitch_ = 1;
};

}  // namespace navilot::install
