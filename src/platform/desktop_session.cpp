/*
 * Holds back Qt's messages while the application object is made, and prints one line of its own if
 * that fails. beginDesktopSessionCheck must run before the object is constructed and
 * endDesktopSessionCheck after it. In between, holdOrGiveUp stores what arrives or, on a fatal
 * message, ends the process with status 1.
 */
#include "platform/desktop_session.h"

#include <QtCore/qlogging.h>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace navilot {
namespace {

struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

std::string& checkedProgram() {
  static std::string p;
  return p;
}

std::vector<HeldMessage>& held() {
  static std::vector<HeldMessage> h;
  return h;
}

QtMessageHandler& earlierHandler() {
  static QtMessageHandler h = nullptr;
  return h;
}

std::string described(const char* variable) {
  const char* value = std::getenv(variable);
  return std::string(variable) + (value && *value ? std::string("=") + value : " not set");
}

// The context's pointers can be null, and a std::string must not be built from a null pointer.
std::string orEmpty(const char* text) { return text ? text : ""; }

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // A fatal message while the application object is made means that no display
  // platform could be had; Qt's own lines would only talk of reinstalling.
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", noDesktopSessionText(checkedProgram()).c_str());
    // _Exit runs no exit handlers and need not flush streams.
    std::fflush(stderr);
    std::_Exit(1);
  }
  held().push_back(
      {type, orEmpty(context.file), orEmpty(context.function), orEmpty(context.category), context.line, text});
}

}  // namespace

std::string noDesktopSessionText(const std::string& program) {
  return program + " needs a desktop session and could not reach one (" + described("DISPLAY") + ", " +
         described("WAYLAND_DISPLAY") + ").";
}

void beginDesktopSessionCheck(std::string program) {
  checkedProgram() = std::move(program);
  held().clear();
  earlierHandler() = qInstallMessageHandler(holdOrGiveUp);
}

void endDesktopSessionCheck() {
  // Must come before the replay: with holdOrGiveUp still installed, qt_message_output would append
  // to the very vector being walked.
  qInstallMessageHandler(earlierHandler());
  for (const HeldMessage& m : held()) {
    const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
    qt_message_output(m.type, context, m.text);
  }
  held().clear();
}

}  // namespace navilot
