/*
 * Shows copy progress from code that keeps the thread busy instead of returning to the event loop.
 * The constructor builds two text labels, a picture and the bar; showNow brings the window up, and
 * after a change to a label or the gauge, paintNow puts it on the screen. Meanwhile closeEvent and
 * eventFilter keep the window open and in front.
 */
#include "install/t_cpy_prg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPainter>

#include "install/install_texts.h"
#include "platform/fonts_ui.h"
#include "platform/title_bar_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot::install {
namespace {
constexpr QSize kClientSize(377, 140);
// Must fit the client width: 377 less two margins of 24 leaves 329, and picture 16, gap 12 and bar
// 286 take 314.
constexpr QSize kGaugeSize(286, 26);
constexpr int kPictureSize = 16;
}  // namespace

tCpyPrg::tCpyPrg(QWidget* parent) : Form(parent) {
  setWindowTitle(kit::uiText(texts::kCopyCaption));
  withoutTitleBarButtons(*this);
  setWindowModality(Qt::WindowModal);
  setFixedSize(kClientSize);
  // The window manager raises a window that is clicked, even one under a modal one.
  if (parent) parent->installEventFilter(this);

  Label2 = new QLabel(kit::uiText(texts::kCopying), this);
  Label2->setFont(msSansSerif(13));
  Label2->setStyleSheet(QStringLiteral("color: navy;"));
  Label1 = new QLabel(this);
  Label1->setFont(msSansSerif(13));
  Label1->setStyleSheet(QStringLiteral("color: red;"));
  Picture = kit::pictureLabel(this, ":/icons/install.svg", kPictureSize);
  Picture->setFixedSize(kPictureSize, kPictureSize);
  Gauge1 = new Gauge(this);
  Gauge1->setRange(0, 100);
  Gauge1->setValue(0);
  Gauge1->setTextVisible(true);
  Gauge1->setFormat(QStringLiteral("%p%"));
  Gauge1->setAlignment(Qt::AlignCenter);
  Gauge1->setFixedSize(kGaugeSize);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(24, 20, 24, 20);
  grid->setHorizontalSpacing(12);
  grid->addWidget(Label2, 0, 0, 1, 2);
  grid->addWidget(Label1, 0, 2);
  grid->addWidget(Picture, 1, 0, 1, 1, Qt::AlignVCenter);
  grid->addWidget(Gauge1, 1, 1, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
  grid->setColumnStretch(2, 1);
}

void Gauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  const QRect inside = rect().adjusted(1, 1, -1, -1);
  const int span = maximum() - minimum();
  // A span of 0 would divide by zero. In the 286-pixel bar the inside is 284 wide, so value 50
  // fills 284 * 50 / 100 = 142 pixels.
  const int filled = span > 0 ? inside.width() * (value() - minimum()) / span : 0;
  const QRect fill(inside.left(), inside.top(), filled, inside.height());
  p.fillRect(inside, Qt::white);
  p.fillRect(fill, Qt::blue);
  p.setPen(Qt::gray);
  p.drawRect(frame);
  p.setFont(font());
  p.setClipRect(fill);
  p.setPen(Qt::white);
  p.drawText(inside, Qt::AlignCenter, text());
  // The rest of the inside after the first clip, so the text changes colour exactly where the fill
  // ends, even within a digit.
  p.setClipRegion(QRegion(inside).subtracted(QRegion(fill)));
  p.setPen(Qt::black);
  p.drawText(inside, Qt::AlignCenter, text());
}

void tCpyPrg::showNow() {
  show();
  raise();
  paintNow();
}

// An ignored close event makes close() fail as well, so code that is finished with the window has
// to hide it.
void tCpyPrg::closeEvent(QCloseEvent* event) { event->ignore(); }

bool tCpyPrg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::WindowActivate && isVisible()) {
    raise();
    activateWindow();
  }
  return Form::eventFilter(watched, event);
}

void tCpyPrg::setGauge(int value) {
  if (value >= 0 && value <= 100) Gauge1->setValue(value);
}

void tCpyPrg::paintNow() {
  // Lets the window system map and expose the window, but takes no input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // update() would only queue the painting until control returns to the event loop.
  repaint();
}

}  // namespace navilot::install
