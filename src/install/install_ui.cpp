/*
 * Puts the installation steps' notices and progress calls on screen through Qt windows. `ask`
 * translates a notice's replies into message-box buttons and passes them to `say`, which beeps,
 * shows the box and returns the pressed button. The progress calls drive the window in `progress_`
 * and do nothing when that pointer is null; `whileCopying` then runs the copy on the calling
 * thread.
 */
#include "install/install_ui.h"

#include <QEventLoop>
#include <exception>
#include <thread>

#include "install/t_cpy_prg.h"
#include "platform/ansi.h"
#include "platform/widget_kit_ui.h"

namespace navilot::install {
namespace {

messages::Button buttonOf(Reply reply) {
  switch (reply) {
    case Reply::Ok:
      return kOk;
    case Reply::Cancel:
      return kCancel;
    case Reply::Abort:
      break;
  }
  return kAbort;
}

}  // namespace

messages::Button say(dos::Sound sound, BoxKind kind, const UiText& text, std::vector<messages::Button> buttons) {
  dos::messageBeep(sound);
  messages::Box box;
  box.icon = kind == BoxKind::Error ? messages::Icon::Stop : messages::Icon::Information;
  box.caption = kind == BoxKind::Error ? QStringLiteral("Fehler") : QStringLiteral("Information");
  box.text = kit::uiText(text);
  box.defaultButton = buttons.front();
  box.buttons = std::move(buttons);
  return messages::show(box);
}

bool WindowObserver::ask(const Notice& notice) {
  std::vector<messages::Button> buttons;
  for (Reply r : notice.buttons) buttons.push_back(buttonOf(r));
  // Taken before `buttons` is moved away. A notice needs at least one button, since `front()` of
  // an empty vector is undefined.
  const messages::Button first = buttons.front();
  return say(notice.sound, notice.kind, notice.text, std::move(buttons)) == first;
}

void WindowObserver::resetProgress() {
  if (progress_) progress_->setGauge(0);
}

void WindowObserver::beginProgress() {
  if (!progress_) return;
  progress_->Label1->clear();
  progress_->Label1->show();
  progress_->showNow();
}

void WindowObserver::copying(const std::string& name) {
  if (!progress_) return;
  progress_->Label1->setText(ansi::toQString(name));
  progress_->paintNow();
}

void WindowObserver::progress(int percent) {
  if (!progress_) return;
  progress_->setGauge(percent);
  progress_->paintNow();
}

void WindowObserver::endProgress(bool ranThrough) {
  if (!progress_) return;
  // A script without a file list ends with false, so the window goes without the bar jumping to
  // 100.
  if (ranThrough) {
    progress_->setGauge(100);
    progress_->Label1->hide();
    progress_->paintNow();
  }
  progress_->hide();
}

std::int64_t WindowObserver::whileCopying(const std::function<std::int64_t()>& copy) {
  if (!progress_) return copy();
  // Only the copy touches the files meanwhile: the progress window is modal over the
  // other windows, which therefore take no input, and it has nothing to press.
  QEventLoop loop;
  // The worker writes `result` and `failure`, and this thread reads them only after `join`, so
  // they need no lock.
  std::int64_t result = 0;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      result = copy();
    } catch (...) {
      // An exception leaving a thread's function would end the program, so it is carried over and
      // rethrown on the calling thread.
      failure = std::current_exception();
    }
    // Posted, so that it also ends a loop that has not begun yet.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // The worker still uses `loop` and the locals by reference, so it must have finished before they
  // go out of scope.
  worker.join();
  if (failure) std::rethrow_exception(failure);
  return result;
}

}  // namespace navilot::install
