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
  ProfileBox->setMinimumWidth(160);

  auto* row = new QHBoxLayout;
  row->addWidget(dialog_parts::labelFor(this, QStringLiteral("Auswahl des Kurzwahlprofils:"), ProfileBox));
  row->addWidget(ProfileBox, 1);

  OKButton->setDefault(true);
  setCancelButton(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addSpacing(8);
  layout->addLayout(dialog_parts::buttonRow({OKButton, CancelButton}));
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKButton, &QPushButton::clicked, this, &TFastKurzwDlgForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TFastKurzwDlgForm::CancelButtonClick);
}

void TFastKurzwDlgForm::FormActivate() {
  copyPrivCombo_(*ProfileBox, kStandardProfile);
  ProfileBox->setFocus();
}

void TFastKurzwDlgForm::OKButtonClick() {
  values_.exportProfile = ProfileBox->currentIndex() < 0 ? std::string() : ansi::fromQString(ProfileBox->currentText());
  values_.outcome = 0;
  closeForm();
}

void TFastKurzwDlgForm::CancelButtonClick() {
  values_.outcome = 1;
  closeForm();
}

void TFastKurzwDlgForm::FormCloseCommand() { values_.outcome = 1; }

}  // namespace navilot
