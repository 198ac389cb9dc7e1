/*
 * Lets the user clear one favourite profile: the list is filled on activation, OK asks once more,
 * and the profile's name is then taken out of the provider rows before its list entry is cleared.
 * The answer is left in `values.outcome`, where the caller reads it after the dialog has closed.
 */
#include "favourites/t_del_priv_form.h"

#include "database/profile_field.h"
#include "favourites/texts.h"
#include "platform/messages_ui.h"

namespace navilot {

TDelPrivForm::TDelPrivForm(ProviderTable& table, ProfileList& profiles, ProgramValues& values,
                           ProfileComboFiller copyPrivCombo, QWidget* parent)
    : OutcomeForm(values.outcome, CloseBox::Cancels, parent),
      ProfileBox(kit::choiceList(this)),
      OKButton(kit::dialogButton(kit::DialogButton::Ok, this)),
      CancelButton(kit::dialogButton(kit::DialogButton::Cancel, this)),
      table_(table),
      profiles_(profiles),
      values_(values),
      copyPrivCombo_(std::move(copyPrivCombo)) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("DelPrivForm"));
  kit::layOutChoice(*this, QStringLiteral("Auswahl des zu löschenden Profils:"), ProfileBox, OKButton, CancelButton);
  setCancelButton(CancelButton);

  connect(OKButton, &QPushButton::clicked, this, &TDelPrivForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TDelPrivForm::CancelButtonClick);
}

void TDelPrivForm::FormActivate() {
  // Filled anew on activation, since other commands can add or remove profiles between two uses.
  copyPrivCombo_(*ProfileBox, kStandardProfile);
  ProfileBox->setFocus();
}

void TDelPrivForm::clearProfile(const std::string& name) {
  for (int r = 0; r < table_.rowCount(); ++r) {
    const std::string_view field = table_.field(r, kProfile);
    if (!field.empty() && isProfileMember(field, name))
      table_.setField(r, kProfile, removeProfileName(std::string(field), name));
  }
  // The entry is cleared in one step instead of being counted down per row: AUTO;3 leaves the
  // list, while STANDARD;3 stays as STANDARD;0.
  profiles_.PrivComboClear(name);
}

void TDelPrivForm::OKButtonClick() {
  const std::string name = kit::chosenText(*ProfileBox);
  if (!messages::warningQuestion(kClearProfile.with(name))) {
    // A no closes the dialog too, as a cancel, so the caller does not take the profile for
    // cleared.
    closeCancelled();
    return;
  }
  clearProfile(name);
  closeConfirmed();
}

void TDelPrivForm::CancelButtonClick() { closeCancelled(); }

}  // namespace navilot
