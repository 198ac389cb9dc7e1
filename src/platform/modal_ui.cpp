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
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen && geometry() != screen->availableGeometry()) {
    setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
  }
}

int showModal(Form& form) {
  form.setResult(0);
  if (form.shownMaximized()) {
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
