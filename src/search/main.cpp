#include <QApplication>

#include "search/navilot_app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  navilot::NavilotApp navilot;
  navilot.show();
  return app.exec();
}
