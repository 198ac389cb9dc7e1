#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/focus_look_ui.h"
#include "platform/modal_ui.h"

namespace navilot {
namespace {

// A window with a field and two buttons, the first its default, as the start screen
// (a window of its own) and the dialogs (modal forms) have them.
struct Window {
  explicit Window(std::unique_ptr<QWidget> w) : window(std::move(w)) {
    auto* row = new QHBoxLayout(window.get());
    field = new QLineEdit(window.get());
    first = new QPushButton(QStringLiteral("&Start"), window.get());
    second = new QPushButton(QStringLiteral("&Beenden"), window.get());
    for (QPushButton* b : {first, second}) b->setAutoDefault(false);
    first->setDefault(true);
    row->addWidget(field);
    row->addWidget(first);
    row->addWidget(second);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }
  std::unique_ptr<QWidget> window;
  QLineEdit* field;
  QPushButton* first;
  QPushButton* second;
};

// Each made when its turn comes, so that it is the active window.
std::vector<std::function<std::unique_ptr<Window>()>> bothKinds() {
  return {[] { return std::make_unique<Window>(std::make_unique<QWidget>()); },
          [] { return std::make_unique<Window>(std::make_unique<Form>()); }};
}

// Pixels that a person sees change: some channel moves by more than a third.
int clearlyChanged(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())}) > 85)
        ++n;
    }
  }
  return n;
}

TEST(FocusLook, TheFocusedButtonWearsAClearFrameAllRound) {
  FocusLookStyle::install();
  for (const auto& make : bothKinds()) {
    const auto w = make();
    // The window's default button, so that only the focus tells the two apart.
    w->focus(w->field);
    const QImage without = w->first->grab().toImage();
    w->focus(w->first);
    const QImage with = w->first->grab().toImage();
    const QSize size = w->first->size();
    // A frame round the caption, not a faint ring: at least the button's perimeter.
    EXPECT_GE(clearlyChanged(without, with), 2 * (size.width() + size.height()) - 40)
        << w->window->metaObject()->className();
  }
}

TEST(FocusLook, TheDefaultLookFollowsTheFocus) {
  FocusLookStyle::install();
  for (const auto& make : bothKinds()) {
    const auto w = make();
    SCOPED_TRACE(w->window->metaObject()->className());
    w->focus(w->second);
    EXPECT_TRUE(w->second->isDefault());
    EXPECT_FALSE(w->first->isDefault());
    w->focus(w->field);
    EXPECT_TRUE(w->first->isDefault()) << "the window's own default again";
    EXPECT_FALSE(w->second->isDefault());
    w->focus(w->first);
    EXPECT_TRUE(w->first->isDefault());
    EXPECT_FALSE(w->second->isDefault());
  }
}

}  // namespace
}  // namespace navilot
