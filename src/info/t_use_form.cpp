#include "info/t_use_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "info/texts.h"
#include "platform/ansi.h"
#include "platform/fonts_ui.h"
#include "platform/messages_ui.h"
#include "platform/program_dir.h"
#include "platform/text_file.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {

constexpr int kButtonSize = 28;
// The label column is this wide where the window has the room and gives way first, down
// to its narrowest, so that the pane can show whole lines of the information file.
constexpr int kLabelWidth = 220;
constexpr int kNarrowestLabel = 90;
constexpr int kPaneColumns = 72;
constexpr int kPageMargin = 16;
constexpr int kRowSpacing = 10;
constexpr int kBodySpacing = 12;
// A section's title takes at most this many lines of its label.
constexpr int kTitleLines = 2;

std::string infoPath() { return program_dir::file(aolinfo::kInfoFileName); }
// Beside the information file, wherever that was found.
std::string tempPath() { return program_dir::file(aolinfo::kTempFileName); }

// `title` as it fits `lines` lines of `width` pixels: wrapped at blanks (inside a word
// wider than a line), and the rest of a longer title elided at the end of the last line.
QString fittedTitle(const QString& title, const QFont& font, int width, int lines) {
  QTextLayout layout(title, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList shown;
  layout.beginLayout();
  for (int i = 0; i < lines; ++i) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    if (i == lines - 1) {
      shown << QFontMetrics(font).elidedText(title.mid(line.textStart()), Qt::ElideRight, width);
    } else {
      shown << title.mid(line.textStart(), line.textLength());
    }
  }
  layout.endLayout();
  return shown.join(QLatin1Char('\n'));
}

}  // namespace

TUseForm::TUseForm(QWidget* parent)
    : Form(parent),
      Memo1(kit::readOnlyPane(this, QStringLiteral("Informationstext"))),
      OKButton(kit::okButton(*this, this)) {
  kit::setFixedFrame(*this, kInfosCaption);
  setObjectName(QStringLiteral("UseForm"));
  setShownMaximized(true);

  // Each button runs its own handler, as a click on button n does.
  constexpr std::array<bool (TUseForm::*)(), aolinfo::kMaxSections> handlers = {
      &TUseForm::Button1Click, &TUseForm::Button2Click, &TUseForm::Button3Click, &TUseForm::Button4Click,
      &TUseForm::Button5Click, &TUseForm::Button6Click, &TUseForm::Button7Click};
  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(kRowSpacing);
  rows->setVerticalSpacing(kRowSpacing);
  for (int i = 0; i < aolinfo::kMaxSections; ++i) {
    QToolButton* b = kit::pictureButton(this, kButtonSize);
    b->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->setFixedWidth(kLabelWidth);
    // The same height for every title, so that no row moves for a long one.
    label->setTextFormat(Qt::PlainText);
    label->setFixedHeight(kTitleLines * label->fontMetrics().lineSpacing());
    rows->addWidget(b, i, 0);
    rows->addWidget(label, i, 1);
    Buttons[static_cast<std::size_t>(i)] = b;
    Labels[static_cast<std::size_t>(i)] = label;
    connect(b, &QToolButton::clicked, this, handlers[static_cast<std::size_t>(i)]);
  }
  rows->setRowStretch(aolinfo::kMaxSections, 1);

  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(fixedPitchFont());
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Where the screen is too narrow for whole lines the pane scrolls sideways.
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* body = new QHBoxLayout;
  body->setSpacing(kBodySpacing);
  body->addLayout(rows);
  body->addWidget(Memo1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
  layout->setSpacing(14);
  layout->addWidget(kit::heading(QStringLiteral("Informationen über AOL:"), this));
  layout->addLayout(body, 1);
  layout->addLayout(buttons);

  ClearLabel();
  ClearButton();
}

// Takes 72 characters of the fixed-pitch font plus the document margins, rounds up, then adds
// frame and scroll bar. With 8-pixel characters, margins of 4, a frame of 1 and a 16-pixel bar
// that is 576 + 8 + 2 + 16 = 602.
int TUseForm::paneWidthForWholeLines() const {
  const qreal text = kPaneColumns * QFontMetricsF(Memo1->font()).horizontalAdvance(QLatin1Char('M')) +
                     2 * Memo1->document()->documentMargin();
  return qCeil(text) + 2 * Memo1->frameWidth() + Memo1->verticalScrollBar()->sizeHint().width();
}

void TUseForm::fitLabelColumn() {
  const int besidePane = 2 * kPageMargin + kButtonSize + kRowSpacing + kBodySpacing;
  const int spare = width() - besidePane - paneWidthForWholeLines();
  const int labelWidth = std::clamp(spare, kNarrowestLabel, kLabelWidth);
  for (QLabel* label : Labels) label->setFixedWidth(labelWidth);
  showTitles();
  // The window's layout has been fitted to the new size already, to the old column.
  if (layout()) layout()->activate();
}

void TUseForm::showTitles() {
  for (std::size_t i = 0; i < Labels.size(); ++i) {
    QLabel* label = Labels[i];
    const QString shown = fittedTitle(titles_[i], label->font(), label->contentsRect().width(), kTitleLines);
    label->setText(shown);
    label->setToolTip(shown == titles_[i] ? QString() : titles_[i]);
  }
}

void TUseForm::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  fitLabelColumn();
}

void TUseForm::FormActivate() {
  ClearLabel();
  ClearButton();
  const bool read = messages::runOrShowError([this] {
    const std::vector<std::string> titles = aolinfo::readTitles(infoPath());
    for (std::size_t i = 0; i < titles.size(); ++i) {
      const QString title = ansi::toQString(titles[i]);
      titles_[i] = title;
      Buttons[i]->setAccessibleName(title);
      Buttons[i]->setVisible(true);
    }
    showTitles();
  });
  if (read) Button1Click();
}

bool TUseForm::showSection(int n) {
  ClearColor();
  setLabelColour(Labels[static_cast<std::size_t>(n - 1)], Qt::red);
  clearPane();
  return messages::runOrShowError([&] { GetLines(n); });
}

// loadSection may throw, so pane and lines_ change only after it and keep matching. lines_ holds
// the lines as loaded, the pane their converted text.
void TUseForm::GetLines(int n) {
  std::vector<std::string> lines = aolinfo::loadSection(infoPath(), n, tempPath());
  QStringList text;
  for (const auto& line : lines) text << ansi::toQString(line);
  Memo1->setPlainText(text.join(QLatin1Char('\n')));
  lines_ = std::move(lines);
}

void TUseForm::clearPane() {
  Memo1->clear();
  lines_.clear();
}

void TUseForm::ClearColor() {
  for (QLabel* label : Labels) setLabelColour(label, Qt::black);
}

void TUseForm::ClearLabel() {
  for (QString& title : titles_) title.clear();
  showTitles();
}

void TUseForm::ClearButton() {
  // FormActivate shows the buttons again one by one, so a section without a title has none.
  for (QToolButton* b : Buttons) b->setVisible(false);
}

void TUseForm::setLabelColour(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

}  // namespace navilot
