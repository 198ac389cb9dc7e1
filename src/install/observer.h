#pragma once

// What the installation steps need of the installer's windows: its boxes, each after
// its system sound, and the progress window of the copy. The steps decide what to
// say and when; the windows decide how it looks.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/ui_text.h"

namespace navilot::install {

enum class BoxKind { Error, Information };

// The installer's buttons: Ok "&OK", Cancel "&Abbruch", Abort "Abbruch".
enum class Reply { Ok, Cancel, Abort };

struct Notice {
  dos::Sound sound;
  BoxKind kind;
  UiText text;
  std::vector<Reply> buttons;  // the first is the default
};

class InstallObserver {
 public:
  virtual ~InstallObserver() = default;

  // Shows `notice` and answers whether the user pressed its first button.
  virtual bool ask(const Notice& notice) = 0;

  // The copy's progress window. The bar is set to 0 before anything is checked; the
  // window is shown once the copy begins, names each file before it is copied and
  // moves the bar after it; at the end, when the copy ran through, the bar shows 100
  // with no file named before the window goes.
  virtual void resetProgress() {}
  virtual void beginProgress() {}
  virtual void copying(const std::string& /*name*/) {}
  virtual void progress(int /*percent*/) {}
  virtual void endProgress(bool /*ranThrough*/) {}

  // Runs `copy`, the copy of one file, and returns its result. A file may take minutes;
  // the windows go on answering meanwhile, but take no input.
  virtual std::int64_t whileCopying(const std::function<std::int64_t()>& copy) { return copy(); }
};

}  // namespace navilot::install
