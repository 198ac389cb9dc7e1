/*
 * Builds the welcome page as a two by two grid of frames above a row with a question, a check box
 * and the OK button. The constructor makes the buttons first, and the frame helpers then lay out
 * the contents. The check box and values_.splashSwitch follow each other: FormActivate copies the
 * switch into the box, and each toggle copies the box back. Both advertising buttons open the one
 * page given to setPlaceholderPage, which must have been called before either is clicked, because
 * placeholder_ is null until then.
 */
#include "info/t_splash_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "info/t_spl_click_form.h"
#include "info/texts.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {

constexpr int kIconSize = 64;
constexpr int kProductPoints = 30;
// Margins of the page and of its four frames, measured so that the page fits a 640 by
// 480 screen; on larger screens the frames grow around their centred contents.
constexpr int kPageMargin = 12;
constexpr int kFrameSpacing = 10;
const QMargins kFrameMargins(16, 14, 16, 14);

// The feature list: each feature starts with "* ", its further lines stand indented.
struct FeatureLine {
  UiText text;
  bool continued;
};
// Shown from top to bottom in this order, so a continued line must come directly after its
// feature: "automatische Übernahme in den" and "AOL-Client" both carry on "* Auswahl Privater
// Favoriten und".
constexpr FeatureLine kFeatures[] = {
    {"* Suche nach A - Z, Name, Kennwörtern,", false},
    {"Region, Branche, etc.", true},
    {"* Auswahl Privater Favoriten und", false},
    {"automatische Übernahme in den", true},
    {"AOL-Client", true},
    {"* zusätzlicher Informationsteil", false},
};

}  // namespace

// Keeps a reference to `values`, which must therefore outlive the form.
TSplashForm::TSplashForm(ProgramValues& values, QWidget* parent)
    : Form(parent),
      Button1(new QPushButton(QStringLiteral("Bitte anklicken"), this)),
      Button2(new QPushButton(QStringLiteral("Bitte anklicken"), this)),
      CheckBox1(new QCheckBox(QStringLiteral("Ja/Nein"), this)),
      OKButton(kit::okButton(*this, this)),
      values_(values) {
  kit::setFixedFrame(*this, kInfosCaption);
  setObjectName(QStringLiteral("SplashForm"));
  setShownMaximized(true);

  Button1->setObjectName(QStringLiteral("Button1"));
  Button2->setObjectName(QStringLiteral("Button2"));
  // Both buttons have the same caption, so the accessible names add which advertising space each
  // one belongs to.
  Button1->setAccessibleName(QStringLiteral("Bitte anklicken (Für alle AOL-Anbieter)"));
  Button2->setAccessibleName(QStringLiteral("Bitte anklicken (Oder auch hier)"));
  for (QPushButton* b : {Button1, Button2}) {
    // In a Qt dialog a focused auto-default button takes over the Enter key, and Enter would then
    // open the advertising page.
    b->setAutoDefault(false);
    b->setMinimumWidth(160);
  }

  auto* frames = new QGridLayout;
  frames->setSpacing(kFrameSpacing);
  frames->addWidget(makeProductFrame(), 0, 0);
  frames->addWidget(makeFeatureFrame(), 1, 0);
  // The left column holds the product above the features, the right column the two advertising
  // spaces.
  frames->addWidget(
      makeAdvertFrame(QStringLiteral("Für alle AOL-Anbieter:"),
                      QStringLiteral("Stellen Sie hier Ihr AOL-Programm den Anwendern von Navilot vor!"), Button1),
      0, 1);
  frames->addWidget(makeAdvertFrame(QStringLiteral("Oder auch hier!"),
                                    QStringLiteral("(Nähere Informationen hierzu im Info-Teil.)"), Button2),
                    1, 1);

  QLabel* question =
      kit::scaledLabel(QStringLiteral("Soll die Begrüßungsseite weiterhin angezeigt werden?"), this, 1.1);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  // The box itself says only "Ja/Nein", so its accessible name repeats the question that stands in
  // the separate label.
  CheckBox1->setAccessibleName(QStringLiteral("Soll die Begrüßungsseite weiterhin angezeigt werden? Ja/Nein"));
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(12);
  bottom->addWidget(question);
  bottom->addWidget(CheckBox1);
  bottom->addStretch();
  bottom->addWidget(OKButton);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
  layout->setSpacing(kFrameSpacing);
  // The stretch factor gives spare height to the frames, while the bottom row keeps its own
  // height.
  layout->addLayout(frames, 1);
  layout->addLayout(bottom);

  // Connected to toggled, not clicked, so a change made by setChecked() also runs the handler.
  connect(CheckBox1, &QCheckBox::toggled, this, &TSplashForm::CheckBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TSplashForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TSplashForm::Button2Click);
}

QWidget* TSplashForm::makeProductFrame() {
  QFrame* frame = kit::sunkenFrame(this);
  QLabel* product = kit::scaledLabel(QStringLiteral("Navilot 1.0"), frame, 1.0, true);
  // Starts from the label's own font, so only the size changes and the other attributes set by
  // scaledLabel stay.
  QFont f = product->font();
  f.setPointSize(kProductPoints);
  product->setFont(f);
  // Changes a copy of the label's palette; WindowText is the role in which a QLabel draws its
  // text.
  QPalette blue = product->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 160));
  product->setPalette(blue);
  QLabel* icon = kit::pictureLabel(frame, ":/icons/navilot.svg", kIconSize);
  icon->setAccessibleName(QStringLiteral("Programmsymbol"));

  auto* title = new QHBoxLayout;
  title->setSpacing(20);
  title->addWidget(icon);
  title->addWidget(product);
  title->addStretch();

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(kFrameMargins);
  layout->setSpacing(10);
  // This stretch and the one at the end share the spare height, which keeps the contents in the
  // middle of a taller frame.
  layout->addStretch();
  layout->addLayout(title);
  layout->addSpacing(8);
  layout->addWidget(kit::scaledLabel(QStringLiteral("Offline-Suchsystem für America Online"), frame, 1.35));
  layout->addWidget(kit::scaledLabel(QStringLiteral("Über 1200 Anbieteradressen"), frame, 1.35));
  layout->addStretch();
  return frame;
}

QWidget* TSplashForm::makeFeatureFrame() {
  QFrame* frame = kit::sunkenFrame(this);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(kFrameMargins);
  layout->setSpacing(4);
  layout->addStretch();
  for (const FeatureLine& line : kFeatures) {
    QLabel* label = kit::scaledLabel(line.text, frame, 1.3);
    // Further lines start under the text after "* ".
    if (line.continued) label->setIndent(label->fontMetrics().horizontalAdvance(QStringLiteral("* ")));
    layout->addWidget(label);
  }
  layout->addStretch();
  return frame;
}

// Places an existing button under a heading and a wrapped text. A button can stand in only one
// frame, so each call needs its own.
QWidget* TSplashForm::makeAdvertFrame(const QString& title, const QString& text, QPushButton* button) {
  QFrame* frame = kit::sunkenFrame(this);
  QLabel* heading = kit::scaledLabel(title, frame, 1.35, true);
  QLabel* body = kit::scaledLabel(text, frame, 1.35);
  body->setAlignment(Qt::AlignCenter);
  body->setWordWrap(true);
  // The constructor made the button as a child of the form. It moves to the frame whose layout
  // places it, and from then on the frame owns it.
  button->setParent(frame);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(button);
  buttonRow->addStretch();

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(kFrameMargins);
  layout->addWidget(heading);
  layout->addStretch();
  layout->addWidget(body);
  layout->addStretch();
  layout->addLayout(buttonRow);
  return frame;
}

// Keeps only the address, so the page must still exist whenever an advertising button is clicked.
void TSplashForm::setPlaceholderPage(TSplClickForm& page) { placeholder_ = &page; }

// Only the value 1 ticks the box. When this changes the box, toggled fires and CheckBox1Click
// writes the state back: with the switch at 0 and the box still ticked, the box is cleared and 0
// is stored again. When the box already matches, no signal comes and the switch is not written.
void TSplashForm::FormActivate() { CheckBox1->setChecked(values_.splashSwitch == 1); }

void TSplashForm::CheckBox1Click() { values_.splashSwitch = CheckBox1->isChecked() ? 1 : 0; }

void TSplashForm::Button1Click() { showModal(*placeholder_); }

void TSplashForm::Button2Click() { showModal(*placeholder_); }

}  // namespace navilot
