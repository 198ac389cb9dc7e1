#pragma once

// The file layer's errors: IoError with its DOS code and German text, the value that
// is no whole number, and the DOS codes the program knows.

#include <cstdint>
#include <cstdio>
#include <new>
#include <sys/types.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_text.h"

namespace navilot {

// A file or printer error, carrying the DOS error code whose German text the error box
// shows (2 "Datei nicht gefunden", 101 "Kapazität des Datenträgers erschöpft", ...).
// `detail` is a sentence the box adds after that text (Windows-1252), such as the
// folder that refused a new file.
class IoError : public std::runtime_error {
 public:
  explicit IoError(int code, std::string detail = {});
  int code() const { return code_; }
  const std::string& detail() const { return detail_; }

 private:
  int code_;
  std::string detail_;
};

// A text that had to be a whole number and was not.
class ConversionError : public std::runtime_error {
 public:
  // "'12a' ist kein gültiger Integerwert" for the text "12a" (Windows-1252).
  explicit ConversionError(const std::string& text);
  // Said in other words: `message`, with the text put in.
  explicit ConversionError(const UiText& message);
  // What the error box says, in Windows-1252, without its closing full stop.
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosTooManyFiles = 4;
inline constexpr int kDosAccessDenied = 5;
inline constexpr int kDosNotEnoughMemory = 8;
inline constexpr int kDosInvalidDrive = 15;
inline constexpr int kDosReadPastEof = 100;
inline constexpr int kDosDiskFull = 101;
inline constexpr int kDosInvalidNumber = 106;
inline constexpr int kDosOtherIo = 162;

// The DOS error code that stands for an errno value.
int dosCodeFromErrno(int err);

// The German text for a DOS error code, without the closing full stop (Windows-1252).
std::string dosErrorText(int code);

}  // namespace navilot
