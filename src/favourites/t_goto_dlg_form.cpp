/*
 * Edits the stored client directory and saves it with the configuration. Activation loads the
 * field from the program values; OK writes it back, saves, and closes as confirmed only when
 * saving worked. The export itself does not happen here: this form leaves just the directory and
 * the outcome behind.
 */
#include "favourites/t_goto_dlg_form.h"

#include "database/texts.h"
#include "favourites/texts.h"
#include "platform/help_ui.h"
#include "settings/config.h"
#include "settings/config_ui.h"

namespace navilot {

constexpr int kGotoHelpTopic = 2;

TGotoDlgForm::TGotoDlgForm(ProgramValues& values, QWidget* parent)
    : OutcomeForm(values.outcome, CloseBox::Cancels, parent),
      DirectoryEdit(kit::codePageEdit(this)),
      OKButton(kit::dialogButton(kit::DialogButton::Ok, this)),
      CancelButton(kit::dialogButton(kit::DialogButton::Cancel, this)),
      HelpButton(kit::dialogButton(kit::DialogButton::Help, this)),
      values_(values) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("GotoDlgForm"));

  QFrame* panel = kit::infoPanel(
      this, "Momentan selektierten (blau markierten) Anbieter in die Kurzwahl-Liste des AOL-Clients übernehmen",
      {"Mit dieser Funktion können Sie den momentan ausgewählten Anbieter in die Kurzwahl-Liste des AOL-Clients "
       "übernehmen.",
       kClientDirectoryNeeded, kMoreHelpBelow});

  auto* row = new QHBoxLayout;
  row->addWidget(kit::labelFor(this, kClientDirectoryLabel, DirectoryEdit));
  // Stretch 1 gives the spare width of the row to the field, so long paths stay readable.
  row->addWidget(DirectoryEdit, 1);

  setCancelButton(CancelButton);
  kit::layOutDialog(*this, panel, row, {OKButton, CancelButton, HelpButton});

  connect(OKButton, &QPushButton::clicked, this, &TGotoDlgForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TGotoDlgForm::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TGotoDlgForm::HelpButtonClick);
}

void TGotoDlgForm::FormActivate() {
  // Text crosses here from the code page bytes of the program values to Qt's Unicode;
  // OKButtonClick converts it back.
  DirectoryEdit->setText(ansi::toQString(values_.clientDirectory));
  DirectoryEdit->setFocus();
}

void TGotoDlgForm::OKButtonClick() {
  // Set before saving, because the save takes its data from `values_`. After a failed save neither
  // this method nor Cancel puts the earlier directory back.
  values_.clientDirectory = ansi::fromQString(DirectoryEdit->text());
  if (!saveConfigOrTell(values_)) return;  // the message is shown; the dialog stays open
  closeConfirmed();
}

void TGotoDlgForm::CancelButtonClick() { closeCancelled(); }

void TGotoDlgForm::HelpButtonClick() { help::showTopic(kGotoHelpTopic); }

}  // namespace navilot
