#pragma once

// The profile export with the AOL client directory: asked for when no directory is
// known yet or goto.ini could not be created in the one given.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "database/program_values.h"
#include "favourites/profile_choice_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot {

class TKurzwDlgForm : public kit::OutcomeForm {
  Q_OBJECT

 public:
  TKurzwDlgForm(ProgramValues& values, ProfileComboFiller copyPrivCombo, QWidget* parent = nullptr);

  void FormActivate() override;
  void OKButtonClick();
  void CancelButtonClick();
  void HelpButtonClick();

  QComboBox* ProfileBox;     // "Profil privater Favoriten:"
  QLineEdit* DirectoryEdit;  // "Verzeichnis des AOL-Clients:"
  QPushButton* OKButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

 private:
  ProgramValues& values_;
  ProfileComboFiller copyPrivCombo_;
};

}  // namespace navilot
