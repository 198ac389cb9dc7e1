#pragma once

// The quick profile choice of the profile export, for a user whose AOL client
// directory is known already.

#include <QComboBox>
#include <QPushButton>

#include "database/program_values.h"
#include "favourites/profile_choice_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot {

class TFastKurzwDlgForm : public kit::OutcomeForm {
  Q_OBJECT

 public:
  TFastKurzwDlgForm(ProgramValues& values, ProfileComboFiller copyPrivCombo, QWidget* parent = nullptr);

  void FormActivate() override;
  void OKButtonClick();
  void CancelButtonClick();

  QComboBox* ProfileBox;  // "Auswahl des Kurzwahlprofils:"
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  ProgramValues& values_;
  ProfileComboFiller copyPrivCombo_;
};

}  // namespace navilot
