#pragma once

// The scripted user of GUI tests: answers message boxes from a queue and records every
// box shown, drives modal forms with queued handlers, and records help requests. While
// a ScriptedUi lives nothing blocks on a real modal loop.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/help_ui.h"
#include "platform/messages_ui.h"
#include "platform/modal_ui.h"
#include "support/program_files.h"

namespace navilot::test {

class ScriptedUi {
 public:
  ScriptedUi();
  ~ScriptedUi();
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  // The answer to the next box; a box without a queued answer gets its default button.
  void answer(messages::Button button) { answers_.push_back(button); }

  // The handler for the next modal form, which must be of type F. The form has run its
  // activation handler; the handler sets controls and presses buttons.
  template <typename F>
  void onModal(std::function<void(F&)> handler) {
    handlers_.push_back([handler](Form& form) {
      auto* f = dynamic_cast<F*>(&form);
      if (!f) {
        ADD_FAILURE() << "expected dialog " << typeid(F).name() << ", got " << typeid(form).name();
        return;
      }
      handler(*f);
    });
  }

  const std::vector<messages::Box>& boxes() const { return boxes_; }
  // Texts of every box shown, in order (UTF-8, for readable assertions).
  std::vector<std::string> boxTexts() const;
  void clearBoxes() { boxes_.clear(); }
  const std::vector<help::Request>& helpRequests() const { return help_; }
  // Names of the classes of the forms shown, in order.
  const std::vector<std::string>& formsShown() const { return forms_; }

 private:
  std::deque<messages::Button> answers_;
  std::deque<std::function<void(Form&)>> handlers_;
  std::vector<messages::Box> boxes_;
  std::vector<help::Request> help_;
  std::vector<std::string> forms_;
};

}  // namespace navilot::test
