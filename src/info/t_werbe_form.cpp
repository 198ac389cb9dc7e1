#include "info/t_werbe_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "info/page_style.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/ansi_validator.h"
#include "platform/messages.h"
#include "platform/printer.h"

namespace navilot {
namespace {

constexpr int kLabelWidth = 110;
constexpr int kWideField = 380;
constexpr int kNarrowField = 80;  // a postcode
constexpr int kContentWidth = kLabelWidth + kWideField + 60;

QToolButton* makeToolButton(const QString& text, const char* icon, const QString& accessible, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setIcon(QIcon(QString::fromLatin1(icon)));
  b->setIconSize(QSize(24, 24));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setAutoRaise(true);
  b->setAccessibleName(accessible);
  b->setMinimumHeight(34);
  return b;
}

}  // namespace

TWerbeForm::TWerbeForm(QWidget* parent)
    : Form(parent),
      NameEdit(new QLineEdit(this)),
      VornameEdit(new QLineEdit(this)),
      StrasseEdit(new QLineEdit(this)),
      PLZEdit(new QLineEdit(this)),
      OrtEdit(new QLineEdit(this)) {
  page::setFixedFrame(*this, QStringLiteral("Bestellschein"));
  setObjectName(QStringLiteral("WerbeForm"));
  page::setShownMaximized(*this);

  auto* strip = new QFrame(this);
  strip->setFrameShape(QFrame::StyledPanel);
  strip->setFrameShadow(QFrame::Raised);
  SpeedButton2 = makeToolButton(QStringLiteral("&Zurück"), ":/icons/back.svg", QStringLiteral("Zurück"), strip);
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  PrintBtn = makeToolButton(QStringLiteral("&Drucken"), ":/icons/print.svg", QStringLiteral("Drucken"), strip);
  PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(6, 4, 6, 4);
  stripLayout->addWidget(SpeedButton2);
  stripLayout->addWidget(PrintBtn);
  stripLayout->addStretch();
  setCancelButton(SpeedButton2);

  auto* instruction = new QLabel(
      QStringLiteral("Bestellschein für die Anforderung von Werbeunterlagen (bitte ausfüllen, ausdrucken und an "
                     "die auf dem Ausdruck angegebene Adresse senden)."),
      this);
  instruction->setWordWrap(true);
  QFont larger = instruction->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.15);
  instruction->setFont(larger);

  auto* panel = page::makeFrame(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(24, 20, 24, 20);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(10);
  const struct {
    QLineEdit* edit;
    const char* name;
    const char* label;
    int width;
  } fields[] = {
      {NameEdit, "NameEdit", "Name:", kWideField},       {VornameEdit, "VornameEdit", "Vorname:", kWideField},
      {StrasseEdit, "StrasseEdit", "Straße:", kWideField}, {PLZEdit, "PLZEdit", "PLZ:", kNarrowField},
      {OrtEdit, "OrtEdit", "Ort:", kWideField},
  };
  int row = 0;
  for (const auto& f : fields) {
    const QString text = QString::fromUtf8(f.label);
    // A label panel, its text at the right edge next to the field.
    auto* label = new QLabel(text, panel);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Raised);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMargin(3);
    label->setFixedWidth(kLabelWidth);
    label->setBuddy(f.edit);
    f.edit->setParent(panel);
    f.edit->setObjectName(QString::fromLatin1(f.name));
    f.edit->setAccessibleName(text.chopped(1));
    f.edit->setFixedWidth(f.width);
    f.edit->setMaxLength(static_cast<int>(kMaxText));
    f.edit->setValidator(new ansi::AnsiValidator(f.edit));
    grid->addWidget(label, row, 0);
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
  layout->addStretch(3);

  connect(SpeedButton2, &QToolButton::clicked, this, &TWerbeForm::SpeedButton2Click);
  connect(PrintBtn, &QToolButton::clicked, this, &TWerbeForm::PrintBtnClick);
}

RequestAddress TWerbeForm::address() const {
  return {ansi::fromQString(NameEdit->text()), ansi::fromQString(VornameEdit->text()),
          ansi::fromQString(StrasseEdit->text()), ansi::fromQString(PLZEdit->text()),
          ansi::fromQString(OrtEdit->text())};
}

void TWerbeForm::PrintBtnClick() {
  try {
    printer::PrintJob job;
    for (const std::string& line : requestLines(address())) job.writeLine(line);
    job.end();
  } catch (const printer::PrinterError& e) {
    messages::platformError(ansi::toQString(e.text()));
  }
}

void TWerbeForm::SpeedButton2Click() { closeForm(); }

}  // namespace navilot
