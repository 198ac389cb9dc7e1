#pragma once

// The application's style: the platform's own with the buttons' focus look of both
// programs (platform/focus_look_ui), except for two things. A menu's separator
// is an etched line with room above and below, as the menus of the old program had it
// (the platform's is a hairline that disappears at the top of a menu). And the menu
// bar's extension arrow is loaded when it is first drawn instead of when the menu bar
// is made. That
// arrow is a PNG, and the first PNG an application loads makes Qt load and ask every
// image-format plugin installed; at start that was a tenth of the time to the first
// listed result, for a button that shows only when the menus do not fit.

#include "platform/focus_look_ui.h"

namespace navilot {

class NavilotStyle : public FocusLookStyle {
  Q_OBJECT

 public:
  using FocusLookStyle::FocusLookStyle;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

  // Makes the application's style a NavilotStyle over the style it has (once).
  static void install();
};

}  // namespace navilot
