/*
 * Builds a maximized hub page whose three entry buttons each open another page modally on top of
 * it. The constructor lays out and connects the entries from one local table, while the handlers
 * reach their pages through the pointers that setPages stores. setPages must therefore run before
 * a button is clicked. The statistics and the AOL viewer are prepared anew on each click, and the
 * viewer appears only if its first section could be loaded.
 */
#include "info/t_info_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "info/t_anbieter_form.h"
#include "info/t_stat_form.h"
#include "info/t_use_form.h"
#include "info/texts.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {
constexpr int kButtonSize = 48;
// The hub fills the screen; its texts are set larger to match.
constexpr double kTextScale = 1.35;
}  // namespace

TInfoForm::TInfoForm(QWidget* parent)
    : Form(parent),
      Button1(kit::pictureButton(this, kButtonSize, ":/icons/stat.svg")),
      Button2(kit::pictureButton(this, kButtonSize, ":/icons/aol_info.svg")),
      Button3(kit::pictureButton(this, kButtonSize, ":/icons/anbieter_info.svg")),
      OKButton(kit::okButton(*this, this)) {
  kit::setFixedFrame(*this, kInfosCaption);
  setObjectName(QStringLiteral("InfoForm"));
  setShownMaximized(true);

  auto* panel = kit::sunkenFrame(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(40, 28, 64, 40);
  grid->setHorizontalSpacing(20);
  grid->setVerticalSpacing(22);
  QLabel* heading = kit::heading(QStringLiteral("Informationen und Hinweise:"), panel);
  QFont headingFont = heading->font();
  // Scaled from the heading's own size, so 10 points become 13.5.
  headingFont.setPointSizeF(headingFont.pointSizeF() * kTextScale);
  heading->setFont(headingFont);
  grid->addWidget(heading, 0, 0, 1, 2);
  // Row 1 stays empty as a gap between the heading and the entries, which start in row 2.
  grid->setRowMinimumHeight(1, 6);
  const struct {
    QToolButton* button;
    const char* name;
    UiText label;
    void (TInfoForm::*handler)();
  } entries[] = {
      {Button1, "Button1", "Statistik zu Navilot", &TInfoForm::Button1Click},
      {Button2, "Button2", "Informationen zu AOL", &TInfoForm::Button2Click},
      {Button3, "Button3", "Informationen für AOL-Anbieter", &TInfoForm::Button3Click},
  };
  int row = 2;
  for (const auto& e : entries) {
    const QString text = kit::uiText(e.label);
    // The buttons were created as children of the form, before the panel existed; here they move
    // into the panel whose grid places them.
    e.button->setParent(panel);
    e.button->setObjectName(QString::fromLatin1(e.name));
    e.button->setAccessibleName(text);
    grid->addWidget(e.button, row, 0);
    grid->addWidget(kit::scaledLabel(text, panel, kTextScale), row, 1);
    ++row;
    // Copied so that the lambda holds its own value: `entries` is gone once the constructor
    // returns, but the connection lives on.
    auto handler = e.handler;
    connect(e.button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);

  auto* column = new QVBoxLayout;
  column->addWidget(panel);
  column->addSpacing(12);
  column->addLayout(buttons);

  auto* centred = new QHBoxLayout;
  centred->addStretch();
  centred->addLayout(column);
  centred->addStretch();

  auto* layout = new QVBoxLayout(this);
  // Spare height is split 2 to 3 with the stretch below: of 500 pixels 200 go above and 300 below,
  // which puts the block slightly over the middle.
  layout->addStretch(2);
  layout->addLayout(centred);
  layout->addStretch(3);
}

// The pages are not owned and must outlive their use by the hub.
void TInfoForm::setPages(TStatForm& stat, TUseForm& use, TAnbieterForm& anbieter) {
  stat_ = &stat;
  use_ = &use;
  anbieter_ = &anbieter;
}

void TInfoForm::Button1Click() {
  // Runs before the page is shown, so the figures are worked out anew at each visit.
  stat_->CalcStat();
  showModal(*stat_);
}

void TInfoForm::Button2Click() {
  // Cleared before loading, so text from an earlier visit does not stay in the pane.
  use_->clearPane();
  // With the first section unreadable the viewer does not come up; the error has been
  // shown and the hub stays.
  if (!use_->Button1Click()) return;
  showModal(*use_);
}

void TInfoForm::Button3Click() { showModal(*anbieter_); }

}  // namespace navilot
