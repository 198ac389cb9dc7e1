/*
 * Replaces the click handlers of a window's buttons with a recorder, sends one Enter and returns
 * the buttons that were clicked.
 */
#include "support/keyboard.h"

#include <QTest>

namespace navilot::test {

std::vector<QAbstractButton*> buttonsPressedByEnter(QWidget& window, QWidget* focus) {
  std::vector<QAbstractButton*> pressed;
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(b, &QAbstractButton::clicked, b, [&pressed, b] { pressed.push_back(b); });
  }
  if (focus) {
    focus->setFocus();
  } else if (QWidget* f = window.focusWidget()) {
    f->clearFocus();
  }
  // Without a focused control the key goes to the window itself, where a default button can still
  // take it.
  QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Return);
  // The recorders refer to the local list and must be gone before it is.
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
    QObject::disconnect(b, &QAbstractButton::clicked, b, nullptr);
  return pressed;
}

}  // namespace navilot::test
