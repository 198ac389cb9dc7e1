// bench_start_empty
//
// The start bench_start is measured against: an application object and an empty window
// of the main window's size, which quits as soon as it has been drawn. It ends as
// bench_start does, without tearing down: Qt's teardown reads the desktop's font
// configuration, which would count against the empty window a step the measure is not
// about.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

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
  FirstPaint quit;
  window.installEventFilter(&quit);
  QTimer::singleShot(20'000, &app, [] { QApplication::exit(1); });
  window.show();
  const int code = app.exec();
  std::_Exit(code);
}
