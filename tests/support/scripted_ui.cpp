/*
 * Stands in for the user: hooks record boxes, dialogs and help requests and answer them from
 * queues filled beforehand, first in, first out.
 */
#include "support/scripted_ui.h"

namespace navilot::test {

ScriptedUi::ScriptedUi() {
  messages::setAnswerHook([this](const messages::Box& box) {
    boxes_.push_back(box);
    // A box without a scripted answer gets its default button and does not fail the test.
    if (answers_.empty()) return box.defaultButton;
    messages::Button b = answers_.front();
    answers_.pop_front();
    return b;
  });
  modal::setDriver([this](Form& form) {
    forms_.push_back(form.metaObject()->className());
    if (handlers_.empty()) {
      ADD_FAILURE() << "unexpected dialog " << form.metaObject()->className();
      return;
    }
    auto h = std::move(handlers_.front());
    // Taken off the queue before it runs, so a dialog opened inside it gets the next handler.
    handlers_.pop_front();
    h(form);
  });
  help::setRecorder([this](const help::Request& r) { help_.push_back(r); });
}

ScriptedUi::~ScriptedUi() {
  // The hooks hold this object and must go before it does.
  messages::setAnswerHook(nullptr);
  modal::setDriver(nullptr);
  help::setRecorder(nullptr);
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers were not used";
  EXPECT_TRUE(handlers_.empty()) << handlers_.size() << " scripted dialogs were not shown";
}

std::vector<std::string> ScriptedUi::boxTexts() const {
  std::vector<std::string> out;
  for (const auto& b : boxes_) out.push_back(b.text.toStdString());
  return out;
}

}  // namespace navilot::test
