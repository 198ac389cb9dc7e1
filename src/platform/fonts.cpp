#include "platform/fonts.h"

#include <QFontMetricsF>

namespace navilot {
namespace {

// The rows of the details pane are 15 pixels high and a row's text is centred in it.
// At 11 pixels a capital's accent above (Å, É, Ü, Š) and its cedilla below (Ç) both
// stay a pixel inside such a row; from 12 pixels on the accents reach above it and are
// cut off.
constexpr int kPixelSize = 11;
// Every character takes 8 pixels, as on the old program's fixed-pitch system font, so
// the 50 characters of a result line's name fill the 397-pixel "Name" column with the
// list's margin and the keyword starts under its heading.
constexpr qreal kCharacterWidth = 8;

}  // namespace

QFont fixedPitchFont() {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setStyleStrategy(QFont::PreferNoShaping);
  f.setPixelSize(kPixelSize);
  const qreal advance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('M'));
  f.setStretch(qRound(100 * kCharacterWidth / advance));
  return f;
}

}  // namespace navilot
