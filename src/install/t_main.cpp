/*
 * Runs the installer's start window and decides when it may close. OkButtonClick fills the options
 * form, shows it modally and then chooses the buttons by its done value. Closing by button, Esc or
 * the window system ends up in closeEvent, where FormCloseQuery asks through the end form unless a
 * pass has completed. setForms must be called before the window is used, since both form pointers
 * start as null and these paths go straight through them.
 */
#include "install/t_main.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "install/install_texts.h"
#include "install/setup_script.h"
#include "install/t_end_form.h"
#include "install/t_install_form.h"
#include "platform/ansi.h"
#include "platform/dos.h"
#include "platform/fonts_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot::install {
namespace {

constexpr int kBandHeight = 151;
constexpr std::size_t kMaxWindowsDirectory = 144;

QLabel* centredLabel(const UiText& text, const QFont& font, const char* colour, QWidget* parent) {
  auto* l = new QLabel(kit::uiText(text), parent);
  l->setFont(font);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
  return l;
}

}  // namespace

tMain::tMain(InstallerValues& values) : values_(values) {
  setWindowTitle(kit::uiText(texts::kMainCaption));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::blue);
  setPalette(pal);

  TitleLabel = centredLabel(texts::kMainTitle, arial(64), "black", this);
  SubtitleLabel = centredLabel(texts::kMainSubtitle, arial(24), "black", this);
  auto* band = new QWidget(this);
  band->setFixedHeight(kBandHeight);
  BandLabel = centredLabel(texts::kMainBand, msSansSerif(32, true, true), "white", band);
  OkButton = new QPushButton(kit::uiText(texts::kStart), band);
  CancelButton = new QPushButton(kit::uiText(texts::kQuit), band);
  for (QPushButton* b : {OkButton, CancelButton}) b->setMinimumSize(110, 30);
  OkButton->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OkButton);
  buttons->addStretch();
  buttons->addWidget(CancelButton);
  auto* bandLayout = new QVBoxLayout(band);
  bandLayout->setContentsMargins(40, 8, 40, 24);
  bandLayout->addWidget(BandLabel);
  bandLayout->addStretch();
  bandLayout->addLayout(buttons);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // One share of the free height goes above the titles and two below: of 600 spare pixels, 200 and
  // 400.
  outer->addStretch(1);
  outer->addWidget(TitleLabel);
  outer->addWidget(SubtitleLabel);
  outer->addStretch(2);
  outer->addWidget(band);

  connect(OkButton, &QPushButton::clicked, this, &tMain::OkButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &tMain::CancelButtonClick);
  FormCreate();
}

void tMain::setForms(tEndForm* endForm, tInstallForm* installForm) {
  endForm_ = endForm;
  installForm_ = installForm;
}

void tMain::FormCreate() {
  // Without a window manager a maximised window keeps its size; the screen's area is
  // given as well.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  // The default is stored first because sourceDir gives nothing both for a missing entry and for
  // an empty one.
  values_.installSubdir = std::string(kDefaultInstallSubdir);
  if (auto dir = SetupScript::read().sourceDir()) values_.installSubdir = *dir;
}

void tMain::OkButtonClick() {
  OkButton->hide();
  CancelButton->hide();
  std::string windows = dos::windowsDirectory();
  // sourceDir gives at most 69 characters, so the target proposed below has at most 144 + 1 + 69 =
  // 214.
  if (windows.size() > kMaxWindowsDirectory) windows.resize(kMaxWindowsDirectory);
  installForm_->Edit1->setText(ansi::toQString(windows + "\\" + values_.installSubdir));
  // A subdirectory that itself starts with a backslash would leave two in a row:
  // "C:\WINDOWS\\NAVI" becomes "C:\WINDOWS\NAVI". The text is read back from the field, so this
  // works on what the field really holds.
  installForm_->Edit1->setText(ansi::toQString(collapseBackslashes(ansi::fromQString(installForm_->Edit1->text()))));
  const std::string own = dos::ownProgramPath();
  // Cuts before the last backslash: "D:\SETUP\INSTALL.EXE" gives "D:\SETUP", and a program in the
  // root of A: gives "A:" without a backslash.
  installForm_->Label2->setText(ansi::toQString(own.substr(0, own.rfind('\\'))));
  // The form is reused for each attempt, and a pass that stops in BuildPath does not touch done,
  // so the reset has to happen here.
  installForm_->done = 0;
  showModal(*installForm_);
  // After a completed pass the start button stays hidden, so no second pass can be started from
  // this window, and closing no longer asks.
  if (installForm_->done == 1) {
    CancelButton->setText(kit::uiText(texts::kEnd));
    OkButton->hide();
    CancelButton->show();
    CancelButton->setFocus();
  } else {
    OkButton->show();
    OkButton->setFocus();
    CancelButton->show();
  }
}

// close() sends the close event, so the button goes through the same question as other ways of
// closing.
void tMain::CancelButtonClick() { close(); }

void tMain::FormCloseQuery(bool& canClose) {
  if (installForm_->done == 1) {
    canClose = true;
    return;
  }
  // Leaving the end form without an answer must count as no, so an earlier value may not remain.
  endForm_->confirm = 0;
  showModal(*endForm_);
  canClose = endForm_->confirm == 1;
}

void tMain::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (canClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

void tMain::keyPressEvent(QKeyEvent* event) {
  // A window of its own has no dialog keys: Enter as in every window, Esc presses the
  // right button, "&Beenden" or "&Ende".
  if (isEnterKey(*event) && pressEnterButton(*this)) return;
  // The button is hidden while the options form is open, and Esc does not close the start window
  // then.
  if (event->key() == Qt::Key_Escape && CancelButton->isVisible()) {
    CancelButton->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace navilot::install
