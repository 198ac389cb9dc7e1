/*
 * Shows a fixed letter in a text pane and opens the request form from a button below it. The
 * constructor uses letterLines twice, to fill the pane and to measure its width. `request_` starts
 * as null and Button1Click dereferences it, so setRequestForm must be called before the button can
 * be used.
 */
#include "info/t_anbieter_form.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "info/publisher.h"
#include "info/t_werbe_form.h"
#include "info/texts.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {

constexpr int kButtonSize = 36;
// The letter has 11 lines, so a height of 13 leaves room for two more.
constexpr int kPaneLines = 13;

}  // namespace

// Each entry is one displayed line, broken by hand; a longer line makes the pane, and with it the
// window, wider. The address comes from `publisher::kEmail`, so it is changed there.
QStringList TAnbieterForm::letterLines() {
  return {
      QStringLiteral("Sehr geehrter AOL-Anbieter,"),
      QStringLiteral("auf der Begrüßungsseite von Navilot stehen Werbeflächen zur"),
      QStringLiteral("Verfügung, auf denen Sie die Anwender des Programmes auf"),
      QStringLiteral("Ihr AOL-Angebot aufmerksam machen können."),
      QString(),
      QStringLiteral("Navilot erscheint vierteljährlich und wird über mehrere bekannte"),
      QStringLiteral("CD-ROMs sowie Online-Medien vertrieben."),
      QString(),
      QStringLiteral("Fordern Sie nähere Unterlagen an, entweder über das"),
      QStringLiteral("Bestellformular (Taste unten links) oder per E-Mail"),
      QStringLiteral("(E-Mail-Adresse: ") + kit::uiText(publisher::kEmail) + QStringLiteral(")."),
  };
}

TAnbieterForm::TAnbieterForm(QWidget* parent)
    : Form(parent),
      Memo1(kit::linesPane(this, QStringLiteral("Informationen für Anbieter"), letterLines())),
      Button1(kit::pictureButton(this, kButtonSize, ":/icons/order_form.svg")),
      OKButton(kit::okButton(*this, this)) {
  kit::setFixedFrame(*this, kInfosCaption);
  setObjectName(QStringLiteral("AnbieterForm"));

  Memo1->setObjectName(QStringLiteral("Memo1"));
  const QFontMetrics metrics(Memo1->font());
  // The width is that of the widest line plus 40 pixels. The height is 13 line spacings plus 16
  // pixels: at a spacing of 15 that makes 195 + 16 = 211.
  Memo1->setFixedSize(kit::widestLine(*Memo1, letterLines()) + 40, metrics.lineSpacing() * kPaneLines + 16);

  const QString buttonText = QStringLiteral("Zum Bestellformular für Werbungsunterlagen");
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAccessibleName(buttonText);
  auto* buttonLabel = new QLabel(buttonText, this);
  buttonLabel->setWordWrap(true);
  // Measured from the first part of the text, so that the label wraps after "für" and the last
  // word goes onto a second line.
  buttonLabel->setFixedWidth(buttonLabel->fontMetrics().horizontalAdvance(QStringLiteral("Zum Bestellformular für ")) +
                             4);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(10);
  bottom->addWidget(Button1);
  bottom->addWidget(buttonLabel);
  bottom->addStretch();
  bottom->addWidget(OKButton, 0, Qt::AlignBottom);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 14);
  layout->setSpacing(10);
  layout->addWidget(kit::heading(QStringLiteral("Informationen für Anbieter"), this));
  layout->addWidget(Memo1);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Button1, &QToolButton::clicked, this, &TAnbieterForm::Button1Click);
}

// Keeps only the address and takes no ownership; the form must exist for as long as the button can
// be clicked.
void TAnbieterForm::setRequestForm(TWerbeForm& form) { request_ = &form; }

void TAnbieterForm::Button1Click() { showModal(*request_); }

}  // namespace navilot
