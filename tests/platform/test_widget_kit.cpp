#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "platform/code_page.h"
#include "platform/modal_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {

// A text of the program reaches a widget with its umlauts, and with the Windows-1252
// bytes of its value as the characters they stand for (0x80 is the euro sign).
TEST(UiTextForAWidget, KeepsTheLiteralAndDecodesTheValueAsWindows1252) {
  const std::pair<UiText, const char*> cases[] = {
      {UiText("Bitte wählen Sie"), "Bitte wählen Sie"},
      {UiText("Kann nicht nach %1 schreiben").with("M\xFCller \x80"), "Kann nicht nach Müller € schreiben"},
      {UiText("%1").with("\xC4"), "Ä"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(kit::uiText(text), QString::fromUtf8(shown)) << text;
}

// The two upper-case fields: the program's own turns every letter that has a capital in
// the code page into it before the text is checked; the installer's target field folds
// the checked text by UpCaseAnsi, which keeps ð and drops what the code page lacks.
struct Typed {
  const char* name;
  UpperCaseValidator::Folding folding;
  const char* keys;
  const char* shown;
};

class UpperCaseField : public testing::TestWithParam<Typed> {};

TEST_P(UpperCaseField, ShowsWhatTheRuleMakesOfTheKeys) {
  const Typed& c = GetParam();
  std::unique_ptr<QLineEdit> edit(kit::upperCaseEdit(nullptr, c.folding));
  // Key by key with its text, as a keyboard with these letters types them.
  for (QChar key : QString::fromUtf8(c.keys)) {
    QTest::sendKeyEvent(QTest::Click, edit.get(), Qt::Key_unknown, QString(key), Qt::NoModifier);
  }
  EXPECT_EQ(edit->text().toStdString(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Rules, UpperCaseField,
                         testing::Values(Typed{"LettersAndAccents", nullptr, "straße é", "STRAßE É"},
                                         Typed{"EthHasACapital", nullptr, "ð", "Ð"},
                                         Typed{"DotlessIBecomesACapitalI", nullptr, "ı", "I"},
                                         Typed{"AnsiLettersAndAccents", UpCaseAnsi, "c:\\navilot é", "C:\\NAVILOT É"},
                                         Typed{"AnsiKeepsEth", UpCaseAnsi, "ð", "ð"},
                                         Typed{"AnsiDropsWhatTheCodePageLacks", UpCaseAnsi, "aıb", "AB"}),
                         [](const testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

// How a dialog leaves its outcome for the command that showed it.
enum class Ending { Confirmed, Cancelled, CloseBox };

struct Closing {
  const char* name;
  kit::OutcomeForm::CloseBox closeBox;
  Ending ending;
  std::uint8_t before;
  std::uint8_t after;
};

class OutcomeOfAForm : public testing::TestWithParam<Closing> {};

TEST_P(OutcomeOfAForm, IsLeftWhenItCloses) {
  const Closing& c = GetParam();
  std::uint8_t outcome = c.before;
  kit::OutcomeForm form(outcome, c.closeBox);
  form.show();
  switch (c.ending) {
    case Ending::Confirmed:
      form.closeConfirmed();
      break;
    case Ending::Cancelled:
      form.closeCancelled();
      break;
    case Ending::CloseBox:
      form.close();
      break;
  }
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(outcome, c.after);
}

using CloseBox = kit::OutcomeForm::CloseBox;
INSTANTIATE_TEST_SUITE_P(
    Endings, OutcomeOfAForm,
    testing::Values(Closing{"Confirmed", CloseBox::Cancels, Ending::Confirmed, kit::kCancelled, kit::kConfirmed},
                    Closing{"Cancelled", CloseBox::LeavesOutcome, Ending::Cancelled, kit::kConfirmed, kit::kCancelled},
                    Closing{"CloseBoxCancels", CloseBox::Cancels, Ending::CloseBox, kit::kConfirmed, kit::kCancelled},
                    Closing{"CloseBoxLeavesConfirmed", CloseBox::LeavesOutcome, Ending::CloseBox, kit::kConfirmed,
                            kit::kConfirmed},
                    Closing{"CloseBoxLeavesCancelled", CloseBox::LeavesOutcome, Ending::CloseBox, kit::kCancelled,
                            kit::kCancelled}),
    [](const testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

// A form that the window manager minimizes anyway comes back at once, and one shown
// maximized stays maximized: the window that opened it waits for it, and a desktop
// without a taskbar would offer no way back.
TEST(FormWindow, ComesBackWhenMinimized) {
  for (bool maximized : {false, true}) {
    Form form;
    form.resize(200, 100);
    form.setShownMaximized(maximized);
    if (maximized) form.setWindowState(Qt::WindowMaximized);
    form.show();
    ASSERT_EQ(form.isMaximized(), maximized);
    form.setWindowState(form.windowState() | Qt::WindowMinimized);
    EXPECT_FALSE(form.isMinimized()) << "maximized " << maximized;
    EXPECT_TRUE(form.isVisible()) << "maximized " << maximized;
    EXPECT_EQ(form.isMaximized(), maximized);
  }
}

}  // namespace
}  // namespace navilot
