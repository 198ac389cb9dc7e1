// bench_window [--empty | --text]
//
// The windows NAVILOT is measured against on X11. Without an option: a trivial Qt window
// of the main window's size with a one-line edit field and a list below it, which on
// every change of the text shows ten lines made of it (a keystroke drawn as cheaply as
// Qt draws one into a list). With --empty: an empty window of that size. With --text:
// a window of that size that draws one line of text in the program's fixed-pitch font.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

#include "bench/anchor_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(640, 480);
  const bool empty = argc >= 2 && std::strcmp(argv[1], "--empty") == 0;
  const bool text = argc >= 2 && std::strcmp(argv[1], "--text") == 0;
  if (text) navilot::bench::addTextLine(window);
  if (!empty && !text) {
    auto* edit = new QLineEdit(&window);
    auto* list = new QListWidget(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(list);
    QObject::connect(edit, &QLineEdit::textChanged, list, [list](const QString& text) {
      list->clear();
      for (int i = 0; i < 10; ++i) list->addItem(QStringLiteral("%1 %2").arg(text).arg(i));
      list->setCurrentRow(0);
    });
    edit->setFocus();
  }
  window.show();
  return app.exec();
}
