#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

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
// DejaVu Sans Mono, the font the desktop gives for the family asked, is 6.61 pixels a
// character at that size, and 121 % makes it 8. Measured at that stretch first, the font
// the lists draw with is the only one loaded; a font of other widths is measured again
// unstretched.
constexpr int kUsualStretch = 121;
// FreeType rounds an advance to 1/64 pixel: a stretched advance stands within two such
// steps of the unstretched one times the stretch.
constexpr qreal kAdvanceRounding = 2.0 / 64;

struct ConfigurationReader {
  pthread_t thread{};
  bool running = false;
};

ConfigurationReader& configurationReader() {
  static ConfigurationReader reader;
  return reader;
}

// Qt reads the configuration with the first font it loads, and would read it a second
// time beside the helper thread while that is still reading.
void awaitFontConfiguration() {
  ConfigurationReader& reader = configurationReader();
  if (!reader.running) return;
  pthread_join(reader.thread, nullptr);
  reader.running = false;
}

void* readConfiguration(void*) {
  // A configuration that cannot be read fails Qt's own reading the same way later.
  FcInit();
  return nullptr;
}

QFont font(const char* family, int pixels, bool bold, bool italic) {
  awaitFontConfiguration();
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
  awaitFontConfiguration();
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  // The lists' Latin text has one glyph per character at the font's own advance, so it
  // needs no shaper; shaping every line on every paint was a third of drawing a list.
  f.setStyleStrategy(QFont::PreferNoShaping);
  f.setPixelSize(kPixelSize);
  QFont usual = f;
  usual.setStretch(kUsualStretch);
  int stretch =
      stretchForWidth(kCharacterWidth, QFontMetricsF(usual).horizontalAdvance(QLatin1Char('M')), kUsualStretch);
  if (stretch == 0) stretch = qRound(100 * kCharacterWidth / QFontMetricsF(f).horizontalAdvance(QLatin1Char('M')));
  f.setStretch(stretch);
  return f;
}

int stretchForWidth(qreal width, qreal advance, int stretch) {
  // The font's own advance lies between these two; a stretch rounded alike for both is
  // the one the font's own advance gives.
  const qreal narrowest = (advance - kAdvanceRounding) * 100 / stretch;
  const qreal widest = (advance + kAdvanceRounding) * 100 / stretch;
  if (narrowest <= 0) return 0;
  const int most = qRound(100 * width / narrowest);
  return most == qRound(100 * width / widest) ? most : 0;
}

void readFontConfigurationAhead() {
  ConfigurationReader& reader = configurationReader();
  if (reader.running) return;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // Linux starts a thread on the processor of the thread that starts it and leaves it
  // there for a while, taking turns with the windows being made: it gets another one.
  cpu_set_t processors;
  const int current = sched_getcpu();
  if (current >= 0 && sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1) {
    CPU_CLR(current, &processors);
    pthread_attr_setaffinity_np(&attributes, sizeof processors, &processors);
  }
  reader.running = pthread_create(&reader.thread, &attributes, readConfiguration, nullptr) == 0;
  pthread_attr_destroy(&attributes);
}

QFont arial(int pixels, bool bold, bool italic) { return font("Arial", pixels, bold, italic); }
QFont msSansSerif(int pixels, bool bold, bool italic) { return font("MS Sans Serif", pixels, bold, italic); }

}  // namespace navilot
