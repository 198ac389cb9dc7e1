#include "platform/modal_ui.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QToolButton>
#include <QScreen>

#include "platform/title_bar_ui.h"

namespace navilot {
namespace {
std::function<void(Form&)>& driver() {
  static std::function<void(Form&)> d;
  return d;
}

// Gives the window the free area of `screen`; false when it had it already.
bool coverFreeArea(QWidget& window, QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen || window.geometry() == screen->availableGeometry()) return false;
  window.setGeometry(screen->availableGeometry());
  return true;
}
}  // namespace

Form::Form(QWidget* parent) : QDialog(parent) {
  setModal(true);
  setSizeGripEnabled(false);
  comesBackWhenMinimized(*this);
}

void Form::keyPressEvent(QKeyEvent* event) {
  // QDialog would press its default button, or an auto-default one only while it shows
  // the focus frame; the program's windows press the focused button in every case.
  if (isEnterKey(*event) && pressEnterButton(*this)) return;
  QDialog::keyPressEvent(event);
}

void Form::reject() {
  // Esc: the cancel button is pressed, so that its handler runs.
  if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible()) {
    cancelButton_->click();
  } else if (!cancelButton_) {
    QDialog::done(QDialog::Rejected);
  }
}

void Form::closeEvent(QCloseEvent* event) {
  if (isVisible()) {
    FormCloseCommand();
    QDialog::done(QDialog::Rejected);
  }
  event->accept();
}

void Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownMaximized_) {
    modal::centreOnScreen(*this);
    return;
  }
  // A desktop without a window manager does not maximize by itself: take the screen.
  if (coverFreeArea(*this, screen())) setWindowState(windowState() | Qt::WindowMaximized);
}

int showModal(Form& form) {
  form.setResult(0);
  if (form.shownMaximized()) {
    // On the free area before it is shown, at its first showing too: else Qt would size
    // it to its contents and centre it over its owner while it is mapped, and a window
    // manager then and again left it at that size instead of maximizing it.
    // A hidden form is shown on the screen of the window that opens it.
    coverFreeArea(form, form.parentWidget() ? form.parentWidget()->screen() : form.screen());
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
  } else {
    form.setWindowState(form.windowState() & ~Qt::WindowMaximized);
  }
  form.FormActivate();
  if (driver()) {
    form.show();
    driver()(form);
    if (form.isVisible()) form.close();
    return form.result();
  }
  return form.exec();
}

namespace modal {
void setDriver(std::function<void(Form&)> d) { driver() = std::move(d); }

void centreOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  QRect frame = window.frameGeometry();
  window.move(area.center() - QPoint(frame.width() / 2, frame.height() / 2) + (window.pos() - frame.topLeft()));
}
}  // namespace modal

namespace {
bool pressable(const QWidget* w, const QWidget& window) {
  return w && w->window() == &window && w->isEnabled() && w->isVisibleTo(&window);
}
}  // namespace

bool pressEnterButton(QWidget& window) {
  QWidget* focus = window.focusWidget();
  if (pressable(focus, window) && (qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus))) {
    static_cast<QAbstractButton*>(focus)->click();
    return true;
  }
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (b->isDefault() && pressable(b, window)) {
      b->click();
      return true;
    }
  }
  return false;
}

bool isEnterKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

}  // namespace navilot
