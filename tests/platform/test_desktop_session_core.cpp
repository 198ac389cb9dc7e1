/*
 * Starts the program and the installer as child processes without a reachable desktop and checks
 * that each run ends normally with code 1, one line on stderr and nothing on stdout. A table gives
 * the display values and the exact line; runWithout builds the environment, waits for the end and
 * returns an Outcome.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <string>

namespace navilot {
namespace {

// A display that no server answers.
constexpr const char* kNoDisplay = ":271";

struct Outcome {
  int exitCode = -1;
  bool normalExit = false;
  std::string out, err;
};

Outcome runWithout(const char* program, const char* display, const char* wayland) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // An inherited QT_QPA_PLATFORM such as offscreen would let Qt start without a display. After the
  // removal, a null argument leaves its variable unset.
  for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) env.remove(v);
  if (display) env.insert("DISPLAY", display);
  if (wayland) env.insert("WAYLAND_DISPLAY", wayland);
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QString::fromUtf8(program), {});
  Outcome r;
  // The wait has no time limit. A program that cannot be started returns here with exit code -1
  // and normalExit false, which fails the checks.
  if (!p.waitForFinished(-1)) return r;
  r.normalExit = p.exitStatus() == QProcess::NormalExit;
  r.exitCode = p.exitCode();
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

TEST(DesktopSession, WithoutOneBothProgramsSaySoInOneLineAndEndWithOne) {
  struct Case {
    const char* program;
    const char* name;
    const char* display;
    const char* wayland;
    std::string line;
  } cases[] = {
      {NAVILOT_PROGRAM, "NAVILOT", kNoDisplay, nullptr,
       "NAVILOT needs a desktop session and could not reach one (DISPLAY=:271, WAYLAND_DISPLAY not set).\n"},
      {NAVILOT_INSTALLER, "navilot-install", kNoDisplay, nullptr,
       "navilot-install needs a desktop session and could not reach one (DISPLAY=:271, WAYLAND_DISPLAY not set).\n"},
      {NAVILOT_INSTALLER, "navilot-install", nullptr, "wayland-271",
       "navilot-install needs a desktop session and could not reach one (DISPLAY not set, "
       "WAYLAND_DISPLAY=wayland-271).\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = runWithout(c.program, c.display, c.wayland);
    EXPECT_TRUE(r.normalExit) << c.name << " aborted: " << r.err;
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace navilot
