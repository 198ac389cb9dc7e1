/*
 * Turns the program's texts into ready-made Qt controls and small dialog layouts, and carries a
 * dialog's result back to the command that showed it. The overloads taking a UiText only convert
 * it with `uiText` and pass on to their QString twins, where the work is done. Text leaving a
 * control goes the other way, through `ansi::fromQString` into code page bytes. Labelling also
 * gives the labelled control its accessible name. Controls belong to the Qt parent they are given,
 * or to the strip or dialog that lays them out; `OutcomeForm` only refers to its caller's
 * variable.
 */
#include "platform/widget_kit_ui.h"

#include <QFontMetrics>
#include <QIcon>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/accessible_ui.h"
#include "platform/code_page.h"

namespace navilot {

// The default way swaps one character for one, so the length of the text and the cursor position
// still fit when the base class checks it.
QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
  if (folding_) {
    // The verdict is taken before folding and returned unchanged; the folded text is not checked
    // again.
    const State state = ansi::AnsiValidator::validate(input, pos);
    input = ansi::toQString(folding_(ansi::fromQString(input)));
    return state;
  }
  for (QChar& c : input) {
    // "é" becomes "É", while "µ" stays, because its capital is the Greek Mu, which Windows-1252
    // lacks.
    const QChar upper = c.toUpper();
    // ß and ÿ have capitals that are no single character of the code page.
    if (upper != c && ansi::representable(upper)) c = upper;
  }
  return ansi::AnsiValidator::validate(input, pos);
}

namespace kit {
namespace {

constexpr int kToolIcon = 24;
constexpr int kToolHeight = 34;
constexpr int kOkWidth = 90;
constexpr int kChoiceWidth = 160;
constexpr int kLabelMargin = 3;
// A 10 point label font gives a 13 point heading.
constexpr double kHeadingScale = 1.3;

// The code page's bytes below the blank and DEL are controls, and its five undefined
// bytes are read as the C1 controls of the same number; every other character of a text
// read from a file is a printable one.
class ControlsAsBlanks : public QStyledItemDelegate {
 public:
  ControlsAsBlanks(QObject* parent, int lineHeight) : QStyledItemDelegate(parent), lineHeight_(lineHeight) {}

  // Only ever raises the height: with a `lineHeight_` of 20, a style's 17 becomes 20 and its 24
  // stays. The 0 of an unspecified height therefore changes nothing.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), lineHeight_));
    return size;
  }

 protected:
  // Qt calls this both to paint and to measure an item, so the two agree on the replaced text.
  // Only the option's own copy of the string is changed, not the model's.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    for (QChar& c : option->text) {
      if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    }
  }

 private:
  int lineHeight_;
};

}  // namespace

// Keeps a reference to `outcome`, so the caller's variable has to outlive the form.
OutcomeForm::OutcomeForm(std::uint8_t& outcome, CloseBox closeBox, QWidget* parent)
    : Form(parent), outcome_(outcome), closeBox_(closeBox) {}

// The outcome is stored before the form is asked to close, so it is already in place for whatever
// the closing sets off.
void OutcomeForm::closeWith(std::uint8_t outcome) {
  outcome_ = outcome;
  closeForm();
}

// With `LeavesOutcome` the variable keeps what it held before, so the caller has to set it to a
// meaningful value before showing the form.
void OutcomeForm::FormCloseCommand() {
  if (closeBox_ == CloseBox::Cancels) outcome_ = kCancelled;
}

namespace {
// The length is passed along because a view need not end in a zero byte: `before()` stops in the
// middle of its literal, right at the "%1".
QString fromUtf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
}  // namespace

// The parts are decoded separately because their encodings differ: an "ü" is two bytes in the
// literal but one in the value. "I/O-Fehler %1" with the value "5" is joined from "I/O-Fehler ",
// "5" and an empty rest.
QString uiText(const UiText& text) {
  return fromUtf8(text.before()) + ansi::toQString(text.value()) + fromUtf8(text.after());
}

void setFixedFrame(Form& form, const QString& caption) {
  form.setWindowTitle(caption);
  // `CustomizeWindowHint` switches off the default decorations, so only those listed are asked
  // for. Qt hides a visible window when its flags change, so this belongs before the form is
  // shown.
  form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
}

QLabel* scaledLabel(const QString& text, QWidget* parent, double scale, bool bold) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  // Scales the point size, so the label's font has to be one that is set in points, not pixels.
  f.setPointSizeF(f.pointSizeF() * scale);
  f.setBold(bold);
  label->setFont(f);
  return label;
}

void setFixedFrame(Form& form, const UiText& caption) { setFixedFrame(form, uiText(caption)); }

QLabel* scaledLabel(const UiText& text, QWidget* parent, double scale, bool bold) {
  return scaledLabel(uiText(text), parent, scale, bold);
}

QLabel* heading(const QString& text, QWidget* parent) { return scaledLabel(text, parent, kHeadingScale, true); }

// Takes the text by value because it edits it in place: "&Name:" becomes "Name". Only a colon at
// the very end is dropped.
QString nameOfLabel(QString text) {
  text.remove(QLatin1Char('&'));
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text;
}

QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy) {
  accessible::describeNamedControls();
  auto* label = new QLabel(text, parent);
  // The buddy is what receives the focus when the user presses the label's accelerator.
  label->setBuddy(buddy);
  const QString name = nameOfLabel(text);
  buddy->setAccessibleName(name);
  // The line edit of a box that takes typed text is where the focus goes.
  if (auto* box = qobject_cast<QComboBox*>(buddy); box && box->lineEdit()) box->lineEdit()->setAccessibleName(name);
  return label;
}

QLabel* labelFor(QWidget* parent, const UiText& text, QWidget* buddy) { return labelFor(parent, uiText(text), buddy); }

QLabel* labelPanel(const QString& caption, QWidget* buddy, int width, QWidget* parent, const QString& hint) {
  QLabel* label = labelFor(parent, caption, buddy);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Raised);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMargin(kLabelMargin);
  label->setFixedWidth(width);
  // Without a hint the buddy keeps any description it already has.
  if (!hint.isEmpty()) {
    label->setToolTip(hint);
    buddy->setAccessibleDescription(hint);
  }
  return label;
}

QLabel* labelPanel(const UiText& caption, QWidget* buddy, int width, QWidget* parent) {
  return labelPanel(uiText(caption), buddy, width, parent);
}

QLabel* labelPanel(const UiText& caption, QWidget* buddy, int width, QWidget* parent, const UiText& hint) {
  return labelPanel(uiText(caption), buddy, width, parent, uiText(hint));
}

QLineEdit* codePageEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setMaxLength(static_cast<int>(kMaxText));
  // A line edit does not take ownership of its validator, so the edit is made its parent and
  // deletes it.
  edit->setValidator(new ansi::AnsiValidator(edit));
  return edit;
}

QLineEdit* upperCaseEdit(QWidget* parent, UpperCaseValidator::Folding folding) {
  auto* edit = new QLineEdit(parent);
  edit->setMaxLength(static_cast<int>(kMaxText));
  edit->setValidator(new UpperCaseValidator(edit, folding));
  return edit;
}

QComboBox* choiceList(QWidget* parent) {
  accessible::describeNamedControls();
  auto* box = new QComboBox(parent);
  box->setEditable(false);
  return box;
}

std::string chosenText(const QComboBox& box) {
  // Without the test for an index of -1, an editable box would hand over typed text that is no
  // chosen item.
  return box.currentIndex() < 0 ? std::string() : ansi::fromQString(box.currentText());
}

void drawControlsAsBlanks(QAbstractItemView& list, int lineHeight) {
  // A view does not own its delegate either; as a child of the list it lives exactly as long as it
  // is needed.
  list.setItemDelegate(new ControlsAsBlanks(&list, lineHeight));
}

QPlainTextEdit* readOnlyPane(QWidget* parent, const QString& accessibleName) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setAccessibleName(accessibleName);
  pane->setReadOnly(true);
  pane->setLineWrapMode(QPlainTextEdit::NoWrap);
  return pane;
}

QPlainTextEdit* linesPane(QWidget* parent, const QString& accessibleName, const QStringList& lines) {
  QPlainTextEdit* pane = readOnlyPane(parent, accessibleName);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The break stands only between lines, so no empty line follows the last one.
  pane->setPlainText(lines.join(QLatin1Char('\n')));
  return pane;
}

// Measures with the font the pane has now, so set the font first. The result is the bare text
// width, 0 for no lines; the pane's margins and frame come on top.
int widestLine(const QPlainTextEdit& pane, const QStringList& lines) {
  const QFontMetrics metrics(pane.font());
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

QFrame* sunkenFrame(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Sunken);
  return frame;
}

QFrame* infoPanel(QWidget* parent, const QString& headingText, const QStringList& paragraphs, PanelText style) {
  QFrame* panel = sunkenFrame(parent);
  auto* layout = new QVBoxLayout(panel);
  // 0 is a real spacing, so only a negative value leaves the style's own.
  if (style.spacing >= 0) layout->setSpacing(style.spacing);
  auto addText = [&](const QString& text) {
    auto* label = new QLabel(text, panel);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    if (style.selectable) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
  };
  QLabel* title = addText(headingText);
  // Starting from the label's own font keeps its family and size; only the weight changes.
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  for (const QString& text : paragraphs) addText(text);
  return panel;
}

QFrame* infoPanel(QWidget* parent, const UiText& headingText, std::initializer_list<UiText> paragraphs,
                  PanelText style) {
  QStringList texts;
  for (const UiText& p : paragraphs) texts << uiText(p);
  return infoPanel(parent, uiText(headingText), texts, style);
}

QPushButton* dialogButton(DialogButton which, QWidget* parent) {
  switch (which) {
    case DialogButton::Ok:
      return new QPushButton(QStringLiteral("OK"), parent);
    case DialogButton::Cancel:
      return new QPushButton(QStringLiteral("Abbruch"), parent);
    // Help leaves the switch for the return below it, so the function ends in a return on every
    // path, and a compiler can still warn about an enumerator that has no case.
    case DialogButton::Help:
      break;
  }
  return new QPushButton(QStringLiteral("&Hilfe"), parent);
}

QPushButton* okButton(Form& form, QWidget* parent) {
  auto* ok = new QPushButton(QIcon(QStringLiteral(":/icons/ok.svg")), QStringLiteral("OK"), parent);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setAccessibleName(QStringLiteral("OK"));
  ok->setDefault(true);
  ok->setMinimumWidth(kOkWidth);
  // This only closes the form. On an `OutcomeForm` it writes no outcome; `kConfirmed` is stored by
  // `closeConfirmed()`.
  QObject::connect(ok, &QPushButton::clicked, &form, &Form::closeForm);
  return ok;
}

QToolButton* toolButton(const QString& caption, const QString& icon, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText(caption);
  b->setIcon(QIcon(icon));
  b->setIconSize(QSize(kToolIcon, kToolIcon));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setMinimumHeight(kToolHeight);
  // Works on a copy, since `remove` edits in place and the caption shown must keep its
  // accelerator.
  b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  return b;
}

QToolButton* toolButton(const UiText& caption, const QString& icon, QWidget* parent) {
  return toolButton(uiText(caption), icon, parent);
}

QFrame* toolStrip(QWidget* parent, std::initializer_list<QToolButton*> buttons, const QMargins& margins) {
  auto* strip = new QFrame(parent);
  strip->setFrameShape(QFrame::StyledPanel);
  strip->setFrameShadow(QFrame::Raised);
  auto* layout = new QHBoxLayout(strip);
  layout->setContentsMargins(margins);
  for (QToolButton* b : buttons) {
    // The strip takes over the buttons, whatever parent they were made with.
    b->setParent(strip);
    layout->addWidget(b);
  }
  layout->addStretch();
  return strip;
}

QToolButton* pictureButton(QWidget* parent, int size, const char* icon) {
  auto* b = new QToolButton(parent);
  b->setFixedSize(size, size);
  if (icon) {
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    // Multiplying first matters in whole numbers: a size of 34 gives 68 / 3 = 22, whereas 2 / 3
    // alone would be 0.
    b->setIconSize(QSize(size * 2 / 3, size * 2 / 3));
  }
  return b;
}

QLabel* pictureLabel(QWidget* parent, const char* icon, int size) {
  auto* label = new QLabel(parent);
  label->setPixmap(QIcon(QString::fromLatin1(icon)).pixmap(size, size));
  return label;
}

// The row has no parent, so the caller has to add it to a layout, which then owns it. The stretch
// in front pushes the buttons to the right.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : buttons) row->addWidget(b);
  return row;
}

// Needs at least one button, because the first is used without a check, and a dialog that has no
// layout yet. `fields` must not be null; the dialog's layout takes it over.
void layOutDialog(QDialog& dialog, QWidget* panel, QLayout* fields, std::initializer_list<QPushButton*> buttons,
                  int gap) {
  for (QPushButton* b : buttons) b->setAutoDefault(false);
  (*buttons.begin())->setDefault(true);
  auto* layout = new QVBoxLayout(&dialog);
  if (panel) layout->addWidget(panel);
  layout->addLayout(fields);
  if (gap > 0) layout->addSpacing(gap);
  layout->addLayout(buttonRow(buttons));
  // The dialog also follows its contents when they grow or shrink later.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void layOutChoice(QDialog& dialog, const QString& label, QComboBox* box, QPushButton* ok, QPushButton* cancel) {
  box->setMinimumWidth(kChoiceWidth);
  auto* row = new QHBoxLayout;
  row->addWidget(labelFor(&dialog, label, box));
  // The stretch factor gives the list whatever width the label leaves over.
  row->addWidget(box, 1);
  layOutDialog(dialog, nullptr, row, {ok, cancel});
}

}  // namespace kit
}  // namespace navilot
