#include "platform/title_bar_ui.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindowStateChangeEvent>
#include <cstdlib>
#include <xcb/xcb.h>

namespace navilot {
namespace {

// The Motif window manager hints.
constexpr quint32 kHintsFunctions = 1u << 0;
constexpr quint32 kHintsDecorations = 1u << 1;
constexpr quint32 kFunctionMove = 1u << 2;
constexpr quint32 kDecorationBorder = 1u << 1;
constexpr quint32 kDecorationTitle = 1u << 3;

// Moved only, with border and title: no button to minimize, maximize or close.
struct MotifHints {
  quint32 flags = kHintsFunctions | kHintsDecorations;
  quint32 functions = kFunctionMove;
  quint32 decorations = kDecorationBorder | kDecorationTitle;
  quint32 inputMode = 0;
  quint32 status = 0;
};

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  auto cookie = xcb_intern_atom(c, 0, static_cast<quint16>(qstrlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return a;
}

// Qt writes its own hints whenever it creates the native window, which it does just
// before the window is shown; so they are replaced on every show, before the window
// manager maps the window.
void writeMotifHints(QWidget& window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.windowHandle()) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return;
  const xcb_atom_t hints = atom(c, "_MOTIF_WM_HINTS");
  if (hints == XCB_ATOM_NONE) return;
  const MotifHints h;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), hints, hints, 32, 5, &h);
  xcb_flush(c);
}

// Brings a minimized window back at once, where it stood, keeping its other states.
class MinimizeUndoer : public QObject {
 public:
  explicit MinimizeUndoer(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isMinimized()) {
      const QPoint place = window_.pos();
      // The state before minimizing, which some platforms drop from the minimized one.
      const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      const Qt::WindowStates restored =
          (window_.windowState() | (before & (Qt::WindowMaximized | Qt::WindowFullScreen))) & ~Qt::WindowMinimized;
      if (restored & Qt::WindowMaximized) {
        // Maximized anew, so that the window manager fits it to the screen with its frame.
        window_.showMaximized();
      } else {
        window_.setWindowState(restored);
        window_.move(place);
      }
      window_.raise();
      window_.activateWindow();
    }
    return false;
  }

 private:
  QWidget& window_;
};

class MotifHintsWriter : public QObject {
 public:
  explicit MotifHintsWriter(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) writeMotifHints(window_);
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void withoutTitleBarButtons(QWidget& window) {
  window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window.installEventFilter(new MotifHintsWriter(window));
}

void comesBackWhenMinimized(QWidget& window) { window.installEventFilter(new MinimizeUndoer(window)); }

QMargins frameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry(), client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

QMargins expectedFrame(const QWidget& window) {
  if (!frameOf(window).isNull()) return frameOf(window);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != &window && w->isVisible() && !frameOf(*w).isNull()) return frameOf(*w);
  }
  return {};
}

}  // namespace navilot
