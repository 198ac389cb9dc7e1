#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <string>

#include "platform/fonts_ui.h"

namespace navilot {
namespace {

// The lists' font takes its stretch from one advance measured at the usual stretch when
// that leaves no doubt; the advances are those of DejaVu Sans Mono, rounded to 1/64 pixel.
struct Measured {
  const char* name;
  qreal advance;
  int stretch;
  int found;  // 0: in doubt, measured again unstretched
};

class StretchForWidth : public testing::TestWithParam<Measured> {};

TEST_P(StretchForWidth, FindsTheStretchOfTheFontsOwnAdvance) {
  const Measured& c = GetParam();
  EXPECT_EQ(stretchForWidth(8, c.advance, c.stretch), c.found);
}

INSTANTIATE_TEST_SUITE_P(Advances, StretchForWidth,
                         testing::Values(Measured{"ElevenPixelsAtTheUsualStretch", 8.0, 121, 121},
                                         Measured{"FourteenPixelsAtTheUsualStretch", 10.1875, 121, 95},
                                         Measured{"TwelvePixelsBetweenTwoStretches", 8.734375, 121, 0},
                                         Measured{"TwentyTwoPixelsBetweenTwoStretches", 8.0625, 61, 0},
                                         Measured{"NoAdvance", 0.0, 121, 0}),
                         [](const testing::TestParamInfo<Measured>& info) { return std::string(info.param.name); });

TEST(FixedPitchFont, HasTheStretchItsUnstretchedAdvanceGives) {
  const QFont font = fixedPitchFont();
  QFont unstretched = font;
  unstretched.setStretch(QFont::AnyStretch);
  const qreal advance = QFontMetricsF(unstretched).horizontalAdvance(QLatin1Char('M'));
  EXPECT_EQ(font.stretch(), qRound(100 * 8 / advance));
  EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(QLatin1Char('M')), 8, 1.0 / 16);
}

}  // namespace
}  // namespace navilot
