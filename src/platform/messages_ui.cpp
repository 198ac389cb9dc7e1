/*
 * Builds and runs the program's message boxes, centred on the screen and wide enough for their
 * captions, and turns the pressed button into an answer. The helpers fill a Box and call show,
 * which asks the answer hook first and otherwise runs the box that makeBox lays out.
 * runOrShowError carries out a command and turns the program's own exceptions into such boxes.
 * WaitCursor keeps the wait cursor up while an object lives.
 */
#include "platform/messages_ui.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "platform/io_error.h"
#include "platform/modal_ui.h"
#include "platform/printer_ui.h"
#include "platform/title_bar_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot::messages {
namespace {

QString& title() {
  static QString t = QStringLiteral("Navilot10");
  return t;
}

// While this is empty, show opens real boxes; setting an empty function brings them back.
std::function<Button(const Box&)>& hook() {
  static std::function<Button(const Box&)> h;
  return h;
}

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Stop:
      return QMessageBox::Critical;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Both cancel buttons get the reject role; they differ only in the shortcut that buttonText gives
// them.
QMessageBox::ButtonRole role(Button b) {
  switch (b) {
    case Button::Ok:
      return QMessageBox::AcceptRole;
    case Button::Yes:
      return QMessageBox::YesRole;
    case Button::No:
      return QMessageBox::NoRole;
    case Button::Cancel:
    case Button::CancelAmp:
      return QMessageBox::RejectRole;
  }
  return QMessageBox::AcceptRole;
}

// Takes the first button as the default before the list is moved into the box, so the list must
// hold at least one.
Box make(Icon icon, const UiText& caption, const UiText& text, std::vector<Button> buttons) {
  Box box;
  box.icon = icon;
  box.caption = kit::uiText(caption);
  box.text = kit::uiText(text);
  box.defaultButton = buttons.front();
  box.buttons = std::move(buttons);
  return box;
}

}  // namespace

QString buttonText(Button b) {
  switch (b) {
    case Button::Ok:
      return QStringLiteral("&OK");
    case Button::Cancel:
      return QStringLiteral("Abbruch");
    case Button::Yes:
      return QStringLiteral("&Ja");
    case Button::No:
      return QStringLiteral("&Nein");
    case Button::CancelAmp:
      return QStringLiteral("&Abbruch");
  }
  return {};
}

void setApplicationTitle(const QString& t) { title() = t; }
QString applicationTitle() { return title(); }

void setAnswerHook(std::function<Button(const Box&)> h) { hook() = std::move(h); }

namespace {

// Centred on the screen with its frame, the title bar included; Qt would centre the
// client area over the parent.
class CentredBox : public QMessageBox {
 public:
  template <typename... Args>
  explicit CentredBox(Args&&... args) : QMessageBox(std::forward<Args>(args)...) {
    // Centring in showEvent can come before the window manager has added its frame, so a second
    // centring is arranged for when the frame is there.
    modal::recentreOnceFramed(*this);
  }

 protected:
  // The box takes its size only now.
  void showEvent(QShowEvent* event) override {
    // The base class goes first, because centring needs the size the box gets there.
    QMessageBox::showEvent(event);
    modal::centreOnScreen(*this);
  }
};

// Window managers draw captions bold.
QFont captionFont() {
  QFont f = QApplication::font();
  f.setBold(true);
  return f;
}

}  // namespace

// Measured in the bold caption font, plus kTitleBarRoom for what else the title bar holds.
int captionWidth(const QString& caption) {
  return QFontMetrics(captionFont()).horizontalAdvance(caption) + kTitleBarRoom;
}

// Fills `made` with each button and its meaning, in the order of the Box. The buttons belong to
// the returned box, so those pointers hold only as long as it lives. The Box must have at least
// one button, since the last one becomes the answer to Esc.
std::unique_ptr<QMessageBox> makeBox(const Box& box, std::vector<std::pair<QPushButton*, Button>>& made) {
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  auto mb = std::make_unique<CentredBox>(qtIcon(box.icon), box.caption, box.text, QMessageBox::NoButton, parent);
  for (Button b : box.buttons) {
    QPushButton* pb = mb->addButton(buttonText(b), role(b));
    made.emplace_back(pb, b);
    if (b == box.defaultButton) mb->setDefaultButton(pb);
  }
  mb->setEscapeButton(made.back().first);
  // The box's width comes from its layout's minimum: a row of nothing as wide as the
  // caption needs.
  if (auto* grid = qobject_cast<QGridLayout*>(mb->layout())) {
    // The spacer goes into a new row below the existing ones and spans all columns. Its height is
    // 0, so it widens the box without making it taller. The grid takes ownership of it.
    grid->addItem(new QSpacerItem(captionWidth(box.caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return mb;
}

// With a hook set no widget is made at all, so makeBox does not run.
Button show(const Box& box) {
  if (hook()) return hook()(box);
  std::vector<std::pair<QPushButton*, Button>> made;
  auto mb = makeBox(box, made);
  mb->exec();
  // `mb` must still be alive here, as its buttons are compared by pointer. If none of them was
  // clicked, the last button is the answer.
  for (auto& [pb, b] : made) {
    if (mb->clickedButton() == pb) return b;
  }
  return box.buttons.back();
}

void information(const UiText& text) { show(make(Icon::Information, "Information", text, {Button::Ok})); }

// Esc gives the last button, No, so only a pressed Yes returns true.
bool confirmation(const UiText& text) {
  return show(make(Icon::Question, "Bestätigen", text, {Button::Yes, Button::No})) == Button::Yes;
}

void warning(const UiText& text) { show(make(Icon::Warning, "Warnung", text, {Button::Ok})); }

bool warningQuestion(const UiText& text) {
  return show(make(Icon::Warning, "Warnung", text, {Button::Yes, Button::No})) == Button::Yes;
}

void error(const UiText& text) { show(make(Icon::Stop, "Fehler", text, {Button::Ok})); }

namespace {

// The error's text as the box shows it, from its Windows-1252 bytes: its what() would
// end at a NUL byte.
std::string boxText(const IoError& e) {
  // The detail becomes a second sentence without its own full stop, as errorBox adds that: code 2
  // with the detail "Ordner X" is shown as "Datei nicht gefunden. Ordner X.".
  return e.detail().empty() ? dosErrorText(e.code()) : dosErrorText(e.code()) + ". " + e.detail();
}
const std::string& boxText(const ConversionError& e) { return e.message(); }
const std::string& boxText(const printer::PrinterError& e) { return e.text(); }

// The error's static type picks the boxText overload, so each catch clause below must pass on its
// own type rather than a common base.
template <typename Error>
void errorBox(const Error& e) {
  Box box;
  box.icon = Icon::Stop;
  box.caption = title();
  box.text = ansi::toQString(boxText(e)) + QLatin1Char('.');
  box.buttons = {Button::Ok};
  show(box);
}

}  // namespace

// Returns true only when the command ran to its end. After one of the three errors the rest of the
// command is skipped and false comes back once the box is closed; an exception of another type
// passes through to the caller.
bool runOrShowError(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const IoError& e) {
    errorBox(e);
  } catch (const ConversionError& e) {
    errorBox(e);
  } catch (const printer::PrinterError& e) {
    errorBox(e);
  }
  return false;
}

}  // namespace navilot::messages

namespace navilot {
namespace {
// Goes up with each WaitCursor and never down; depth falls again as the objects are destroyed.
int shown = 0;
int depth = 0;
}  // namespace

// Overrides stack up in Qt: with two nested objects, the end of the inner one leaves the wait
// cursor of the outer one in place.
WaitCursor::WaitCursor() {
  ++shown;
  ++depth;
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  --depth;
  QApplication::restoreOverrideCursor();
}

int WaitCursor::timesShown() { return shown; }
// True as long as at least one WaitCursor is alive, however deeply they are nested.
bool WaitCursor::active() { return depth > 0; }

}  // namespace navilot
