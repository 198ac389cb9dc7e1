#pragma once

// Windows whose title bar carries the caption and no buttons: no minimize, maximize or
// close button. Qt asks for that through the Motif hints with the functions alone,
// which several window managers do not read for their buttons; the hints here carry the
// decorations too. A window manager that still offers to minimize such a window
// (openbox does) gets it back at once, as every modal form does (`comesBackWhenMinimized`).

#include <QWidget>

namespace navilot {

void withoutTitleBarButtons(QWidget& window);

// A modal window that a window manager lets the user minimize anyway is brought back at
// once: its owner waits for it, and a desktop without a taskbar offers no way back.
void comesBackWhenMinimized(QWidget& window);

// The frame around a window as far as Qt knows it: none before the window manager has
// framed it, and none on a desktop without one.
QMargins frameOf(const QWidget& window);
// The frame the window manager puts around `window`: its own once known, else that of a
// framed window already on screen, since all its windows wear the same; nothing before
// the first.
QMargins expectedFrame(const QWidget& window);

}  // namespace navilot
