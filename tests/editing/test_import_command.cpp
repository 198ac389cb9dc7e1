/*
 * Drives the import command from the main form through its dialog, then checks the table, the
 * result list and the details pane. Each test writes AOLNEU.TXT, tells the scripted user what to
 * press and starts the command; importFile does all three for a plain import confirmed with OK.
 * SetUp keeps the bytes of the database file, so a test can show that importing alone does not
 * write it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <cerrno>
#include <QToolButton>

#include "database/t_neue_anb_form.h"
#include "platform/text_file.h"
#include "editing_fixture.h"

namespace navilot {
namespace {

using test::crlf;
using Strings = std::vector<std::string>;

class ImportCommand : public test::EditingTest {
 protected:
  void SetUp() override {
    start({{"Abendzeitung", "AZ", "ZE", "D", "Tageszeitung"},
           {"Autobild", "AUTOBILD", "AU", "D", "Autotests", "STANDARD "},
           {"Kicker", "KICKER", "SP", "D", "Fussball"}});
    database = dir.read("AOLLISTE.TXT");
  }
  void importFile(const std::string& bytes) {
    dir.write("AOLNEU.TXT", bytes);
    // The handler has to be registered before the click, because the dialog is modal and the click
    // does not return until it is closed.
    ui.onModal<TNeueAnbForm>([](TNeueAnbForm& f) { f.OKButton->click(); });
    w().NeueAnbButton->click();
  }
  Strings shownNames() {
    Strings out;
    // The name ends at the first two blanks in a row, so single blanks inside a name survive, as
    // in "Aachener Nachrichten". Without such a pair the whole line is taken.
    for (const std::string& line : w().resultLines()) out.push_back(line.substr(0, line.find("  ")));
    return out;
  }
  std::string database;
};

TEST_F(ImportCommand, ImportedProvidersAreMarkedListedUnderNeuAndNotSavedUntilAsked) {
  importFile(crlf({"[ANBIETER+]", "N:Aachener Nachrichten", "A:AN", "B:ZE", "I:Regionalzeitung", "", "N:Zeitreisen",
                   "A:ZEITREISEN", "B:RE", "[ENDE]"}));
  ASSERT_EQ(ui.boxTexts(), Strings{"Einlesen der Datei AOLNEU.TXT beendet"});
  // Only the first record came in: the second was ended by the "[" line.
  EXPECT_EQ(names(), (Strings{"Aachener Nachrichten", "Abendzeitung", "Autobild", "Kicker"}));
  // The search ran again: "A.." now lists the new provider first, and the details pane
  // belongs to the line shown, not to the row that moved down.
  EXPECT_EQ(shownNames(), (Strings{"Aachener Nachrichten", "Abendzeitung", "Autobild"}));
  selectLine(1);
  ASSERT_EQ(w().detailLines().size(), 3u);
  EXPECT_EQ(w().detailLines()[2], "Infos         : Tageszeitung");

  // The last record has no empty line behind it and still comes in: the end of the file closes it,
  // unlike the "[" line above.
  importFile(crlf({"[ANBIETER+]", "N:Bahn", "A:BAHN", "", "N:Zeitreisen", "A:ZEITREISEN", "B:RE", "I:Zeitreisen GmbH",
                   "", "N:Fussball", "A:FUSSBALL"}));
  w().ComboBox1->setCurrentIndex(kCritNeu);
  EXPECT_EQ(shownNames(), (Strings{"Bahn", "Fussball", "Zeitreisen"}));
  selectLine(2);
  ASSERT_EQ(w().detailLines().size(), 3u);
  EXPECT_EQ(w().detailLines()[2], "Infos         : Zeitreisen GmbH");
  // Row 0 is the provider of the first import. The second import took its NE mark away and left
  // "ZE ", so it is no longer listed under Neu.
  EXPECT_EQ(table().field(0, kCategories), "ZE ");
  EXPECT_EQ(table().field(6, kCategories), "RE NE ");

  EXPECT_EQ(dir.read("AOLLISTE.TXT"), database);
  w().Datenbankspeichern1->trigger();
  EXPECT_NE(dir.read("AOLLISTE.TXT").find("N:Zeitreisen\r\nA:ZEITREISEN\r\nB:RE NE \r\n"), std::string::npos);
}

TEST_F(ImportCommand, AbbruchRunsNoSearch) {
  dir.write("AOLNEU.TXT", crlf({"[ANBIETER+]", "N:Aachen", "A:AACHEN", ""}));
  // A selection other than the first line would be lost if the list were filled again, so it shows
  // that no search ran.
  selectLine(1);
  ui.onModal<TNeueAnbForm>([](TNeueAnbForm& f) { f.CloseButton->click(); });
  w().NeueAnbItem->trigger();
  EXPECT_EQ(w().values().outcome, 1);
  EXPECT_EQ(w().selectedLine(), 1);
  EXPECT_EQ(table().rowCount(), 3);
}

TEST_F(ImportCommand, ReadErrorMidwayStillSearchesAgain) {
  std::vector<std::string> lines = {"[ANBIETER+]"};
  // The records make about 100,000 bytes, enough for some rows to be stored before the error.
  // Counting from 10000 keeps all numbers at five digits, so name order is also number order.
  for (int i = 0; i < 5000; ++i) {
    for (const std::string& l : {"N:Aa " + std::to_string(10000 + i), std::string("A:AA"), std::string()}) {
      lines.push_back(l);
    }
  }
  dir.write("AOLNEU.TXT", crlf(lines));
  // Armed after the file is written and reset after the click, so the error is limited to the
  // import.
  faults::arm(faults::Step::Read, 2, EIO);
  ui.onModal<TNeueAnbForm>([](TNeueAnbForm& f) {
    f.OKButton->click();
    f.CloseButton->click();
  });
  w().NeueAnbButton->click();
  faults::reset();
  ASSERT_GT(table().rowCount(), 3);
  // The rows read before the error are listed, and every line leads to its own row.
  EXPECT_EQ(w().resultLines().size(), static_cast<std::size_t>(table().rowCount() - 1));
  EXPECT_EQ(w().resultLines()[0].substr(0, 8), "Aa 10000");
  selectLine(0);
  EXPECT_EQ(w().selectedRowByResultPosition(), 0);
}

}  // namespace
}  // namespace navilot
