// bench_start PROGRAM_DIR
//
// Starts as NAVILOT starts, with its files in PROGRAM_DIR: the application object, every
// window, the start-up sequence with reading the database and the first search, and the
// main window shown. It quits as soon as the result list has drawn its first line, and
// ends as the program does.
// Compared with bench_start_empty, which shows an empty window and quits.

#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "platform/fonts_ui.h"
#include "platform/program_dir.h"
#include "search/navilot_app_ui.h"

namespace {

// Quits on the first paint of a list that shows a line.
class FirstLineDrawn : public QObject {
 public:
  explicit FirstLineDrawn(QListView& list) : list_(list) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && list_.model()->rowCount() > 0) {
      QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QListView& list_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  navilot::readFontConfigurationAhead();
  QApplication app(argc, argv);
  navilot::listFontsAhead();
  navilot::program_dir::setDirectory(argv[1]);
  navilot::NavilotApp navilot;
  FirstLineDrawn quit(*navilot.main().ListBox1);
  navilot.main().ListBox1->viewport()->installEventFilter(&quit);
  // A start that never lists a line is a failure, not a wait without end.
  QTimer::singleShot(20'000, &app, [] { QApplication::exit(1); });
  navilot.show();
  const int code = app.exec();
  // Ends as the program's main does, without tearing down its windows.
  std::fflush(nullptr);
  std::_Exit(code);
}
