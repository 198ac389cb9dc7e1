/*
 * Collects the choices for an installation pass and runs that pass from the start button.
 * FormCreate takes the group name from the setup script, while tMain::OkButtonClick fills in the
 * target and source directories before it shows the form. StartButtonClick checks the choices,
 * builds the target path, copies, makes the group if wanted and starts the follow-on setup; a
 * refusal, or a false result from BuildPath or CopyProgram, ends the pass early. The outcome goes
 * back to the start screen in done.
 */
#include "install/t_install_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "install/build_path.h"
#include "install/copy_program.h"
#include "install/group_file.h"
#include "install/install_texts.h"
#include "install/install_ui.h"
#include "install/pass_choice.h"
#include "install/setup_script.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/dos.h"
#include "platform/fonts_ui.h"
#include "platform/text_file.h"
#include "platform/title_bar_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot::install {
namespace {

// The follow-on setup on the medium, relative to the current drive.
constexpr std::string_view kFollowOnSetup = "\\DISK1\\SETUP.EXE";
constexpr int kPictureSize = 32;

}  // namespace

// The form keeps a reference to values and writes the default group name into it, so values must
// outlive the form.
tInstallForm::tInstallForm(InstallerValues& values, QWidget* parent) : Form(parent), values_(values) {
  setWindowTitle(kit::uiText(texts::kInstallCaption));
  withoutTitleBarButtons(*this);
  // The boxes are ticked in here before their signals are connected; otherwise CheckBox2Click
  // would run while Edit1 and StartButton do not exist yet.
  buildLayout();
  connect(CheckBox2, &QCheckBox::toggled, this, &tInstallForm::CheckBox2Click);
  connect(CheckBox3, &QCheckBox::toggled, this, &tInstallForm::CheckBox3Click);
  // Both buttons close the dialog once their handler has run, whatever it did.
  connect(StartButton, &QPushButton::clicked, this, [this] {
    runHandler(&tInstallForm::StartButtonClick);
    closeForm();
  });
  connect(BackButton, &QPushButton::clicked, this, [this] {
    runHandler(&tInstallForm::BackButtonClick);
    closeForm();
  });
  // Comes last because it reads the check boxes and writes to Edit2, which buildLayout has to
  // create first.
  FormCreate();
}

void tInstallForm::buildLayout() {
  Picture = kit::pictureLabel(this, ":/icons/install.svg", kPictureSize);
  Picture->setFixedSize(kPictureSize, kPictureSize);
  Heading = new QLabel(kit::uiText(texts::kInstallHeading), this);
  Heading->setFont(arial(19));
  Heading->setStyleSheet(QStringLiteral("color: navy;"));

  CheckBox2 = new QCheckBox(kit::uiText(texts::kInstallPrograms), this);
  CheckBox2->setChecked(true);
  SourceCaption = new QLabel(kit::uiText(texts::kSourceLabel), this);
  QFrame* sourcePanel = kit::sunkenFrame(this);
  sourcePanel->setAutoFillBackground(true);
  sourcePanel->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
  Label2 = new QLabel(sourcePanel);
  Label2->setFont(msSansSerif(13));
  Label2->setStyleSheet(QStringLiteral("color: gray; background: white;"));
  auto* panelLayout = new QHBoxLayout(sourcePanel);
  panelLayout->setContentsMargins(6, 3, 6, 3);
  panelLayout->addWidget(Label2);

  // Every typed letter turns into upper case, as the target field always did.
  Edit1 = kit::upperCaseEdit(this, UpCaseAnsi);
  TargetCaption = kit::labelFor(this, kit::uiText(texts::kTargetLabel), Edit1);
  CheckBox3 = new QCheckBox(kit::uiText(texts::kMakeGroup), this);
  CheckBox3->setChecked(true);
  Edit2 = kit::codePageEdit(this);
  // The check box before the group's name is its label.
  Edit2->setAccessibleName(kit::nameOfLabel(CheckBox3->text()));

  StartButton = new QPushButton(kit::uiText(texts::kBeginInstall), this);
  StartButton->setDefault(true);
  BackButton = new QPushButton(kit::uiText(texts::kBack), this);

  auto* heading = new QHBoxLayout;
  heading->addWidget(Picture);
  heading->addSpacing(10);
  heading->addWidget(Heading, 1);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);
  grid->addWidget(CheckBox2, 0, 0, 1, 2);
  grid->addWidget(SourceCaption, 1, 0);
  grid->addWidget(sourcePanel, 1, 1);
  grid->addWidget(TargetCaption, 2, 0, Qt::AlignRight);
  grid->addWidget(Edit1, 2, 1);
  grid->addWidget(CheckBox3, 3, 0);
  grid->addWidget(Edit2, 3, 1);
  grid->setColumnMinimumWidth(1, 260);
  grid->setColumnStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(StartButton);
  buttons->addSpacing(12);
  buttons->addWidget(BackButton);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(18, 14, 18, 14);
  outer->addLayout(heading);
  outer->addSpacing(14);
  outer->addLayout(grid);
  outer->addSpacing(16);
  outer->addLayout(buttons);
  setFixedSize(sizeHint());

  setTabOrder(CheckBox2, Edit1);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, CheckBox3);
  setTabOrder(CheckBox3, StartButton);
  setTabOrder(StartButton, BackButton);
}

// The installation steps work on byte strings and Qt on Unicode; this method and setText are where
// the form converts between the two.
std::string tInstallForm::text(const QLineEdit* edit) const { return ansi::fromQString(edit->text()); }

void tInstallForm::setText(QLineEdit* edit, const std::string& text) { edit->setText(ansi::toQString(text)); }

void tInstallForm::runHandler(void (tInstallForm::*handler)()) {
  messages::runOrShowError([&] {
    try {
      (this->*handler)();
    } catch (const ConversionError&) {
      // The installer plays the stop sound before the box of a value that is no whole number.
      dos::messageBeep(dos::Sound::Hand);
      // Passes the same exception on with its own type, so the surrounding runOrShowError still
      // receives it; the handler here only adds the sound.
      throw;
    }
  });
}

void tInstallForm::FormCreate() {
  done = 0;
  values_.defaultGroupName.clear();
  if (auto group = SetupScript::read().lineAfter(kGroupMarker)) values_.defaultGroupName = *group;
  // Covers both a script without the [GROUP] marker and one with an empty line after it.
  if (values_.defaultGroupName.empty()) values_.defaultGroupName = std::string(kDefaultGroupName);
  groupSwitch_ = CheckBox3->isChecked();
  installSwitch_ = 1;
  setText(Edit2, values_.defaultGroupName);
  Edit2->setEnabled(CheckBox2->isChecked());
}

void tInstallForm::FormActivate() { StartButton->setFocus(); }

void tInstallForm::CheckBox2Click() {
  const bool ticked = CheckBox2->isChecked();
  installSwitch_ = ticked;
  Edit1->setEnabled(ticked);
  // The group box follows the program box in both directions. The user can still tick it again
  // afterwards, which gives a pass for the group alone.
  CheckBox3->setChecked(ticked);  // runs CheckBox3Click when it changes the box
  // If the box already had this state, CheckBox3Click did not run, so the switch is read from the
  // box here in either case.
  groupSwitch_ = CheckBox3->isChecked();
  (ticked ? static_cast<QWidget*>(Edit1) : StartButton)->setFocus();
}

void tInstallForm::CheckBox3Click() {
  const bool ticked = CheckBox3->isChecked();
  groupSwitch_ = ticked;
  Edit2->setEnabled(ticked);
  if (!ticked) {
    StartButton->setFocus();
  } else if (Edit1->isEnabled()) {
    Edit1->setFocus();
  } else {
    // Reached when the program box is not ticked: Edit1 is disabled then and cannot take the
    // focus.
    Edit2->setFocus();
  }
}

void tInstallForm::StartButtonClick() {
  // With neither box ticked there is nothing to do. No message appears, the form closes, and the
  // start screen offers its buttons again.
  if (!CheckBox2->isChecked() && !CheckBox3->isChecked()) {
    done = 0;
    return;
  }
  // A name typed with three backslashes in a row loses one per round until a single one is left,
  // and the field shows the result.
  setText(Edit2, collapseBackslashes(text(Edit2)));
  // The label is more than display: it holds the source directory that tMain::OkButtonClick wrote,
  // and the copy step works with this text.
  const std::string source = ansi::fromQString(Label2->text());
  if (const auto refusal = passChoiceRefusal(CheckBox2->isChecked(), CheckBox3->isChecked(), source, text(Edit1))) {
    say(dos::Sound::Asterisk, BoxKind::Error, *refusal, {kCancel});
    done = 0;
    return;
  }
  // The start screen fills this field by program, so the text is upper-cased here whether or not
  // anyone typed in it.
  setText(Edit1, UpCaseAnsi(text(Edit1)));
  // One observer accompanies the path, copy and group steps, so all three report to the same
  // progress window.
  WindowObserver windows(cpyPrg_);
  // done is left alone here and keeps the 0 that the start screen stored before showing the form.
  if (!BuildPath(text(Edit1), windows)) return;
  if (!CopyProgram(source, text(Edit1), windows, done)) {
    done = 0;
    return;
  }
  // An error thrown in the group step leaves through runHandler, so the follow-on setup is not
  // started after it.
  if (groupSwitch_) makeGroup(windows);
  // Set before the follow-on setup is started, so the pass counts as completed whatever becomes of
  // that program.
  done = 1;
  dos::startProgram(kFollowOnSetup);
}

void tInstallForm::makeGroup(InstallObserver& observer) {
  std::string group = text(Edit2);
  // MakeTheGroupFile may replace group, so the typed name is kept for comparison. Both strings are
  // declared before the guard, which therefore runs while they still exist.
  const std::string typed = group;
  // Also when the step ends in an error: the name was replaced before it.
  const auto showUsedName = qScopeGuard([&] {
    if (group != typed) setText(Edit2, group);
  });
  MakeTheGroupFile(group, text(Edit1), values_.defaultGroupName, DdeClient, observer);
}

void tInstallForm::BackButtonClick() { done = 0; }

}  // namespace navilot::install
