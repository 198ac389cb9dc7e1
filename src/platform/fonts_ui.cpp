#include "platform/fonts_ui.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSemaphore>
#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <mutex>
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

// The helper thread that reads the font configuration and, once the application object
// is there, does what Qt does with the first font, for as long as the window thread has
// not asked for one.
struct FontsAhead {
  bool running = false;
  std::mutex mutex;
  std::condition_variable changed;
  bool applicationMade = false;
  bool fontAsked = false;
  bool done = false;
};

// Never destroyed: the thread may still be ending when the program ends.
FontsAhead& fontsAhead() {
  static auto* ahead = new FontsAhead;
  return *ahead;
}

// Qt reads the configuration and lists the fonts with the first font it loads, and would
// do both a second time beside the helper thread while that is still at them. The thread
// is not joined: its end, which frees what it loaded for itself, need not be waited for.
void awaitFontConfiguration() {
  FontsAhead& ahead = fontsAhead();
  if (!ahead.running) return;
  std::unique_lock lock(ahead.mutex);
  ahead.fontAsked = true;
  ahead.changed.notify_all();
  ahead.changed.wait(lock, [&ahead] { return ahead.done; });
  ahead.running = false;
}

// Where the application's font names no installed family (the generic "Sans Serif"), Qt
// finds its stand-ins and keeps them in the database as well. The font is a copy of its
// own, so that the one the windows share keeps no engine of this thread.
void findStandIns() {
  QFont font = QGuiApplication::font();
  font.setFamilies(font.families());
  QFontMetrics(font).height();
}

// After the configuration, each step only while the window thread has not asked for a
// font yet.
void doFontsAhead(FontsAhead& ahead) {
  // A configuration that cannot be read fails Qt's own reading the same way later.
  FcInit();
  std::unique_lock lock(ahead.mutex);
  ahead.changed.wait(lock, [&ahead] { return ahead.applicationMade || ahead.fontAsked; });
  if (ahead.fontAsked) return;
  lock.unlock();
  // Qt's font database is one for all threads and guards itself: the list of the
  // desktop's fonts made here serves the window thread.
  QFontDatabase::families();
  lock.lock();
  if (ahead.fontAsked) return;
  lock.unlock();
  findStandIns();
}

// Qt's raster engine hands a long run of blended spans (a translucent line across a
// column header, say) in up to four parts to the threads of the global thread pool,
// and made those threads on the window's first paint, where the window thread waited
// for them to start; a process whose pool threads were made that late also took some
// 4 ms longer to end. Made here, while the window thread builds the window, the paint
// finds them waiting. Each task holds its thread until all are running, so that each
// part has a thread of its own.
constexpr int kDrawingThreads = 4;

void startDrawingThreads() {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int count = std::min(kDrawingThreads, pool->maxThreadCount());
  struct Gate {
    QSemaphore running;
    QSemaphore open;
  };
  // Shared with the tasks, which may still be leaving the gate when this returns.
  const auto gate = std::make_shared<Gate>();
  for (int i = 0; i < count; ++i) {
    pool->start([gate] {
      gate->running.release();
      gate->open.acquire();
    });
  }
  gate->running.acquire(count);
  gate->open.release(count);
}

void* readFontsAhead(void*) {
  FontsAhead& ahead = fontsAhead();
  doFontsAhead(ahead);
  {
    const std::lock_guard lock(ahead.mutex);
    ahead.done = true;
    ahead.changed.notify_all();
  }
  startDrawingThreads();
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
  FontsAhead& ahead = fontsAhead();
  if (ahead.running) return;
  // The pool is made on this thread, whose objects live as long as the program.
  QThreadPool::globalInstance();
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
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  ahead.running = pthread_create(&thread, &attributes, readFontsAhead, nullptr) == 0;
  pthread_attr_destroy(&attributes);
}

void listFontsAhead() {
  FontsAhead& ahead = fontsAhead();
  {
    const std::lock_guard lock(ahead.mutex);
    ahead.applicationMade = true;
  }
  ahead.changed.notify_all();
}

QFont arial(int pixels, bool bold, bool italic) { return font("Arial", pixels, bold, italic); }
QFont msSansSerif(int pixels, bool bold, bool italic) { return font("MS Sans Serif", pixels, bold, italic); }

}  // namespace navilot
