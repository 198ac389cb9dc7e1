#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "platform/ansi.h"
#include "platform/messages_ui.h"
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
  fileError(IoError(kDosAccessDenied, ansi::fromUtf8("Das Verzeichnis /home/anna/Bücher ist schreibgeschützt")));
  fileError(IoError(kDosAccessDenied));
  EXPECT_EQ(ui.boxTexts(), (std::vector<std::string>{
                               "Dateizugriff verweigert. Das Verzeichnis /home/anna/Bücher ist schreibgeschützt.",
                               "Dateizugriff verweigert."}));
  EXPECT_EQ(ui.boxes().front().icon, Icon::Stop);
}

}  // namespace
}  // namespace navilot::messages
