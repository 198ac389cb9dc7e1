#include "settings/t_change_dec_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/ansi_validator.h"
#include "settings/config.h"
#include "settings/config_ui.h"

namespace navilot {
namespace {
constexpr int kLabelGap = 8;
}  // namespace

TChangeDecForm::TChangeDecForm(ProgramValues& values, QWidget* parent)
    : Form(parent),
      OldDirEdit(new QLineEdit(this)),
      NewDirEdit(new QLineEdit(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Abbruch"), this)),
      values_(values) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("ChangeDecForm"));

  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* heading = new QLabel(QStringLiteral("Verzeichnis des AOL-Clients ändern:"), panel);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  auto* oldLabel = new QLabel(QStringLiteral("Jetziges Verzeichnis:"), panel);
  OldDirEdit->setParent(panel);
  OldDirEdit->setReadOnly(true);
  OldDirEdit->setAccessibleName(QStringLiteral("Jetziges Verzeichnis"));
  oldLabel->setBuddy(OldDirEdit);
  auto* panelLayout = new QGridLayout(panel);
  panelLayout->setHorizontalSpacing(kLabelGap);
  panelLayout->addWidget(heading, 0, 0, 1, 2);
  panelLayout->addWidget(oldLabel, 1, 0);
  panelLayout->addWidget(OldDirEdit, 1, 1);

  auto* newLabel = new QLabel(QStringLiteral("Neues Verzeichnis eingeben:"), this);
  NewDirEdit->setAccessibleName(QStringLiteral("Neues Verzeichnis"));
  NewDirEdit->setMaxLength(static_cast<int>(kMaxText));
  NewDirEdit->setValidator(new ansi::AnsiValidator(NewDirEdit));
  NewDirEdit->setMinimumWidth(260);
  newLabel->setBuddy(NewDirEdit);
  auto* newRow = new QHBoxLayout;
  newRow->setSpacing(kLabelGap);
  newRow->addWidget(newLabel);
  newRow->addWidget(NewDirEdit, 1);

  // The two fields stand in one column: both labels as wide as the wider one, and the
  // row below the panel indented by the panel's frame and margins.
  const int labelWidth = std::max(oldLabel->sizeHint().width(), newLabel->sizeHint().width());
  oldLabel->setFixedWidth(labelWidth);
  newLabel->setFixedWidth(labelWidth);
  const QMargins inner = panelLayout->contentsMargins();
  const int frame = panel->frameWidth();
  newRow->setContentsMargins(inner.left() + frame, 0, inner.right() + frame, 0);

  OKButton->setDefault(true);
  setCancelButton(CancelButton);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(newRow);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKButton, &QPushButton::clicked, this, &TChangeDecForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TChangeDecForm::CancelButtonClick);
}

void TChangeDecForm::FormActivate() {
  OldDirEdit->setText(ansi::toQString(values_.clientDirectory));
  NewDirEdit->setText(ansi::toQString(values_.clientDirectory));
  NewDirEdit->setFocus();
}

void TChangeDecForm::OKButtonClick() {
  values_.clientDirectory = ansi::fromQString(NewDirEdit->text());
  // A refused write has shown its message; the dialog then stays open, and the new
  // directory is in use already.
  if (!saveConfigOrTell(values_)) return;
  closeForm();
}

void TChangeDecForm::CancelButtonClick() { closeForm(); }

}  // namespace navilot
