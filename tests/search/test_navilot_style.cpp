/*
 * Installs the style application-wide and compares its icons, as images, with those that its base
 * style gives for the same request, so a QApplication must exist before the test starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>

#include "search/navilot_style_ui.h"

namespace navilot {
namespace {

TEST(NavilotStyle, ExtensionArrowLooksAsThePlatformDrawsIt) {
  NavilotStyle::install();
  auto* style = qobject_cast<NavilotStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  NavilotStyle::install();  // a second window set does not stack styles
  EXPECT_EQ(QApplication::style(), style);
  for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QImage ours = style->standardIcon(which).pixmap(16, 16).toImage();
    const QImage platform = style->baseStyle()->standardIcon(which).pixmap(16, 16).toImage();
    // Two null images compare equal, so without this check the next comparison would also pass
    // when neither style gave an icon.
    EXPECT_FALSE(platform.isNull());
    EXPECT_EQ(ours, platform) << which;
  }
  // Every other icon comes from the platform's style unchanged.
  EXPECT_EQ(style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage(),
            style->baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
}

}  // namespace
}  // namespace navilot
