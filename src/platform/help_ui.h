#pragma once

// The program's help: NAVILOT.HLP beside the program, an HTML document with a contents
// page and numbered topics (anchors "contents" and "topic-N"). It opens in a window of
// its own that stays usable while a modal dialog is open, because it is a window of the
// active dialog.

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

class QTextBrowser;

namespace navilot::help {

inline constexpr int kContents = 0;

// The help file's name; looked up in the program directory without regard to case.
void setFileName(const std::string& name);
std::string fileName();

void showContents();
void showTopic(int topic);

// Test seam: with a recorder set, requests are recorded instead of opening a window.
struct Request {
  std::string file;
  int topic = kContents;
};
void setRecorder(std::function<void(const Request&)> recorder);

// A picture of the help page at `address` (qrc:/icons/exit.svg, or a file's path) drawn
// for a screen of `scale`: an SVG picture at `size` (its own size when empty) times the
// scale, any other picture as it is; a null image when the address names none.
QImage picture(const QString& address, const QSize& size, qreal scale);

// The viewer window (exposed for tests of the viewer itself).
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent);
  // Loads `path` and shows the topic (kContents for the contents page). Returns false
  // when the file could not be read; the window then says so itself.
  bool open(const std::string& path, int topic);
  QString shownText() const;
  // Sizes and centres the window on its screen's free area together with `frame`, the
  // frame a window manager puts around it: 560 by 480 from outside where the screen has
  // the room, the free area otherwise. When the frame it then gets is another one, it is
  // fitted once more with that.
  void fitOnScreen(const QMargins& frame);

 protected:
  // Esc closes the window, as it closes every dialog.
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void checkFrame();

  QTextBrowser* browser_;
  QMargins fittedWith_;
  bool checkFrame_ = false;
};

}  // namespace navilot::help
