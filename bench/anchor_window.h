#pragma once

// What the anchor windows share: the line of text the text-drawing anchor shows, in a
// font made as the program makes its fixed-pitch font (the family, the pixel size, the
// stretch that gives 8 pixels a character, no shaping), with Qt alone: the anchor pays
// for a font and a line of text what any Qt window pays, and nothing of the program's.

#include <QFont>
#include <QLabel>
#include <QWidget>

namespace navilot::bench {

inline QFont anchorFixedPitchFont() {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setStyleStrategy(QFont::PreferNoShaping);
  f.setPixelSize(11);
  f.setStretch(121);
  return f;
}

// One line of text at the top left of `window`.
inline QLabel* addTextLine(QWidget& window) {
  auto* line = new QLabel(QStringLiteral("Navilot: eine Zeile in der Schrift fester Breite"), &window);
  line->setFont(anchorFixedPitchFont());
  line->move(10, 10);
  return line;
}

}  // namespace navilot::bench
