// bench_start_empty [--text]
//
// The starts bench_start is measured against: an application object and an empty window
// of the main window's size, which quits as soon as it has been drawn; with --text, the
// same window with one line of text in the program's fixed-pitch font. It ends as
// bench_start does, without tearing down: Qt's teardown reads the desktop's font
// configuration, which would count against the empty window a step the measure is not
// about.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include "bench/anchor_window.h"

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QWidget window;
  window.resize(640, 480);
  // The frame is complete when its last widget has been painted.
  QWidget* last = &window;
  if (argc >= 2 && std::strcmp(argv[1], "--text") == 0) last = navilot::bench::addTextLine(window);
  FirstPaint quit;
  last->installEventFilter(&quit);
  QTimer::singleShot(20'000, &app, [] { QApplication::exit(1); });
  window.show();
  const int code = app.exec();
  std::_Exit(code);
}
