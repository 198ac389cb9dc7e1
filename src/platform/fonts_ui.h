#pragma once

#include <QFont>

namespace navilot {

// The fixed-pitch font of the lists and the search fields: every character one width,
// so the result lines' keyword column lines up under its header.
QFont fixedPitchFont();

// The stretch in percent that makes a character of a fixed-pitch font `width` pixels
// wide, from its advance `advance` measured at the stretch `stretch`; 0 where that
// advance leaves the stretch in doubt.
int stretchForWidth(qreal width, qreal advance, int stretch);

// Starts reading the desktop's font configuration on a helper thread, for a start that
// has other work to do before its first text: the program's main calls it before it
// makes the application object, and the program's first font waits for it.
// The helper thread then makes the threads Qt draws with (see fonts_ui.cpp).
void readFontConfigurationAhead();
// Tells that thread that the application object is there: it goes on to list the
// desktop's fonts for Qt, and to find the stand-ins for the application's font, while
// the window thread makes the windows.
void listFontsAhead();

// The installer's old fonts by name, at a size in pixels; the desktop substitutes a sans
// font where they are missing.
QFont arial(int pixels, bool bold = true, bool italic = false);
QFont msSansSerif(int pixels, bool bold = true, bool italic = false);

}  // namespace navilot
