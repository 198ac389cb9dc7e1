/*
 * Runs the provider import from a dialog and does all the reading inside the OK button's click
 * handler. OKButtonClick opens the file, clears the old marks in the table and hands over to
 * importProviders, which reports its count through a callback to setStatus. That function draws
 * the window itself, because control does not return to the event loop until the import ends.
 * FormActivate resets the changed flag, and only an OK click that finds the file sets it again.
 */
#include "database/t_neue_anb_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <memory>

#include "database/import_file.h"
#include "database/texts.h"
#include "platform/ansi.h"
#include "platform/help_ui.h"
#include "platform/messages_ui.h"
#include "platform/program_dir.h"
#include "platform/text_file.h"

namespace navilot {
namespace {

constexpr int kPanelSpacing = 8;

}  // namespace

TNeueAnbForm::TNeueAnbForm(ProviderTable& table, ProgramValues& values, QWidget* parent)
    : OutcomeForm(values.outcome, CloseBox::LeavesOutcome, parent),
      StatusField(new QLineEdit(this)),
      OKButton(kit::dialogButton(kit::DialogButton::Ok, this)),
      CloseButton(kit::dialogButton(kit::DialogButton::Cancel, this)),
      HelpButton(kit::dialogButton(kit::DialogButton::Help, this)),
      table_(table) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("NeueAnbForm"));

  QFrame* panel = kit::infoPanel(
      this, "Neue Anbieter in Datenbank von Navilot einlesen",
      {"Mit dieser Funktion können Sie neue Anbieter in die Datenbank von Navilot einlesen.",
       "Kopieren Sie hierfür zunächst die Datei AOLNEU.TXT in das Verzeichnis, in dem Sie Navilot installiert haben "
       "(z.B. C:\\NAVLOT10).",
       "Die jeweils aktuelle Datei AOLNEU.TXT können Sie kostenlos von unserer Homepage im Internet herunterladen:\n"
       "https://www.navilot.example/aolneu.txt",
       kMoreHelpBelow},
      {kPanelSpacing, true});

  StatusField->setObjectName(QStringLiteral("StatusField"));
  StatusField->setReadOnly(true);
  StatusField->setFocusPolicy(Qt::NoFocus);
  auto* statusRow = new QHBoxLayout;
  statusRow->addWidget(kit::labelFor(this, QStringLiteral("Status:"), StatusField));
  statusRow->addWidget(StatusField, 1);

  QFont okFont = OKButton->font();
  okFont.setBold(true);
  OKButton->setFont(okFont);
  setCancelButton(CloseButton);
  kit::layOutDialog(*this, panel, statusRow, {OKButton, CloseButton, HelpButton}, 0);

  connect(OKButton, &QPushButton::clicked, this, &TNeueAnbForm::OKButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &TNeueAnbForm::CloseButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TNeueAnbForm::HelpButtonClick);
}

void TNeueAnbForm::setStatus(const QString& text, bool drawNow) {
  StatusField->setText(text);
  // The field already holds the new text, so returning early skips only the drawing. An invalid
  // timer means that nothing has been drawn in this run, and the count is then drawn without
  // waiting.
  if (!drawNow && sinceDrawn_.isValid() && sinceDrawn_.nsecsElapsed() < kit::kFrameNs) return;
  // Drawn now, while the import goes on; clicks wait, so OK cannot start a second
  // import inside this one.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Started after the drawing, so the time that took does not count towards the next frame.
  sinceDrawn_.start();
}

void TNeueAnbForm::FormActivate() {
  changedTable_ = false;
  StatusField->setText(kit::uiText(kImportStartStatus));
  OKButton->setFocus();
}

void TNeueAnbForm::OKButtonClick() {
  std::unique_ptr<LineReader> in;
  // The file is opened before the table is touched: when it is missing, the old marks stay and
  // changedTable_ remains false.
  try {
    in = std::make_unique<LineReader>(program_dir::file(kImportFileName));
  } catch (const IoError&) {
    messages::warning(kImportFileMissing);
    closeCancelled();
    return;
  }
  removeNewProviderMarks(table_);
  changedTable_ = true;
  sinceDrawn_.invalidate();
  if (!messages::runOrShowError([&] {
        importProviders(*in, table_, [this](int n) { setStatus(ansi::toQString(importCountStatus(n)), false); });
      })) {
    // The error has been shown by now. The dialog stays open with the last count in its field.
    return;
  }
  // Destroys the reader before the message box waits for the user, not after.
  in.reset();
  setStatus(kit::uiText(kImportDoneStatus), true);
  messages::information(kImportDoneMessage);
  closeConfirmed();
}

void TNeueAnbForm::CloseButtonClick() { closeCancelled(); }

void TNeueAnbForm::HelpButtonClick() { help::showTopic(kImportHelpTopic); }

}  // namespace navilot
