#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "platform/desktop_session.h"
#include "platform/fonts_ui.h"
#include "search/navilot_app_ui.h"

int main(int argc, char** argv) {
  // Read while the application object connects to the display, and listed while the
  // toolbar is made.
  navilot::readFontConfigurationAhead();
  navilot::beginDesktopSessionCheck("NAVILOT");
  QApplication app(argc, argv);
  navilot::endDesktopSessionCheck();
  navilot::listFontsAhead();
  navilot::NavilotApp navilot;
  navilot.show();
  const int code = app.exec();
  // By now the exit command has saved what it saves, and the close box saves nothing:
  // tearing down every window and freeing the table row by row would only keep the
  // user waiting, so the process ends as it is.
  std::fflush(nullptr);
  std::_Exit(code);
}
