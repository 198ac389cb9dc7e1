#pragma once

// Both programs need a desktop session. Where DISPLAY or WAYLAND_DISPLAY names one that
// does not answer, Qt gives up while it makes the application object, with a message
// about reinstalling the application, and aborts. The programs say instead, in one
// line, what they need and could not reach, and end with exit code 1.

#include <string>

namespace navilot {

// Called right before the application object is made: until `endDesktopSessionCheck`,
// what Qt says is held back, and should Qt give up, `program` says in one line on
// standard error that it needs a desktop session, naming DISPLAY and WAYLAND_DISPLAY,
// and the process ends with 1.
void beginDesktopSessionCheck(std::string program);
// Called once the application object is there: what Qt said meanwhile goes out as it
// came.
void endDesktopSessionCheck();

// The line that says so.
std::string noDesktopSessionText(const std::string& program);

}  // namespace navilot
