#pragma once

// The parts the windows of both programs build alike: labels, edit fields, buttons,
// panels and the layout of a small dialog, and a dialog that closes with an outcome for
// the command that showed it. A window builds such a part here, so that it looks and
// behaves the same wherever it appears.

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ansi.h"
#include "platform/ansi_validator_ui.h"
#include "platform/modal_ui.h"
#include "platform/ui_text.h"

namespace navilot {

// Accepts what `AnsiValidator` accepts and turns letters into capitals. By default every
// letter whose capital is a character of the code page becomes that capital before the
// text is checked; with a folding of the code page's bytes the checked text is folded by
// it instead.
class UpperCaseValidator : public ansi::AnsiValidator {
 public:
  using Folding = std::string (*)(std::string_view);
  explicit UpperCaseValidator(QObject* parent, Folding folding = nullptr)
      : ansi::AnsiValidator(parent), folding_(folding) {}
  State validate(QString& input, int& pos) const override;

 private:
  Folding folding_;
};

namespace kit {

// One frame of a 60 Hz screen. A window that shows its progress while it works (a count,
// a growing list) redraws it at most this often: the progress still runs smoothly, and
// drawing it costs next to nothing per step.
inline constexpr std::int64_t kFrameNs = 16'666'667;

// What a dialog leaves in the program-wide values for the command that showed it.
inline constexpr std::uint8_t kConfirmed = 0;
inline constexpr std::uint8_t kCancelled = 1;

// Width of a dialog's explanations, so they wrap into a panel of a readable measure.
inline constexpr int kTextWidth = 440;
// The room between a dialog's fields and its row of buttons.
inline constexpr int kButtonGap = 8;

// A dialog that closes with an outcome: confirmed by its OK, cancelled by its cancel
// button and, where it says so, by its close box.
class OutcomeForm : public Form {
  Q_OBJECT

 public:
  enum class CloseBox { Cancels, LeavesOutcome };
  OutcomeForm(std::uint8_t& outcome, CloseBox closeBox, QWidget* parent = nullptr);

  void closeConfirmed() { closeWith(kConfirmed); }
  void closeCancelled() { closeWith(kCancelled); }

 protected:
  void FormCloseCommand() override;

 private:
  void closeWith(std::uint8_t outcome);

  std::uint8_t& outcome_;
  CloseBox closeBox_;
};

// One of the program's texts for a widget. The parts below that show a text take it
// as a UiText too.
QString uiText(const UiText& text);

// Caption, a frame the user cannot resize, no minimize or maximize box.
void setFixedFrame(Form& form, const QString& caption);
void setFixedFrame(Form& form, const UiText& caption);

// A label whose font is `scale` times the usual size.
QLabel* scaledLabel(const QString& text, QWidget* parent, double scale, bool bold = false);
QLabel* scaledLabel(const UiText& text, QWidget* parent, double scale, bool bold = false);
// A page's heading: bold, a third larger than the text.
QLabel* heading(const QString& text, QWidget* parent);

// What a screen reader calls the control of a label: the label's text without its
// accelerator and colon.
QString nameOfLabel(QString text);
// A label for `buddy`; the buddy's accessible name is the label's text without its
// accelerator and colon, and so is that of its line edit when the buddy is a drop-down box
// that takes typed text (made so before it is labelled).
QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy);
QLabel* labelFor(QWidget* parent, const UiText& text, QWidget* buddy);
// A raised panel of `width` with its text at the right edge, labelling `buddy` beside it
// as `labelFor` does. A hint is shown over the label and describes the buddy.
QLabel* labelPanel(const QString& caption, QWidget* buddy, int width, QWidget* parent, const QString& hint = {});
QLabel* labelPanel(const UiText& caption, QWidget* buddy, int width, QWidget* parent);
QLabel* labelPanel(const UiText& caption, QWidget* buddy, int width, QWidget* parent, const UiText& hint);

// A one-line field for a text of the program: Windows-1252 characters only, 255 at most.
QLineEdit* codePageEdit(QWidget* parent);
// The same field turning letters into capitals (see `UpperCaseValidator`).
QLineEdit* upperCaseEdit(QWidget* parent, UpperCaseValidator::Folding folding = nullptr);

// A drop-down list to choose from (no typed text).
QComboBox* choiceList(QWidget* parent);
// The chosen item's text in the code page, empty when none is chosen.
std::string chosenText(const QComboBox& box);

// A read-only pane of lines that are not wrapped.
QPlainTextEdit* readOnlyPane(QWidget* parent, const QString& accessibleName);
// A read-only pane that shows `lines` as they stand and has no scroll bars: its window
// sizes it to them.
QPlainTextEdit* linesPane(QWidget* parent, const QString& accessibleName, const QStringList& lines);
// How wide the widest of `lines` is drawn in the pane's font.
int widestLine(const QPlainTextEdit& pane, const QStringList& lines);

// For a list whose lines are columns in a fixed-pitch font: each control character of a
// line (a tab, any other character below the blank, DEL, and the five bytes the code
// page leaves undefined) is drawn as one blank, so a hand-edited tab moves no column.
// The lines keep their text. With `lineHeight`, every line is at least that many pixels
// high (higher only where the style asks for more).
void drawControlsAsBlanks(QAbstractItemView& list, int lineHeight = 0);

// A sunken area that holds a group of a window's controls.
QFrame* sunkenFrame(QWidget* parent);
// A sunken panel with a bold heading over paragraphs of text, `kTextWidth` wide.
// `spacing` < 0 keeps the style's spacing; selectable texts can be copied with the mouse.
struct PanelText {
  int spacing = -1;
  bool selectable = false;
};
QFrame* infoPanel(QWidget* parent, const QString& headingText, const QStringList& paragraphs, PanelText style = {});
QFrame* infoPanel(QWidget* parent, const UiText& headingText, std::initializer_list<UiText> paragraphs,
                  PanelText style = {});

// The text buttons of the small dialogs: "OK", "Abbruch" and "&Hilfe".
enum class DialogButton { Ok, Cancel, Help };
QPushButton* dialogButton(DialogButton which, QWidget* parent);

// "OK" with the OK picture; the default button (Enter). Its click closes `form`.
QPushButton* okButton(Form& form, QWidget* parent);
// A button of a window's own tool strip: a 24-pixel picture (a resource path) and the
// caption beside it; its accessible name is the caption without its accelerator.
QToolButton* toolButton(const QString& caption, const QString& icon, QWidget* parent);
QToolButton* toolButton(const UiText& caption, const QString& icon, QWidget* parent);
// A raised strip along a window's top edge with `buttons` from the left.
QFrame* toolStrip(QWidget* parent, std::initializer_list<QToolButton*> buttons, const QMargins& margins);
// A square button without text. With `icon` (a resource path) it shows that pictogram,
// drawn in two thirds of the button like the toolbar's pictures.
QToolButton* pictureButton(QWidget* parent, int size, const char* icon = nullptr);

// A picture (a resource path) drawn `size` pixels square.
QLabel* pictureLabel(QWidget* parent, const char* icon, int size);

// The dialog's buttons, right-aligned in this order.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);
// A dialog's layout from top to bottom: the panel (may be null), the fields, `gap`
// pixels, and the buttons right-aligned; the first button is the default one (Enter),
// the others do not take its look when they have the focus; the dialog keeps the size of
// its contents.
void layOutDialog(QDialog& dialog, QWidget* panel, QLayout* fields, std::initializer_list<QPushButton*> buttons,
                  int gap = kButtonGap);
// The whole of a small choice: the label beside the list, OK (default) and Abbruch under
// it, the dialog's size fixed.
void layOutChoice(QDialog& dialog, const QString& label, QComboBox* box, QPushButton* ok, QPushButton* cancel);

}  // namespace kit
}  // namespace navilot
