#pragma once

// NAVILOT's windows: the main window, whose creation runs the start-up sequence, and
// the others, each made when first needed and kept until the program ends.

#include <memory>

#include "search/t_aol_form.h"

namespace navilot {

class NavilotApp {
 public:
  // Sets the application title and the help file name, creates the main window and
  // tells it how to make the others.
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
