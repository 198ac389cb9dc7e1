#pragma once

// Windows whose title bar carries the caption and no buttons: no minimize, maximize or
// close button. Qt asks for that through the Motif hints with the functions alone,
// which several window managers do not read for their buttons; the hints here carry the
// decorations too. A window manager that still offers to minimize such a window
// (openbox does) gets the window back at once: a minimized installer dialog would leave
// a screen without a way back on a desktop without a taskbar.

#include <QWidget>

namespace navilot {

void withoutTitleBarButtons(QWidget& window);

}  // namespace navilot
