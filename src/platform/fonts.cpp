#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QStringList>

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

QFont font(const char* family, int pixels, bool bold, bool italic) {
  static const bool substituted = [] {
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Sans Serif")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    return true;
  }();
  (void)substituted;
  QFont f(QString::fromLatin1(family));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace

QFont fixedPitchFont() {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  // The lists' Latin text has one glyph per character at the font's own advance, so it
  // needs no shaper; shaping every line on every paint was a third of drawing a list.
  f.setStyleStrategy(QFont::PreferNoShaping);
  f.setPixelSize(kPixelSize);
  const qreal advance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('M'));
  f.setStretch(qRound(100 * kCharacterWidth / advance));
  return f;
}

QFont arial(int pixels, bool bold, bool italic) { return font("Arial", pixels, bold, italic); }
QFont msSansSerif(int pixels, bool bold, bool italic) { return font("MS Sans Serif", pixels, bold, italic); }

}  // namespace navilot
