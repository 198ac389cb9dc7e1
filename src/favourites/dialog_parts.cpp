/*
 * Builds the widgets and layouts that small dialogs have in common and turns typed letters into
 * capitals. layOutDialog stacks an optional panel, the caller's fields and the button row;
 * layOutProfileChoice prepares a labelled list and hands it on to that function. No state is kept
 * here: widgets belong to the parent passed in, and loose layouts get an owner once they are added
 * to the dialog's layout.
 */
#include "favourites/dialog_parts.h"

#include <QVBoxLayout>

#include "platform/code_page.h"

namespace navilot {

// Rewrites the input in place before the base class judges it, so the verdict applies to the
// capitals. One character replaces one, which keeps the length and the cursor position valid.
QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
  for (QChar& c : input) {
    const QChar upper = c.toUpper();
    // ß and ÿ have capitals that are no single character of the code page.
    if (upper != c && ansi::representable(upper)) c = upper;
  }
  return ansi::AnsiValidator::validate(input, pos);
}

namespace dialog_parts {

QFrame* infoPanel(QWidget* parent, const QString& heading, const QStringList& paragraphs) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* layout = new QVBoxLayout(panel);
  auto* title = new QLabel(heading, panel);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setWordWrap(true);
  title->setFixedWidth(kTextWidth);
  layout->addWidget(title);
  for (const QString& text : paragraphs) {
    auto* label = new QLabel(text, panel);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    layout->addWidget(label);
  }
  return panel;
}

QLineEdit* textEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setMaxLength(static_cast<int>(kMaxText));
  // A line edit does not own its validator, so it is made the parent, which deletes it.
  edit->setValidator(new ansi::AnsiValidator(edit));
  return edit;
}

QComboBox* profileList(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(false);
  return box;
}

QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  QString name = text;
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  buddy->setAccessibleName(name);
  return label;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : buttons) row->addWidget(b);
  return row;
}

void layOutDialog(QDialog& dialog, QWidget* panel, QLayout* fields, std::initializer_list<QPushButton*> buttons) {
  // Push buttons in a dialog start as auto-default and would take Enter when focused. The list
  // must not be empty, as its first element is dereferenced next.
  for (QPushButton* b : buttons) b->setAutoDefault(false);
  (*buttons.begin())->setDefault(true);
  auto* layout = new QVBoxLayout(&dialog);
  if (panel) layout->addWidget(panel);
  layout->addLayout(fields);
  layout->addSpacing(8);
  layout->addLayout(buttonRow(buttons));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void layOutProfileChoice(QDialog& dialog, const QString& label, QComboBox* box, QPushButton* ok, QPushButton* cancel) {
  box->setMinimumWidth(160);
  auto* row = new QHBoxLayout;
  row->addWidget(labelFor(&dialog, label, box));
  row->addWidget(box, 1);
  layOutDialog(dialog, nullptr, row, {ok, cancel});
}

std::string selectedProfile(const QComboBox& box) {
  return box.currentIndex() < 0 ? std::string() : ansi::fromQString(box.currentText());
}

}  // namespace dialog_parts
}  // namespace navilot
