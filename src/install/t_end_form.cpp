#include "install/t_end_form.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include "install/install_texts.h"
#include "install/install_ui.h"
#include "platform/title_bar.h"

namespace navilot::install {

tEndForm::tEndForm(QWidget* parent) : Form(parent) {
  setWindowTitle(ui(texts::kEndCaption));
  withoutTitleBarButtons(*this);

  Picture = new QLabel(this);
  Picture->setPixmap(QIcon(QStringLiteral(":/icons/warning.svg")).pixmap(32, 32));
  Picture->setAlignment(Qt::AlignTop);
  auto* lines = new QVBoxLayout;
  for (std::string_view line : texts::kEndLines) {
    auto* l = new QLabel(ui(line), this);
    l->setFont(msSansSerif(13));
    l->setAlignment(Qt::AlignHCenter);
    lines->addWidget(l);
  }
  OkButton = new QPushButton(ui(texts::kYes), this);
  NoButton = new QPushButton(ui(texts::kNo), this);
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
  setFixedSize(sizeHint());

  connect(OkButton, &QPushButton::clicked, this, [this] {
    OkButtonClick();
    closeForm();
  });
  connect(NoButton, &QPushButton::clicked, this, [this] {
    NoButtonClick();
    closeForm();
  });
}

void tEndForm::FormActivate() { OkButton->setFocus(); }

void tEndForm::OkButtonClick() { confirm = 1; }

void tEndForm::NoButtonClick() { confirm = 0; }

}  // namespace navilot::install
