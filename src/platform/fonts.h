#pragma once

#include <QFont>

namespace navilot {

// The fixed-pitch font of the lists and the search fields: every character one width,
// so the result lines' keyword column lines up under its header.
QFont fixedPitchFont();

// The installer's old fonts by name, at a size in pixels; the desktop substitutes a sans
// font where they are missing.
QFont arial(int pixels, bool bold = true, bool italic = false);
QFont msSansSerif(int pixels, bool bold = true, bool italic = false);

}  // namespace navilot
