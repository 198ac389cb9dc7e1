#include "favourites/t_fast_kurzw_dlg_form.h"

#include <QVBoxLayout>

#include "favourites/profile_list.h"

namespace navilot {

TFastKurzwDlgForm::TFastKurzwDlgForm(ProgramValues& values, ProfileComboFiller copyPrivCombo, QWidget* parent)
    : Form(parent),
      ProfileBox(dialog_parts::profileList(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Abbruch"), this)),
      values_(values),
      copyPrivCombo_(std::move(copyPrivCombo)) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("FastKurzwDlgForm"));
  dialog_parts::layOutProfileChoice(*this, QStringLiteral("Auswahl des Kurzwahlprofils:"), ProfileBox, OKButton,
                                    CancelButton);
  setCancelButton(CancelButton);

  connect(OKButton, &QPushButton::clicked, this, &TFastKurzwDlgForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TFastKurzwDlgForm::CancelButtonClick);
}

void TFastKurzwDlgForm::FormActivate() {
  copyPrivCombo_(*ProfileBox, kStandardProfile);
  ProfileBox->setFocus();
}

void TFastKurzwDlgForm::OKButtonClick() {
  values_.exportProfile = dialog_parts::selectedProfile(*ProfileBox);
  values_.outcome = 0;
  closeForm();
}

void TFastKurzwDlgForm::CancelButtonClick() {
  values_.outcome = 1;
  closeForm();
}

void TFastKurzwDlgForm::FormCloseCommand() { values_.outcome = 1; }

}  // namespace navilot
