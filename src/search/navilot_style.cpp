/*
 * Hands out the two toolbar extension arrows as icons that fetch their real picture from the base
 * style at the first paint or size query, and passes other standard icons straight through.
 * install() puts a NavilotStyle over the application's current style and does nothing when one is
 * already in place.
 */
#include "search/navilot_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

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
  // Only the icon's number is copied; a clone starts unloaded and asks the style for itself when
  // it is first used.
  QIconEngine* clone() const override { return new DeferredStandardIcon(which_); }

 private:
  const QIcon& icon() {
    if (!loaded_) {
      // The style underneath ours, as it is now.
      const QStyle* style = QApplication::style();
      // Asking NavilotStyle itself would return another DeferredStandardIcon, whose drawing would
      // ask again, without end.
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

}  // namespace

QIcon NavilotStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new DeferredStandardIcon(icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

void NavilotStyle::install() {
  if (qobject_cast<NavilotStyle*>(QApplication::style())) return;
  // The current style goes in by name, not by pointer, and setStyle takes ownership of the new
  // object.
  QApplication::setStyle(new NavilotStyle(QApplication::style()->name()));
}

}  // namespace navilot
