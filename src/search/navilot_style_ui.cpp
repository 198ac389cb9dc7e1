/*
 * Adjusts three things on top of FocusLookStyle: the height of plain menu separators, the way they
 * are drawn, and the loading of the two toolbar extension arrows, which wait for their first use.
 * Size and drawing share isPlainSeparator(), so the row that gets the fixed height is also the one
 * that gets the etched line. All other requests go on to FocusLookStyle, and install() puts the
 * style in place once.
 */
#include "search/navilot_style_ui.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace navilot {
namespace {

// A standard icon that the style makes only when it is first drawn or measured.
class DeferredStandardIcon : public QIconEngine {
 public:
  explicit DeferredStandardIcon(QStyle::StandardPixmap which) : which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  // The clone carries no loaded picture; it fetches its own at first use.
  QIconEngine* clone() const override { return new DeferredStandardIcon(which_); }

 private:
  const QIcon& icon() {
    if (!loaded_) {
      // The style underneath ours, as it is now.
      const QStyle* style = QApplication::style();
      // Without this step the request would come back to NavilotStyle::standardIcon, which answers
      // with another deferred icon, and drawing it would recurse without end.
      if (const auto* ours = qobject_cast<const QProxyStyle*>(style)) style = ours->baseStyle();
      icon_ = style->standardIcon(which_);
      loaded_ = true;
    }
    return icon_;
  }

  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool loaded_ = false;
};

// In a row from y 0 to 8 the centre is 4, so the dark line lies at 4 and the light one at 5, with
// four pixels free above and three below. The inset cuts a row from x 0 to 199 down to a line from
// 4 to 195.
constexpr int kSeparatorHeight = 9;
constexpr int kSeparatorInset = 4;

// The cast yields null for a null option or one of another type, which then counts as no
// separator. A separator with text is a section heading and keeps the base style's size and look.
bool isPlainSeparator(const QStyleOption* option) {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  return item && item->menuItemType == QStyleOptionMenuItem::Separator && item->text.isEmpty();
}

}  // namespace

QSize NavilotStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const {
  QSize s = FocusLookStyle::sizeFromContents(type, option, size, widget);
  // Only the height is replaced; the width stays as the base style worked it out.
  if (type == CT_MenuItem && isPlainSeparator(option)) s.setHeight(kSeparatorHeight);
  return s;
}

void NavilotStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (element != CE_MenuItem || !isPlainSeparator(option)) {
    FocusLookStyle::drawControl(element, option, painter, widget);
    return;
  }
  const QRect r = option->rect;
  const int y = r.center().y();
  // The painter belongs to the caller, so the pen set here must not leak into what it draws next.
  painter->save();
  painter->setPen(option->palette.color(QPalette::Dark));
  painter->drawLine(r.left() + kSeparatorInset, y, r.right() - kSeparatorInset, y);
  painter->setPen(option->palette.color(QPalette::Light));
  painter->drawLine(r.left() + kSeparatorInset, y + 1, r.right() - kSeparatorInset, y + 1);
  painter->restore();
}

QIcon NavilotStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new DeferredStandardIcon(icon));
  }
  return FocusLookStyle::standardIcon(icon, option, widget);
}

void NavilotStyle::install() {
  // Comes before the early return, so it runs on each call, even when the style is already
  // installed.
  defaultLookFollowsFocus();
  if (qobject_cast<NavilotStyle*>(QApplication::style())) return;
  QApplication::setStyle(new NavilotStyle(QApplication::style()->name()));
}

}  // namespace navilot
