#pragma once

// Which buttons a key presses, seen through the real widgets: the buttons' own handlers
// are taken off first, so a test sees the press and nothing that the handler would do.

#include <QAbstractButton>
#include <QWidget>
#include <vector>

namespace navilot::test {

// The buttons that one press of Enter presses in `window`, with the focus on `focus`,
// or on no control at all for nullptr. The window's buttons keep no handler afterwards.
std::vector<QAbstractButton*> buttonsPressedByEnter(QWidget& window, QWidget* focus);

}  // namespace navilot::test
