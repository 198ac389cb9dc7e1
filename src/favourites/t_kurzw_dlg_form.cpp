/*
 * Collects the two things a profile export needs, the profile and the client directory, and leaves
 * them in the shared program values. Activation loads both fields; OK stores the directory, saves
 * the configuration, and only then stores the profile and closes as confirmed. Cancel closes
 * without taking over what the fields hold.
 */
#include "favourites/t_kurzw_dlg_form.h"

#include <QGridLayout>

#include "database/texts.h"
#include "favourites/profile_list.h"
#include "favourites/texts.h"
#include "platform/help_ui.h"
#include "settings/config.h"
#include "settings/config_ui.h"

namespace navilot {

constexpr int kKurzwHelpTopic = 1;

TKurzwDlgForm::TKurzwDlgForm(ProgramValues& values, ProfileComboFiller copyPrivCombo, QWidget* parent)
    : OutcomeForm(values.outcome, CloseBox::Cancels, parent),
      ProfileBox(kit::choiceList(this)),
      DirectoryEdit(kit::codePageEdit(this)),
      OKButton(kit::dialogButton(kit::DialogButton::Ok, this)),
      CancelButton(kit::dialogButton(kit::DialogButton::Cancel, this)),
      HelpButton(kit::dialogButton(kit::DialogButton::Help, this)),
      values_(values),
      copyPrivCombo_(std::move(copyPrivCombo)) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("KurzwDlgForm"));

  QFrame* panel = kit::infoPanel(this, "Private Favoriten in Kurzwahl-Liste des AOL-Clients übernehmen",
                                 {"Mit dieser Funktion können Sie Ihre privaten Favoriten in die Kurzwahl-Liste des "
                                  "AOL-Clients übernehmen.",
                                  kClientDirectoryNeeded, kMoreHelpBelow});

  auto* fields = new QGridLayout;
  fields->addWidget(kit::labelFor(this, QStringLiteral("Profil privater Favoriten:"), ProfileBox), 0, 0);
  fields->addWidget(ProfileBox, 0, 1);
  fields->addWidget(kit::labelFor(this, kClientDirectoryLabel, DirectoryEdit), 1, 0);
  fields->addWidget(DirectoryEdit, 1, 1);
  // Only the field column grows, so the label column keeps its natural width and both fields stay
  // equally wide.
  fields->setColumnStretch(1, 1);

  setCancelButton(CancelButton);
  kit::layOutDialog(*this, panel, fields, {OKButton, CancelButton, HelpButton});

  connect(OKButton, &QPushButton::clicked, this, &TKurzwDlgForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TKurzwDlgForm::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TKurzwDlgForm::HelpButtonClick);
}

void TKurzwDlgForm::FormActivate() {
  // Reloaded at each activation, so typing that was abandoned with Cancel is replaced by the
  // stored directory.
  DirectoryEdit->setText(ansi::toQString(values_.clientDirectory));
  copyPrivCombo_(*ProfileBox, kStandardProfile);
  // The focus goes to the profile, not the directory, so the list can be operated from the
  // keyboard at once.
  ProfileBox->setFocus();
}

void TKurzwDlgForm::OKButtonClick() {
  // The directory is kept before the export is tried, also when the export then fails,
  // so that the next showing offers it again.
  values_.clientDirectory = ansi::fromQString(DirectoryEdit->text());
  if (!saveConfigOrTell(values_)) return;  // the message is shown; the dialog stays open
  // Reached only after a successful save. A failed one leaves the earlier `exportProfile` in
  // place, unlike the directory, which has changed by then.
  values_.exportProfile = kit::chosenText(*ProfileBox);
  closeConfirmed();
}

void TKurzwDlgForm::CancelButtonClick() { closeCancelled(); }

void TKurzwDlgForm::HelpButtonClick() { help::showTopic(kKurzwHelpTopic); }

}  // namespace navilot
