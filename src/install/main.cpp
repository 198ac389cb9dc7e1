// The installer: started from the distribution medium, it installs NAVILOT's files
// from there as its setup script INSTALL.CFG lists them.

#include <QApplication>

#include "install/install_texts.h"
#include "install/installer_ui.h"
#include "install/medium.h"
#include "install/t_main.h"
#include "platform/desktop_session.h"
#include "platform/dos.h"
#include "platform/messages_ui.h"
#include "platform/widget_kit_ui.h"

int main(int argc, char** argv) {
  using namespace navilot;
  beginDesktopSessionCheck("navilot-install");
  QApplication app(argc, argv);
  endDesktopSessionCheck();
  messages::setApplicationTitle(kit::uiText(install::texts::kApplicationTitle));
  // A short beep marks every one of the installer's sounds.
  dos::setSoundOutput(&QApplication::beep);
  // The medium is where the installer lies, or where it was installed with the installer,
  // whatever the current directory is.
  dos::startOnMedium(
      install::mediumFolder(QCoreApplication::applicationDirPath().toStdString(), NAVILOT_INSTALLED_MEDIUM));
  install::Installer installer;
  installer.Main().showMaximized();
  return app.exec();
}
