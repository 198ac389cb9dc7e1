/*
 * Lets the user pick one profile and hands the choice back through the shared program values.
 * Activation fills the list; OK stores the chosen text and closes as confirmed. Cancel closes
 * without touching `exportProfile`.
 */
#include "favourites/t_fast_kurzw_dlg_form.h"

#include "favourites/profile_list.h"

namespace navilot {

TFastKurzwDlgForm::TFastKurzwDlgForm(ProgramValues& values, ProfileComboFiller copyPrivCombo, QWidget* parent)
    : OutcomeForm(values.outcome, CloseBox::Cancels, parent),
      ProfileBox(kit::choiceList(this)),
      OKButton(kit::dialogButton(kit::DialogButton::Ok, this)),
      CancelButton(kit::dialogButton(kit::DialogButton::Cancel, this)),
      values_(values),
      copyPrivCombo_(std::move(copyPrivCombo)) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("FastKurzwDlgForm"));
  kit::layOutChoice(*this, QStringLiteral("Auswahl des Kurzwahlprofils:"), ProfileBox, OKButton, CancelButton);
  setCancelButton(CancelButton);

  connect(OKButton, &QPushButton::clicked, this, &TFastKurzwDlgForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TFastKurzwDlgForm::CancelButtonClick);
}

void TFastKurzwDlgForm::FormActivate() {
  // Filled here, not in the constructor, so the list is fetched anew whenever the form is
  // activated.
  copyPrivCombo_(*ProfileBox, kStandardProfile);
  ProfileBox->setFocus();
}

void TFastKurzwDlgForm::OKButtonClick() {
  // Stored before closing, so the choice is in place by the time the dialog ends as confirmed.
  values_.exportProfile = kit::chosenText(*ProfileBox);
  closeConfirmed();
}

void TFastKurzwDlgForm::CancelButtonClick() { closeCancelled(); }

}  // namespace navilot
