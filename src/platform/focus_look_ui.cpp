/*
 * Two independent paths meet in `install`. Painting goes through the proxy style, which lets the
 * base style draw a button and then lays a frame over it when the option carries the focus state.
 * The default look instead hangs on `focusChanged`, and its memory is kept in dynamic properties
 * on the buttons themselves. The application object must exist before either is set up.
 */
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
constexpr int kToolInset = 3;

void followFocus(QWidget* now) {
  // Null when no widget has the focus, as when the application loses it; the look then stays put.
  if (!now) return;
  const QList<QPushButton*> buttons = now->window()->findChildren<QPushButton*>();
  for (QPushButton* b : buttons) {
    // Recorded once per button, before `setDefault` below first changes it; a later reading would
    // take the moved look for the window's own choice.
    if (b->property(kDefaultSeen).toBool()) continue;
    b->setProperty(kDefaultSeen, true);
    b->setProperty(kOwnDefault, b->isDefault());
  }
  auto* focused = qobject_cast<QPushButton*>(now);
  // With OK the window's own default, focus on Cancel gives Cancel true and OK false; focus on a
  // text field makes OK true again.
  for (QPushButton* b : buttons) b->setDefault(focused ? b == focused : b->property(kOwnDefault).toBool());
}

// The platform's own mark of a focused button is a faint ring round its edge.
void drawFocusFrame(const QRect& rect, const QStyleOption& option, QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(option.palette.color(QPalette::Active, QPalette::Highlight), kFrameWidth));
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so moving each edge in by 1 keeps the 2-pixel stroke inside
  // `rect`.
  painter.drawRect(QRectF(rect).adjusted(kFrameWidth / 2, kFrameWidth / 2, -kFrameWidth / 2, -kFrameWidth / 2));
  painter.restore();
}

}  // namespace

void FocusLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_PushButton && (option->state & State_HasFocus)) {
    drawFocusFrame(subElementRect(SE_PushButtonFocusRect, option, widget), *option, *painter);
  }
}

void FocusLookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_ToolButton && (option->state & State_HasFocus)) {
    drawFocusFrame(option->rect.adjusted(kToolInset, kToolInset, -kToolInset, -kToolInset), *option, *painter);
  }
}

void FocusLookStyle::install() {
  if (!qobject_cast<FocusLookStyle*>(QApplication::style())) {
    // The base is made anew by name, since `setStyle` deletes the style it replaces.
    QApplication::setStyle(new FocusLookStyle(QApplication::style()->name()));
  }
  defaultLookFollowsFocus();
}

void defaultLookFollowsFocus() {
  // A second connection would run `followFocus` twice per change.
  static bool following = false;
  if (following) return;
  following = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) { followFocus(now); });
}

}  // namespace navilot
