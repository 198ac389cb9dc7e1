#include "platform/focus_look_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace navilot {
namespace {

// Marks the button a window made its default itself, before the focus moved the look.
constexpr const char* kOwnDefault = "navilotOwnDefault";
constexpr const char* kDefaultSeen = "navilotDefaultSeen";
constexpr qreal kFrameWidth = 2;

void followFocus(QWidget* now) {
  if (!now) return;
  const QList<QPushButton*> buttons = now->window()->findChildren<QPushButton*>();
  for (QPushButton* b : buttons) {
    if (b->property(kDefaultSeen).toBool()) continue;
    b->setProperty(kDefaultSeen, true);
    b->setProperty(kOwnDefault, b->isDefault());
  }
  auto* focused = qobject_cast<QPushButton*>(now);
  for (QPushButton* b : buttons) b->setDefault(focused ? b == focused : b->property(kOwnDefault).toBool());
}

}  // namespace

void FocusLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  // The platform's own frame is a faint ring, and shows only after a key moved the focus.
  if (element != PE_FrameFocusRect || !qobject_cast<const QAbstractButton*>(widget)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), kFrameWidth));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(
      QRectF(option->rect).adjusted(kFrameWidth / 2, kFrameWidth / 2, -kFrameWidth / 2, -kFrameWidth / 2));
  painter->restore();
}

void FocusLookStyle::install() {
  if (!qobject_cast<FocusLookStyle*>(QApplication::style())) {
    QApplication::setStyle(new FocusLookStyle(QApplication::style()->name()));
  }
  defaultLookFollowsFocus();
}

void defaultLookFollowsFocus() {
  static bool following = false;
  if (following) return;
  following = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) { followFocus(now); });
}

}  // namespace navilot
