#pragma once

// NAVILOT's windows, created once at start in their fixed order (the main window
// first, whose creation runs the start-up sequence) and kept until the program ends.

#include <memory>

#include "search/t_aol_form.h"

namespace navilot {

class NavilotApp {
 public:
  // Sets the application title and the help file name, then creates every window.
  NavilotApp();
  ~NavilotApp();

  TAOLForm& main() { return *main_; }
  // Shows the main window, as the message loop does at start.
  void show();

 private:
  std::unique_ptr<TAOLForm> main_;
};

// Loads the program's pictures (toolbar, icons) from the resources linked into it.
void initResources();

}  // namespace navilot
