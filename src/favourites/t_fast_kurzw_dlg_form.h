#pragma once

// The quick profile choice of the profile export, for a user whose AOL client
// directory is known already.

#include <QComboBox>
#include <QPushButton>

#include "database/program_values.h"
#include "favourites/dialog_parts.h"
#include "platform/modal.h"

namespace navilot {

class TFastKurzwDlgForm : public Form {
  Q_OBJECT

 public:
  TFastKurzwDlgForm(ProgramValues& values, ProfileComboFiller copyPrivCombo, QWidget* parent = nullptr);

  void FormActivate() override;
  void OKButtonClick();
  void CancelButtonClick();

  QComboBox* ProfileBox;  // "Auswahl des Kurzwahlprofils:"
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void FormCloseCommand() override;

 private:
  ProgramValues& values_;
  ProfileComboFiller copyPrivCombo_;
};

}  // namespace navilot
