// The main of every GUI test executable: a QApplication on the offscreen platform, so GUI
// tests drive real widgets without a display. Beside its primary screen of 800 by 600
// pixels the offscreen desktop has the other screen sizes users have, 640 by 480 and
// 1024 by 768, so that a test can show a window on each (see test_screens.h).

#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_screens.h"

namespace {

// The offscreen platform takes its screens from a file; the last one listed is the
// primary screen.
void describeScreens(QTemporaryFile& file) {
  using navilot::test::kTestScreens;
  std::string json = "{\"screens\": [";
  int x = 0;
  for (std::size_t i = 0; i < std::size(kTestScreens); ++i) {
    const QSize size = kTestScreens[std::size(kTestScreens) - 1 - i];
    json += (i ? ", " : "") + std::string("{\"name\": \"") + std::to_string(size.width()) + "x" +
            std::to_string(size.height()) + "\", \"x\": " + std::to_string(x) +
            ", \"y\": 0, \"width\": " + std::to_string(size.width()) +
            ", \"height\": " + std::to_string(size.height()) +
            ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}";
    x += size.width();
  }
  json += "]}";
  file.open();
  file.write(json.c_str());
  file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  QTemporaryFile screens;
  if (!platform || std::string(platform) == "offscreen") {
    describeScreens(screens);
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName().toStdString()).c_str(), 1);
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
