/*
 * Shows the stored client directory beside an editable copy and saves what the user enters. The
 * constructor only builds and wires the widgets; FormActivate fills both fields from the shared
 * `values_`, and OKButtonClick writes the new text there before saving. The dialog holds `values_`
 * by reference, so the caller's object must outlive it.
 */
#include "settings/t_change_dec_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <algorithm>

#include "platform/ansi.h"
#include "platform/widget_kit_ui.h"
#include "settings/config.h"
#include "settings/config_ui.h"

namespace navilot {
namespace {
// Used in both rows: with labels of equal width, an equal gap makes the fields start at the same
// x.
constexpr int kLabelGap = 8;
}  // namespace

TChangeDecForm::TChangeDecForm(ProgramValues& values, QWidget* parent)
    : Form(parent),
      OldDirEdit(new QLineEdit(this)),
      NewDirEdit(kit::codePageEdit(this)),
      OKButton(kit::dialogButton(kit::DialogButton::Ok, this)),
      CancelButton(kit::dialogButton(kit::DialogButton::Cancel, this)),
      values_(values) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("ChangeDecForm"));

  QFrame* panel = kit::sunkenFrame(this);
  auto* heading = new QLabel(QStringLiteral("Verzeichnis des AOL-Clients ändern:"), panel);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  QLabel* oldLabel = kit::labelFor(panel, QStringLiteral("Jetziges Verzeichnis:"), OldDirEdit);
  // The panel did not exist in the initializer list, so the field began as a child of the dialog
  // and moves here.
  OldDirEdit->setParent(panel);
  OldDirEdit->setReadOnly(true);
  auto* panelLayout = new QGridLayout(panel);
  panelLayout->setHorizontalSpacing(kLabelGap);
  panelLayout->addWidget(heading, 0, 0, 1, 2);
  panelLayout->addWidget(oldLabel, 1, 0);
  panelLayout->addWidget(OldDirEdit, 1, 1);

  QLabel* newLabel = kit::labelFor(this, QStringLiteral("Neues Verzeichnis eingeben:"), NewDirEdit);
  NewDirEdit->setMinimumWidth(260);
  auto* newRow = new QHBoxLayout;
  newRow->setSpacing(kLabelGap);
  newRow->addWidget(newLabel);
  newRow->addWidget(NewDirEdit, 1);

  // The two fields stand in one column: both labels as wide as the wider one, and the
  // row below the panel indented by the panel's frame and margins.
  const int labelWidth = std::max(oldLabel->sizeHint().width(), newLabel->sizeHint().width());
  // With hints of 110 and 150, both labels become 150 wide.
  oldLabel->setFixedWidth(labelWidth);
  newLabel->setFixedWidth(labelWidth);
  const QMargins inner = panelLayout->contentsMargins();
  const int frame = panel->frameWidth();
  // A left margin of 9 and a frame of 2 would indent the row by 11.
  newRow->setContentsMargins(inner.left() + frame, 0, inner.right() + frame, 0);

  setCancelButton(CancelButton);
  kit::layOutDialog(*this, panel, newRow, {OKButton, CancelButton}, 0);

  connect(OKButton, &QPushButton::clicked, this, &TChangeDecForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TChangeDecForm::CancelButtonClick);
}

void TChangeDecForm::FormActivate() {
  OldDirEdit->setText(ansi::toQString(values_.clientDirectory));
  // Starts from the current directory, so OK without an edit keeps it.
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

// Leaves `values_` as it is; the typed text is not taken over.
void TChangeDecForm::CancelButtonClick() { closeForm(); }

}  // namespace navilot
