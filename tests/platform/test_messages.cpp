#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "platform/ansi.h"
#include "platform/messages_ui.h"
#include "platform/printer_ui.h"
#include "platform/text_file.h"
#include "support/scripted_ui.h"

namespace navilot::messages {
namespace {

Box fileErrorBox() {
  Box box;
  box.icon = Icon::Stop;
  box.caption = QStringLiteral("Navilot10");
  box.text = QStringLiteral("I/O-Fehler 162.");
  box.buttons = {Button::Ok};
  return box;
}

// A short text must not cut the caption: the window manager draws it with its icon
// and buttons beside it.
TEST(MessageBox, IsAsWideAsItsCaptionNeeds) {
  for (const char* caption : {"Navilot10", "Information", "Fehler"}) {
    Box box = fileErrorBox();
    box.caption = QString::fromUtf8(caption);
    std::vector<std::pair<QPushButton*, Button>> made;
    auto mb = makeBox(box, made);
    mb->show();
    EXPECT_GE(mb->width(), captionWidth(box.caption)) << caption;
    EXPECT_EQ(mb->windowTitle(), box.caption);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].first->text(), "&OK");
  }
}

// A file error that names what refused it (a folder that takes no new file) says so
// after the error's own text, in the same box.
TEST(MessageBox, AFileErrorWithADetailShowsItAfterTheErrorsText) {
  test::ScriptedUi ui;
  runOrShowError([] {
    throw IoError(kDosAccessDenied, ansi::fromUtf8("Das Verzeichnis /home/anna/Bücher ist schreibgeschützt"));
  });
  runOrShowError([] { throw IoError(kDosAccessDenied); });
  EXPECT_EQ(ui.boxTexts(), (std::vector<std::string>{
                               "Dateizugriff verweigert. Das Verzeichnis /home/anna/Bücher ist schreibgeschützt.",
                               "Dateizugriff verweigert."}));
  EXPECT_EQ(ui.boxes().front().icon, Icon::Stop);
}

// Each of the program's errors becomes the platform's error box with its own text, the
// whole text even past a NUL byte (a setup script's line may hold one); a command that
// runs through shows nothing, and any other exception passes on.
TEST(MessageBox, RunOrShowErrorShowsTheBoxOfEachErrorAndPassesOthersOn) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::function<void()> command;
    std::string text;
  };
  const Case cases[] = {
      {"file_error", [] { throw IoError(kDosDiskFull); }, "Kapazität des Datenträgers erschöpft."},
      {"file_error_detail_with_nul", [] { throw IoError(kDosAccessDenied, "A\0B"s); },
       "Dateizugriff verweigert. A\0B."s},
      {"conversion_error", [] { throw ConversionError(ansi::fromUtf8("zwölf")); },
       "'zwölf' ist kein gültiger Integerwert."},
      {"conversion_error_with_nul", [] { throw ConversionError("1\0x"s); }, "'1\0x' ist kein gültiger Integerwert."s},
      {"printer_error", [] { throw printer::PrinterError(printer::kJobRefused); },
       "Der Drucker hat den Druckauftrag abgelehnt."},
  };
  for (const Case& c : cases) {
    test::ScriptedUi ui;
    EXPECT_FALSE(runOrShowError(c.command)) << c.what;
    ASSERT_EQ(ui.boxes().size(), 1u) << c.what;
    const Box& box = ui.boxes().front();
    EXPECT_EQ(box.text.toStdString(), c.text) << c.what;
    EXPECT_EQ(box.caption, applicationTitle()) << c.what;
    EXPECT_EQ(box.icon, Icon::Stop) << c.what;
    EXPECT_EQ(box.buttons, std::vector<Button>{Button::Ok}) << c.what;
  }
  test::ScriptedUi ui;
  bool ran = false;
  EXPECT_TRUE(runOrShowError([&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_THROW(runOrShowError([] { throw std::logic_error("no file error"); }), std::logic_error);
  EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace
}  // namespace navilot::messages
