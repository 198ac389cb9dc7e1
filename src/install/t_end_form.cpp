/*
 * Asks a yes-or-no question and leaves the answer in confirm for tMain::FormCloseQuery, which
 * resets it before the modal run and reads it afterwards.
 */
#include "install/t_end_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "install/install_texts.h"
#include "platform/fonts_ui.h"
#include "platform/title_bar_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot::install {
namespace {
constexpr int kPictureSize = 32;
}  // namespace

tEndForm::tEndForm(QWidget* parent) : Form(parent) {
  setWindowTitle(kit::uiText(texts::kEndCaption));
  withoutTitleBarButtons(*this);

  Picture = kit::pictureLabel(this, ":/icons/warning.svg", kPictureSize);
  Picture->setAlignment(Qt::AlignTop);
  auto* lines = new QVBoxLayout;
  for (const UiText& line : texts::kEndLines) {
    auto* l = new QLabel(kit::uiText(line), this);
    l->setFont(msSansSerif(13));
    l->setAlignment(Qt::AlignHCenter);
    lines->addWidget(l);
  }
  OkButton = new QPushButton(kit::uiText(texts::kYes), this);
  NoButton = new QPushButton(kit::uiText(texts::kNo), this);
  for (QPushButton* b : {OkButton, NoButton}) b->setMinimumWidth(90);
  OkButton->setDefault(true);
  setCancelButton(NoButton);

  auto* top = new QHBoxLayout;
  top->addWidget(Picture);
  top->addSpacing(12);
  top->addLayout(lines, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkButton);
  buttons->addSpacing(12);
  buttons->addWidget(NoButton);
  buttons->addStretch();
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(20, 16, 20, 16);
  outer->addLayout(top);
  outer->addSpacing(16);
  outer->addLayout(buttons);
  // Comes after the layouts are filled, since the size hint is computed from their contents.
  setFixedSize(sizeHint());

  // The answer is stored before the form closes, because the caller reads it once the modal run is
  // over.
  connect(OkButton, &QPushButton::clicked, this, [this] {
    OkButtonClick();
    closeForm();
  });
  connect(NoButton, &QPushButton::clicked, this, [this] {
    NoButtonClick();
    closeForm();
  });
}

// The same form object serves each closing attempt, so the focus could otherwise still be on the
// button used last time.
void tEndForm::FormActivate() { OkButton->setFocus(); }

void tEndForm::OkButtonClick() { confirm = 1; }

// Leaving the form without pressing either button also counts as no, since the caller stored 0
// beforehand.
void tEndForm::NoButtonClick() { confirm = 0; }

}  // namespace navilot::install
