#pragma once

// The program's message boxes, with German captions and buttons, and the hourglass
// cursor. Their texts are the program's own (`UiText`).

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui_text.h"

class QMessageBox;
class QPushButton;

namespace navilot::messages {

enum class Icon { None, Information, Question, Warning, Stop };
// CancelAmp is the installer's Cancel, "&Abbruch"; its Abort is the plain Cancel.
enum class Button { Ok, Cancel, Yes, No, CancelAmp };

// One box as it is shown; also what the test seam sees.
struct Box {
  Icon icon = Icon::None;
  QString caption;
  QString text;
  std::vector<Button> buttons;
  Button defaultButton = Button::Ok;
};

// "&OK", "Abbruch", "&Ja", "&Nein", "&Abbruch".
QString buttonText(Button b);

// The application title, the caption of the file-error box ("Navilot10" for NAVILOT).
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Shows a box and returns the button the user chose (Esc or the close box choose the
// last button, which is Cancel or No where the box has one).
Button show(const Box& box);

// The four kinds of the program.
void information(const UiText& text);      // "Information", "&OK"
bool confirmation(const UiText& text);     // "Bestätigen", "&Ja"/"&Nein"; true on Yes
void warning(const UiText& text);          // "Warnung", "&OK"
bool warningQuestion(const UiText& text);  // "Warnung", "&Ja"/"&Nein"; true on Yes
void error(const UiText& text);            // "Fehler", "&OK"

// Where an error becomes a box. Runs `command`; when it throws a file error
// (`IoError`), a value that is no whole number (`ConversionError`) or a printer error
// (`printer::PrinterError`), shows the platform's error box for it and answers false,
// else true. The box has the stop icon, the application title as caption, the error's
// text and a full stop. Other exceptions pass on.
bool runOrShowError(const std::function<void()>& command);

// The width a box's title bar needs for `caption`: its text in the title font and the
// window manager's icon and buttons beside it (Qt leaves 50 pixels for them, which cuts
// a short box's caption).
inline constexpr int kTitleBarRoom = 120;
int captionWidth(const QString& caption);

// The box `show` shows, centred on the screen with its frame when shown, with the
// buttons made for each of box.buttons (test seam: a test shows it without a loop).
std::unique_ptr<QMessageBox> makeBox(const Box& box, std::vector<std::pair<QPushButton*, Button>>& made);

// Test seam: when set, boxes are not shown; the hook gets each box and answers it.
void setAnswerHook(std::function<Button(const Box&)> hook);

}  // namespace navilot::messages

namespace navilot {

// Shows the hourglass over the application while it lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  // Test seam: how many hourglasses were shown since the start, and whether one is up.
  static int timesShown();
  static bool active();
};

}  // namespace navilot
