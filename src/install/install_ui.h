#pragma once

// What the installer's windows share: its message boxes, each preceded by its system
// sound, and the observer that shows the installation steps' questions and progress.

#include <string>
#include <vector>

#include "install/observer.h"
#include "platform/dos.h"
#include "platform/messages_ui.h"

namespace navilot::install {

class tCpyPrg;

// The installer's buttons: OK "&OK", Cancel "&Abbruch", Abort "Abbruch".
inline constexpr messages::Button kOk = messages::Button::Ok;
inline constexpr messages::Button kCancel = messages::Button::CancelAmp;
inline constexpr messages::Button kAbort = messages::Button::Cancel;

// Plays `sound`, then shows the box and returns the answer.
messages::Button say(dos::Sound sound, BoxKind kind, const UiText& text, std::vector<messages::Button> buttons);

// The installation steps' boxes through `say`, and the copy's progress in `progress`
// when there is one.
class WindowObserver final : public InstallObserver {
 public:
  explicit WindowObserver(tCpyPrg* progress = nullptr) : progress_(progress) {}
  bool ask(const Notice& notice) override;
  void resetProgress() override;
  void beginProgress() override;
  void copying(const std::string& name) override;
  void progress(int percent) override;
  void endProgress(bool ranThrough) override;
  // The copy runs on a thread of its own while this one answers the window system.
  std::int64_t whileCopying(const std::function<std::int64_t()>& copy) override;

 private:
  tCpyPrg* progress_;
};

}  // namespace navilot::install
