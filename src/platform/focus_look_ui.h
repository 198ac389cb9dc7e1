#pragma once

// The keyboard focus on buttons as the old platform showed it, in every window of both
// programs: the focused button wears a clear frame, and the look of the default button
// (the one Enter presses) goes with the focus from button to button; once the focus
// leaves the buttons, the window's own default button has it again.

#include <QProxyStyle>

namespace navilot {

class FocusLookStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

  // Makes the application's style a FocusLookStyle over the style it has, unless it is
  // one already, and lets the default button's look follow the focus (once).
  static void install();
};

// Lets the default button's look follow the focus in every window (once).
void defaultLookFollowsFocus();

}  // namespace navilot
