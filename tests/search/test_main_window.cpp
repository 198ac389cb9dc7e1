#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>

#include "search/navilot_app.h"
#include "support/scripted_ui.h"

namespace navilot {
namespace {

using test::cp;
using test::crlf;

std::string record(const std::string& name, const std::string& keywords, const std::string& categories = "",
                   const std::string& region = "D", const std::string& info = "", const std::string& profile = "") {
  return crlf({"N:" + name, "A:" + keywords, "B:" + categories, "S:" + region, "I:" + info, "G:", "P:" + profile, ""});
}

TEST(MainWindowStart, FirstSearchListsTheLetterA) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", crlf({"[AOL-DATEN]"}) + record("Abendzeitung", "AZ;ABENDZEITUNG") +
                                record("Bahn", "BAHN") + record(cp("Ärzte-Zeitung"), "AERZTE") +
                                record("adac", "ADAC"));
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  EXPECT_EQ(w.ComboBox1->currentIndex(), 0);
  EXPECT_EQ(w.ComboBox2->currentText().toStdString(), "A..");
  ASSERT_EQ(w.resultLines().size(), 3u);
  EXPECT_EQ(w.resultLines()[0], "Abendzeitung" + std::string(38, ' ') + "AZ");
  EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace
}  // namespace navilot
