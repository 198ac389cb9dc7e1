// The installer on a real X display with a real window manager (openbox), as a user
// sees it: where the window manager puts the frames.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>

namespace navilot::install {
namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;

// A window's place with its frame, as the window manager has it.
struct Framed {
  int left = 0, top = 0, width = 0, height = 0;
};

class UnderOpenbox : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << tool << " missing";
    }
    int n = 400 + ::getpid() % 400;
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) ++n;
    display_ = QStringLiteral(":%1").arg(n);
    env_ = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) env_.remove(QString::fromLatin1(v));
    env_.insert(QStringLiteral("DISPLAY"), display_);
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env_.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    start(server_, QStringLiteral("Xvfb"),
          {display_, QStringLiteral("-screen"), QStringLiteral("0"),
           QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight), QStringLiteral("-nolisten"),
           QStringLiteral("tcp")});
    ASSERT_TRUE(waitFor([&] { return tool("xprop", {"-root"}).has_value(); })) << "no X server";
    start(windowManager_, QStringLiteral("openbox"), {});
    ASSERT_TRUE(waitFor([&] {
      // The work area is the last thing it sets up before it manages windows.
      auto check = tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
      auto area = tool("xprop", {"-root", "_NET_WORKAREA"});
      return check && check->find("window id") != std::string::npos && area && area->find('=') != std::string::npos;
    })) << "no window manager";
    start(installer_, QStringLiteral(NAVILOT_INSTALLER), {});
  }
  void TearDown() override {
    for (QProcess* p : {&installer_, &windowManager_, &server_}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->kill();
      p->waitForFinished(-1);
    }
  }

  void start(QProcess& p, const QString& program, const QStringList& args) {
    p.setProcessEnvironment(env_);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    ASSERT_TRUE(p.waitForStarted(-1)) << program.toStdString();
  }
  // What an X tool prints, or nothing when it fails.
  std::optional<std::string> tool(const char* program, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(QString::fromLatin1(program), args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput().toStdString();
  }
  // Waits for a condition the desktop takes its time over, for at most half a minute.
  template <typename F>
  static bool waitFor(F condition) {
    for (int i = 0; i < 300; ++i) {
      if (condition()) return true;
      QThread::msleep(100);
    }
    return false;
  }
  void key(const char* name) { ASSERT_TRUE(tool("xdotool", {"key", QString::fromLatin1(name)})); }

  // The window of this caption once the window manager has framed it.
  std::optional<Framed> framed(const char* caption) {
    auto ids = tool("xdotool", {"search", "--onlyvisible", "--name", QStringLiteral("^%1$").arg(caption)});
    if (!ids || ids->empty()) return std::nullopt;
    const QString id = QString::fromStdString(ids->substr(0, ids->find('\n')));
    auto info = tool("xwininfo", {"-id", id});
    auto extents = tool("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    if (!info || !extents || extents->find('=') == std::string::npos) return std::nullopt;
    int l = 0, r = 0, t = 0, b = 0, x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(extents->c_str() + extents->find('=') + 1, " %d, %d, %d, %d", &l, &r, &t, &b) != 4)
      return std::nullopt;
    auto number = [&](const char* label) {
      const std::size_t at = info->find(label);
      return at == std::string::npos ? -1 : std::atoi(info->c_str() + at + std::strlen(label));
    };
    x = number("Absolute upper-left X:");
    y = number("Absolute upper-left Y:");
    w = number("Width:");
    h = number("Height:");
    return Framed{x - l, y - t, w + l + r, h + t + b};
  }
  // Whether the framed window stands in the middle of the screen, within a pixel: the
  // window manager's frame has a border of its own that Qt may count apart.
  static bool centred(const Framed& f) {
    return std::abs(2 * f.left + f.width - kScreenWidth) <= 2 && std::abs(2 * f.top + f.height - kScreenHeight) <= 2;
  }
  ::testing::AssertionResult comesUpCentred(const char* caption) {
    std::optional<Framed> last;
    if (waitFor([&] { return (last = framed(caption)) && centred(*last); })) return ::testing::AssertionSuccess();
    if (!last) return ::testing::AssertionFailure() << caption << " not shown";
    return ::testing::AssertionFailure() << caption << " framed at " << last->left << "," << last->top << " "
                                         << last->width << "x" << last->height;
  }

  QTemporaryDir home_;
  QString display_;
  QProcessEnvironment env_;
  QProcess server_, windowManager_, installer_;
};

TEST_F(UnderOpenbox, TheDialogsComeUpCentredWithTheirFrameTheFirstTime) {
  ASSERT_TRUE(waitFor([&] {
    return tool("xdotool", {"search", "--onlyvisible", "--name", "^Installation der Datenbank$"}).has_value();
  }));
  key("Return");  // "&Start"
  EXPECT_TRUE(comesUpCentred("Installation"));
  key("Escape");
  key("Escape");  // "&Beenden"
  EXPECT_TRUE(comesUpCentred("Warnung"));
}

}  // namespace
}  // namespace navilot::install
