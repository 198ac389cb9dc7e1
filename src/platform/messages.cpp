/*
 * Shows modal message boxes with German captions and buttons and reports which button was pressed.
 * The helpers for each kind of message fill a Box and pass it to show, which gives it to the
 * answer hook if one is set and otherwise runs a QMessageBox. WaitCursor, apart from that, keeps
 * the wait cursor up for the lifetime of an object and counts its uses.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ansi.h"
#include "platform/text_file.h"

namespace navilot::messages {
namespace {

QString& title() {
  static QString t = QStringLiteral("Navilot10");
  return t;
}

// An empty function means that no hook is set and real boxes appear.
std::function<Button(const Box&)>& hook() {
  static std::function<Button(const Box&)> h;
  return h;
}

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Qt orders the buttons by role in the platform's manner, so their order on screen can differ from
// that in the Box.
QMessageBox::ButtonRole role(Button b) {
  switch (b) {
    case Button::Ok: return QMessageBox::AcceptRole;
    case Button::Yes: return QMessageBox::YesRole;
    case Button::No: return QMessageBox::NoRole;
    case Button::Cancel:
    case Button::CancelAmp: return QMessageBox::RejectRole;
  }
  return QMessageBox::AcceptRole;
}

// The first button becomes the default, so the list must not be empty; it is read before the list
// is moved away. With Yes and No, Enter means Yes.
Box make(Icon icon, const char* caption, const std::string& text, std::vector<Button> buttons) {
  Box box;
  box.icon = icon;
  box.caption = QString::fromUtf8(caption);
  box.text = ansi::toQString(text);
  box.defaultButton = buttons.front();
  box.buttons = std::move(buttons);
  return box;
}

}  // namespace

// The ampersand marks the Alt shortcut: Alt+J for Yes, Alt+A for CancelAmp, none for Cancel.
QString buttonText(Button b) {
  switch (b) {
    case Button::Ok: return QStringLiteral("&OK");
    case Button::Cancel: return QStringLiteral("Abbruch");
    case Button::Yes: return QStringLiteral("&Ja");
    case Button::No: return QStringLiteral("&Nein");
    case Button::CancelAmp: return QStringLiteral("&Abbruch");
  }
  return {};
}

void setApplicationTitle(const QString& t) { title() = t; }
QString applicationTitle() { return title(); }

void setAnswerHook(std::function<Button(const Box&)> h) { hook() = std::move(h); }

// The hook answers before any widget is made. Otherwise the box belongs to the active modal
// dialog, or failing that to the active window, so that it opens above it.
Button show(const Box& box) {
  if (hook()) return hook()(box);
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  QMessageBox mb(qtIcon(box.icon), box.caption, box.text, QMessageBox::NoButton, parent);
  std::vector<std::pair<QPushButton*, Button>> made;
  for (Button b : box.buttons) {
    QPushButton* pb = mb.addButton(buttonText(b), role(b));
    made.emplace_back(pb, b);
    if (b == box.defaultButton) mb.setDefaultButton(pb);
  }
  // Esc and closing the box count as the last button, so a Yes/No question is then answered No.
  // The box needs at least one button.
  mb.setEscapeButton(made.back().first);
  mb.exec();
  for (auto& [pb, b] : made) {
    if (mb.clickedButton() == pb) return b;
  }
  return box.buttons.back();
}

void information(const std::string& text) {
  show(make(Icon::Information, "Information", text, {Button::Ok}));
}

bool confirmation(const std::string& text) {
  return show(make(Icon::Question, "Bestätigen", text, {Button::Yes, Button::No})) == Button::Yes;
}

void warning(const std::string& text) { show(make(Icon::Warning, "Warnung", text, {Button::Ok})); }

bool warningQuestion(const std::string& text) {
  return show(make(Icon::Warning, "Warnung", text, {Button::Yes, Button::No})) == Button::Yes;
}

void error(const std::string& text) { show(make(Icon::Stop, "Fehler", text, {Button::Ok})); }

// Adds the closing full stop itself, so the text comes without one: code 2 is shown as "Datei
// nicht gefunden.".
void platformError(const QString& text) {
  Box box;
  box.icon = Icon::Stop;
  box.caption = title();
  box.text = text + QLatin1Char('.');
  box.buttons = {Button::Ok};
  show(box);
}

void fileError(int dosCode) { platformError(ansi::toQString(dosErrorText(dosCode))); }

void fileError(const IoError& e) { fileError(e.code()); }

}  // namespace navilot::messages

namespace navilot {
namespace {
// Counts every WaitCursor ever made and never goes down, while depth counts those alive now.
int shown = 0;
int depth = 0;
}  // namespace

// Qt stacks override cursors, so with nested objects the wait cursor stays until the outermost one
// is gone. Each constructor call needs its destructor's restore.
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
bool WaitCursor::active() { return depth > 0; }

}  // namespace navilot
