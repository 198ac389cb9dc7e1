#include "platform/modal_ui.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QToolButton>
#include <QScreen>
#include <QTimer>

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
  modal::recentreOnceFramed(*this);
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

namespace {

// Where the top left corner of the window's frame goes when it is centred with `frame`.
QPoint centredFrameTopLeft(const QWidget& window, const QMargins& frame) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return window.frameGeometry().topLeft();
  const QSize outer = window.size().grownBy(frame);
  return screen->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
}

void centreWith(QWidget& window, const QMargins& frame) {
  // A window's position is that of its frame as far as Qt knows the frame; before the
  // window manager has framed it, that is the client's.
  const QPoint knownFrame = window.geometry().topLeft() - window.pos();
  window.move(centredFrameTopLeft(window, frame) + QPoint(frame.left(), frame.top()) - knownFrame);
}

// The window manager frames a new window a moment after it is shown, and may place it
// on its own meanwhile; Qt reports neither as an event the window is sure to get. So
// for a short while after each showing the window is looked at, and once its frame is
// known it is put where it belongs with that frame.
class RecentredOnceFramed : public QObject {
 public:
  explicit RecentredOnceFramed(QWidget& window) : QObject(&window), window_(window) {
    timer_.setInterval(kLookEvery);
    connect(&timer_, &QTimer::timeout, this, &RecentredOnceFramed::look);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    if (event->type() == QEvent::Show && !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
      looks_ = 0;
      settled_ = 0;
      timer_.start();
    } else if (event->type() == QEvent::Hide) {
      timer_.stop();
    }
    return false;
  }

 private:
  static constexpr int kLookEvery = 20;    // milliseconds
  static constexpr int kLooks = 500;       // for ten seconds at most: a busy machine frames late
  static constexpr int kSettledLooks = 5;  // framed and in place this often in a row

  void look() {
    const QMargins frame = frameOf(window_);
    if (++looks_ > kLooks) {
      timer_.stop();
    } else if (frame.isNull()) {
      settled_ = 0;
    } else if (window_.frameGeometry().topLeft() != centredFrameTopLeft(window_, frame)) {
      settled_ = 0;
      centreWith(window_, frame);
    } else if (!window_.isActiveWindow()) {
      // Not yet managed: the window manager may still place it on its own.
      settled_ = 0;
    } else if (++settled_ >= kSettledLooks) {
      timer_.stop();
    }
  }

  QWidget& window_;
  QTimer timer_;
  int looks_ = 0;
  int settled_ = 0;
};

}  // namespace

void centreOnScreen(QWidget& window) { centreWith(window, expectedFrame(window)); }

void recentreOnceFramed(QWidget& window) { window.installEventFilter(new RecentredOnceFramed(window)); }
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
