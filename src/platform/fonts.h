#pragma once

#include <QFont>

namespace navilot {

// The fixed-pitch font of the lists and the search fields: every character one width,
// so the result lines' keyword column lines up under its header.
QFont fixedPitchFont();

}  // namespace navilot
