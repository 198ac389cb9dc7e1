/*
 * Builds an order form with a button strip at the top and a column of fixed width below it, and
 * prints what was typed. On printing, address() converts the five fields from Qt strings,
 * requestLines() turns them into the lines of the letter, and a print job writes these one by one.
 * Empty fields are not refused here.
 */
#include "info/t_werbe_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ansi.h"
#include "platform/messages_ui.h"
#include "platform/printer_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {

constexpr int kLabelWidth = 110;
constexpr int kWideField = 380;
constexpr int kNarrowField = 80;  // a postcode
// The label and field columns plus 60 for what surrounds them: the panel's side margins take 24 +
// 24 and the gap between the columns 10, together 58. The sum is 110 + 380 + 60 = 550, so a change
// to those margins must be matched here.
constexpr int kContentWidth = kLabelWidth + kWideField + 60;

constexpr double kInstructionScale = 1.15;
const QMargins kStripMargins(6, 4, 6, 4);

// The order form's strip buttons are flat until the mouse is over them.
QToolButton* stripButton(const UiText& caption, const char* icon, const char* objectName) {
  QToolButton* b = kit::toolButton(caption, QString::fromLatin1(icon), nullptr);
  b->setObjectName(QString::fromLatin1(objectName));
  b->setAutoRaise(true);
  return b;
}

}  // namespace

TWerbeForm::TWerbeForm(QWidget* parent)
    : Form(parent),
      NameEdit(kit::codePageEdit(this)),
      VornameEdit(kit::codePageEdit(this)),
      StrasseEdit(kit::codePageEdit(this)),
      PLZEdit(kit::codePageEdit(this)),
      OrtEdit(kit::codePageEdit(this)) {
  kit::setFixedFrame(*this, QStringLiteral("Bestellschein"));
  setObjectName(QStringLiteral("WerbeForm"));
  setShownMaximized(true);

  SpeedButton2 = stripButton("&Zurück", ":/icons/back.svg", "SpeedButton2");
  PrintBtn = stripButton("&Drucken", ":/icons/print.svg", "PrintBtn");
  QFrame* strip = kit::toolStrip(this, {SpeedButton2, PrintBtn}, kStripMargins);
  setCancelButton(SpeedButton2);

  QLabel* instruction = kit::scaledLabel(
      QStringLiteral("Bestellschein für die Anforderung von Werbeunterlagen (bitte ausfüllen, ausdrucken und an "
                     "die auf dem Ausdruck angegebene Adresse senden)."),
      this, kInstructionScale);
  instruction->setWordWrap(true);

  auto* panel = kit::sunkenFrame(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(24, 20, 24, 20);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(10);
  // One entry per row, from top to bottom. A further field also needs its value in address(), or
  // it will not be printed.
  const struct {
    QLineEdit* edit;
    const char* name;
    UiText label;
    int width;
  } fields[] = {
      {NameEdit, "NameEdit", "Name:", kWideField},
      {VornameEdit, "VornameEdit", "Vorname:", kWideField},
      {StrasseEdit, "StrasseEdit", "Straße:", kWideField},
      {PLZEdit, "PLZEdit", "PLZ:", kNarrowField},
      {OrtEdit, "OrtEdit", "Ort:", kWideField},
  };
  int row = 0;
  for (const auto& f : fields) {
    QLabel* label = kit::labelPanel(f.label, f.edit, kLabelWidth, panel);
    // The edits were created before the panel existed, with the form as parent, and move to the
    // panel here.
    f.edit->setParent(panel);
    f.edit->setObjectName(QString::fromLatin1(f.name));
    f.edit->setFixedWidth(f.width);
    grid->addWidget(label, row, 0);
    // The PLZ field is 80 wide in a column 380 wide; without an alignment Qt would centre it in
    // its cell.
    grid->addWidget(f.edit, row, 1, Qt::AlignLeft);
    ++row;
  }

  auto* column = new QVBoxLayout;
  column->setSpacing(18);
  column->addWidget(instruction);
  column->addWidget(panel);
  auto* columnHolder = new QWidget(this);
  columnHolder->setLayout(column);
  column->setContentsMargins(0, 0, 0, 0);
  // Gives the word-wrapped instruction a known width, so its line breaks do not depend on the size
  // of the window.
  columnHolder->setFixedWidth(kContentWidth);

  auto* centred = new QHBoxLayout;
  centred->addStretch();
  centred->addWidget(columnHolder);
  centred->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(strip);
  layout->addStretch(1);
  layout->addLayout(centred);
  // The stretches of 1 and 3 place the column above the middle: of 400 spare pixels, 100 go above
  // it and 300 below.
  layout->addStretch(3);

  connect(SpeedButton2, &QToolButton::clicked, this, &TWerbeForm::SpeedButton2Click);
  connect(PrintBtn, &QToolButton::clicked, this, &TWerbeForm::PrintBtnClick);
}

RequestAddress TWerbeForm::address() const {
  // The values fill RequestAddress by position, so their order must stay that of its members.
  return {ansi::fromQString(NameEdit->text()), ansi::fromQString(VornameEdit->text()),
          ansi::fromQString(StrasseEdit->text()), ansi::fromQString(PLZEdit->text()),
          ansi::fromQString(OrtEdit->text())};
}

void TWerbeForm::PrintBtnClick() {
  // Reading the fields, opening the job and writing all run inside the lambda, so an exception
  // from any of these steps reaches runOrShowError. One thrown by writeLine() skips the remaining
  // lines and end(), and the job is destroyed on the way out.
  messages::runOrShowError([this] {
    printer::PrintJob job;
    for (const std::string& line : requestLines(address())) job.writeLine(line);
    job.end();
  });
}

void TWerbeForm::SpeedButton2Click() { closeForm(); }

}  // namespace navilot
