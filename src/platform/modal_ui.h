#pragma once

// Modal windows of the program. A form's activation handler runs exactly once each time
// it is shown, before it takes input; boxes and dialogs opened from it do not run it
// again. Enter presses the button that has the focus, and the default button only where
// no button has it; Esc presses the cancel button (whose handler runs), and the close
// box is the window's close command, which several dialogs treat differently from their
// cancel button.

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <functional>

namespace navilot {

class Form : public QDialog {
  Q_OBJECT

 public:
  explicit Form(QWidget* parent = nullptr);

  // Runs each time the form is shown by `showModal`.
  virtual void FormActivate() {}

  // The button that Esc presses.
  void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }
  QAbstractButton* cancelButton() const { return cancelButton_; }

  // Shown maximized instead of centred at its own size.
  void setShownMaximized(bool on) { shownMaximized_ = on; }
  bool shownMaximized() const { return shownMaximized_; }

  // Ends the modal showing (what a button handler calls to close the form).
  void closeForm() { QDialog::done(QDialog::Accepted); }

 protected:
  // The window's close command (close box, system menu, Alt+F4). Closes the form and
  // does nothing else unless a form says otherwise.
  virtual void FormCloseCommand() {}

  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QAbstractButton* cancelButton_ = nullptr;
  bool shownMaximized_ = false;
};

// Shows `form` modally: its activation handler, then its own message loop until it
// closes. Returns the form's QDialog result.
int showModal(Form& form);

namespace modal {
// Test seam: with a driver set, `showModal` runs the activation handler, shows the form
// without a message loop of its own and hands it to the driver, which sets controls and
// presses buttons; a form still open afterwards is closed with its close command.
void setDriver(std::function<void(Form&)> driver);
// Moves a window to the centre of its screen, with its frame, the title bar included.
// Before the window manager has framed a new window, Qt knows no frame: the frame of a
// framed window already on screen stands in for it, since a window manager puts the
// same around all of them.
void centreOnScreen(QWidget& window);
// For a window that `centreOnScreen` places each time it is shown (unless maximized):
// once the window manager has framed it, it is centred once more with its real frame
// where it does not stand so.
void recentreOnceFramed(QWidget& window);
}  // namespace modal

// Enter as the old platform had it, in every window: the push or picture button that
// has the focus is pressed, else the window's default button. A check box is no button
// here. Returns false when the window has neither, so the key goes on as usual.
bool pressEnterButton(QWidget& window);
// Whether `event` is the Enter key (main or keypad).
bool isEnterKey(const QKeyEvent& event);

}  // namespace navilot
