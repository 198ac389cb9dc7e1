#include "favourites/t_goto_dlg_form.h"

#include "platform/help.h"
#include "settings/config.h"
#include "settings/config_ui.h"

namespace navilot {

constexpr int kGotoHelpTopic = 2;

TGotoDlgForm::TGotoDlgForm(ProgramValues& values, QWidget* parent)
    : OutcomeForm(values.outcome, CloseBox::Cancels, parent),
      DirectoryEdit(kit::codePageEdit(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Abbruch"), this)),
      HelpButton(new QPushButton(QStringLiteral("&Hilfe"), this)),
      values_(values) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("GotoDlgForm"));

  QFrame* panel = kit::infoPanel(
      this,
      QStringLiteral("Momentan selektierten (blau markierten) Anbieter in die Kurzwahl-Liste des AOL-Clients "
                     "übernehmen"),
      {QStringLiteral("Mit dieser Funktion können Sie den momentan ausgewählten Anbieter in die Kurzwahl-Liste "
                      "des AOL-Clients übernehmen."),
       QStringLiteral("Hierfür benötigt Navilot das Verzeichnis, in dem Sie Ihren AOL-Client installiert haben. "
                      "Geben Sie im Dialogfeld den Namen dieses Verzeichnisses ein, also beispielsweise "
                      "C:\\AOL25i."),
       QStringLiteral("Weitere Hinweise erhalten Sie durch Drücken der Hilfe-Taste rechts unten.")});

  auto* row = new QHBoxLayout;
  row->addWidget(kit::labelFor(this, QStringLiteral("Verzeichnis des AOL-Clients:"), DirectoryEdit));
  row->addWidget(DirectoryEdit, 1);

  setCancelButton(CancelButton);
  kit::layOutDialog(*this, panel, row, {OKButton, CancelButton, HelpButton});

  connect(OKButton, &QPushButton::clicked, this, &TGotoDlgForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TGotoDlgForm::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TGotoDlgForm::HelpButtonClick);
}

void TGotoDlgForm::FormActivate() {
  DirectoryEdit->setText(ansi::toQString(values_.clientDirectory));
  DirectoryEdit->setFocus();
}

void TGotoDlgForm::OKButtonClick() {
  values_.clientDirectory = ansi::fromQString(DirectoryEdit->text());
  if (!saveConfigOrTell(values_)) return;  // the message is shown; the dialog stays open
  closeConfirmed();
}

void TGotoDlgForm::CancelButtonClick() { closeCancelled(); }

void TGotoDlgForm::HelpButtonClick() { help::showTopic(kGotoHelpTopic); }

}  // namespace navilot
