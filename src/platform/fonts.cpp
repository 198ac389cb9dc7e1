#include "platform/fonts.h"

#include <QFontDatabase>

namespace navilot {

QFont fixedPitchFont() {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPixelSize(13);
  return f;
}

}  // namespace navilot
