/*
 * Provider records in a text file are imported into a ProviderTable, and the rows, status texts
 * and outcome are compared with what is expected. The first tests hand raw bytes to
 * importProviders through importBytes; the ImportDialog tests write AOLNEU.TXT and click through
 * TNeueAnbForm. Records count only after the exact line [ANBIETER+], and each goes in at its place
 * in name order with the mark NE at the end of its categories. The dialog also takes that mark off
 * the older rows.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "database/import_file.h"
#include "database/t_neue_anb_form.h"
#include "platform/ansi.h"
#include "platform/text_file.h"
#include "support/scripted_ui.h"

namespace navilot {
namespace {

using test::crlf;
using Strings = std::vector<std::string>;

// Rows stay in the order given, as nothing here sorts them. With no rows the table still holds one
// empty row, because it does not shrink below one.
ProviderTable tableOf(const std::vector<std::pair<std::string, std::string>>& rows) {
  ProviderTable t;
  t.setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    t.setField(r, kName, rows[static_cast<std::size_t>(r)].first);
    t.setField(r, kKeywords, "K");
    t.setField(r, kCategories, rows[static_cast<std::size_t>(r)].second);
  }
  return t;
}

Strings column(const ProviderTable& t, int f) {
  Strings out;
  for (int r = 0; r < t.rowCount(); ++r) out.emplace_back(t.field(r, f));
  return out;
}

// Runs the import of `file` (the bytes of AOLNEU.TXT) into `table`.
int importBytes(const std::string& file, ProviderTable& table, Strings* statuses = nullptr) {
  test::ProgramDir dir;
  dir.write("AOLNEU.TXT", file);
  LineReader in(dir.path() + "AOLNEU.TXT");
  // The callback gets the running number of the record, starting at 1. Without a statuses pointer
  // the texts are dropped.
  return importProviders(in, table, [statuses](int n) {
    if (statuses) statuses->push_back(importCountStatus(n));
  });
}

// A blank line or the end of the file stores the open record, but another bracket line stops the
// reading and drops it. So Zwei is lost in the second case and kept in the third, where a blank
// line comes first, and Drei is read in neither.
TEST(ImportFile, RecordsEndAtABlankLineTheEndOfTheFileOrABracketLine) {
  struct Case {
    const char* name;
    std::string file;
    Strings inserted;
  };
  const std::vector<Case> cases = {
      {"ThreeRecordsLastWithoutBlankLine",
       crlf({"Neue Anbieter", "[ANBIETER+]", "N:Mitte", "A:M", "", "N:Anfang", "A:A", "", "N:Zuletzt", "A:Z"}),
       {"Anfang", "Mitte", "Zuletzt"}},
      {"RecordFollowedByBracketLineIsDropped",
       crlf({"[ANBIETER+]", "N:Eins", "", "N:Zwei", "[ENDE]", "N:Drei", ""}),
       {"Eins"}},
      {"BlankLineBeforeBracketLineKeepsTheRecord",
       crlf({"[ANBIETER+]", "N:Eins", "", "N:Zwei", "", "[ENDE]", "N:Drei", ""}),
       {"Eins", "Zwei"}},
      {"NoLineEndAtAll", "[ANBIETER+]\r\nN:Eins\r\nA:E", {"Eins"}},
      {"SectionLineMustMatchExactly", crlf({"[anbieter+]", "N:Eins", "", "[ANBIETER+] ", "N:Zwei", ""}), {""}},
  };
  // In the last case one section line fails on its lower case and the other on its final blank.
  // Nothing is read, yet one record with an empty name goes in, so n is 1.
  for (const auto& c : cases) {
    ProviderTable t = tableOf({});
    t.setRowCount(0);
    const int n = importBytes(c.file, t);
    EXPECT_EQ(n, static_cast<int>(c.inserted.size())) << c.name;
    Strings names = column(t, kName);
    names.erase(names.begin());  // the table's one empty row sorts first
    EXPECT_EQ(names, c.inserted) << c.name;
  }
}

// Keys match in upper or lower case, and the value is everything after the colon, outer blanks
// included. P and X lines are ignored, so an import cannot set a profile.
TEST(ImportFile, FieldsAreReadByKeyAndMarked) {
  ProviderTable t = tableOf({{"Alpha", "CO"}, {"Gamma", ""}});
  t.setField(1, kProfile, "STANDARD ");
  const std::string file = crlf({"[ANBIETER+]", "n: Blank vorn", "a:K1;K2", "b:CO", "s:D", "i:Info ", "g:x",
                                 "P:STANDARD ", "X:unbekannt", "", "N:Ohne", "B:CO ", ""});
  Strings statuses;
  EXPECT_EQ(importBytes(file, t, &statuses), 2);
  EXPECT_EQ(statuses, (Strings{"Anbieter 1 wird eingelesen.", "Anbieter 2 wird eingelesen."}));
  ASSERT_EQ(t.rowCount(), 4);
  EXPECT_EQ(t.row(0), (ProviderRow{"", " Blank vorn", "K1;K2", "CO NE ", "D", "Info ", "x", ""}));
  EXPECT_EQ(column(t, kName), (Strings{" Blank vorn", "Alpha", "Gamma", "Ohne"}));
  // Gamma moved from row 1 to row 2 when the new first row went in, and its profile moved with it.
  EXPECT_EQ(t.field(2, kProfile), "STANDARD ");
  EXPECT_EQ(t.field(3, kCategories), "CO NE ");
  // The later "N:" won over "Beta", and an empty "B:" became the bare mark.
  ProviderTable u = tableOf({});
  importBytes(crlf({"[ANBIETER+]", "N:Beta", "N:Zeta", "B:", ""}), u);
  EXPECT_EQ(u.row(1)[kName], "Zeta");
  EXPECT_EQ(u.row(1)[kCategories], "NE ");
}

TEST(ImportFile, MarksMoveToTheLatestImport) {
  ProviderTable t = tableOf({{"Alpha", "CO NE "}, {"Beta", "NE "}, {"Gamma", "SPTK"}});
  removeNewProviderMarks(t);
  EXPECT_EQ(column(t, kCategories), (Strings{"CO ", "", "SPTK"}));
  EXPECT_EQ(withNewProviderMark("CO "), "CO NE ");
  EXPECT_EQ(withNewProviderMark("CO"), "CO NE ");
  EXPECT_EQ(withNewProviderMark(""), "NE ");
}

// Names already in the table are not looked for, so a second import adds every record again.
TEST(ImportFile, SameFileTwiceGivesEachProviderTwice) {
  ProviderTable t = tableOf({{"Mitte", ""}});
  const std::string file = crlf({"[ANBIETER+]", "N:Anfang", "", "N:Zuletzt", ""});
  importBytes(file, t);
  importBytes(file, t);
  EXPECT_EQ(column(t, kName), (Strings{"Anfang", "Anfang", "Mitte", "Zuletzt", "Zuletzt"}));
}

// The dialog, driven as the user drives it.
class ImportDialog : public testing::Test {
 protected:
  // The form works on table and values, so both must be declared before it: members are built in
  // the order of their declaration.
  ImportDialog() : table(tableOf({{"Alpha", "CO NE "}, {"Mitte", "SP"}})), form(table, values) {}
  void run(std::function<void(TNeueAnbForm&)> handler) {
    // Set before showModal, which runs the handler on the open form. Clicks belong in the handler,
    // checks of the result after run.
    ui.onModal<TNeueAnbForm>(std::move(handler));
    showModal(form);
  }
  test::ProgramDir dir;
  test::ScriptedUi ui;
  ProviderTable table;
  ProgramValues values;
  TNeueAnbForm form;
};

TEST_F(ImportDialog, OkImportsCountingInTheStatusAndReportsTheEnd) {
  dir.write("aolneu.txt", crlf({"[ANBIETER+]", "N:Zeta", "A:Z", "B:CO", "", "N:Beta", "A:B", ""}));
  values.outcome = 1;
  Strings statuses;
  run([&](TNeueAnbForm& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Infos");
    EXPECT_EQ(f.StatusField->text().toStdString(), "Bitte starten Sie das Einlesen durch Drücken von OK");
    // Connected after the opening text was checked, so only the changes made by the click are
    // collected.
    QObject::connect(f.StatusField, &QLineEdit::textChanged,
                     [&](const QString& s) { statuses.push_back(s.toStdString()); });
    f.OKButton->click();
    EXPECT_FALSE(f.isVisible());
  });
  EXPECT_EQ(statuses, (Strings{"Anbieter 1 wird eingelesen.", "Anbieter 2 wird eingelesen.", "Einlesen beendet"}));
  EXPECT_EQ(ui.boxTexts(), Strings{"Einlesen der Datei AOLNEU.TXT beendet"});
  EXPECT_EQ(ui.boxes()[0].caption.toStdString(), "Information");
  EXPECT_EQ(values.outcome, 0);
  EXPECT_TRUE(form.changedTable());
  EXPECT_EQ(column(table, kName), (Strings{"Alpha", "Beta", "Mitte", "Zeta"}));
  EXPECT_EQ(column(table, kCategories), (Strings{"CO ", "NE ", "SP", "CO NE "}));
}

TEST_F(ImportDialog, MissingFileWarnsAndChangesNothing) {
  values.outcome = 0;
  run([](TNeueAnbForm& f) {
    f.OKButton->click();
    EXPECT_FALSE(f.isVisible());
  });
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption.toStdString(), "Warnung");
  EXPECT_EQ(ui.boxTexts()[0], "Datei AOLNEU.TXT nicht gefunden.");
  EXPECT_EQ(ui.boxes()[0].buttons, std::vector<messages::Button>{messages::Button::Ok});
  EXPECT_EQ(values.outcome, 1);
  EXPECT_FALSE(form.changedTable());
  // Alpha keeps its old mark: without a file the marks are not touched.
  EXPECT_EQ(column(table, kCategories), (Strings{"CO NE ", "SP"}));
}

// Zeta and Beta stand under no section line and are passed over. The end of the file still stores
// one empty record, and the dialog reports it as a normal end with outcome 0.
TEST_F(ImportDialog, MissingSectionInsertsOneEmptyRowAndStillUnmarks) {
  dir.write("AOLNEU.TXT", crlf({"N:Zeta", "", "N:Beta", ""}));
  run([](TNeueAnbForm& f) { f.OKButton->click(); });
  EXPECT_EQ(column(table, kName), (Strings{"", "Alpha", "Mitte"}));
  EXPECT_EQ(column(table, kCategories), (Strings{"NE ", "CO ", "SP"}));
  EXPECT_EQ(ui.boxTexts(), Strings{"Einlesen der Datei AOLNEU.TXT beendet"});
  EXPECT_EQ(values.outcome, 0);
}

TEST_F(ImportDialog, ReadErrorMidwayKeepsWhatWasReadAndAsksForASearch) {
  std::vector<std::string> lines = {"[ANBIETER+]"};
  for (int i = 0; i < 5000; ++i) {
    // All three items are spelled as std::string because a braced list in a range-for needs a
    // single element type.
    for (const std::string& l : {"N:Neu " + std::to_string(10000 + i), std::string("A:NEU"), std::string()}) {
      lines.push_back(l);
    }
  }
  dir.write("AOLNEU.TXT", crlf(lines));  // more than one block of the reader
  faults::arm(faults::Step::Read, 2, EIO);
  run([](TNeueAnbForm& f) {
    f.OKButton->click();
    EXPECT_TRUE(f.isVisible());
    f.CloseButton->click();
  });
  // Disarmed before the checks, since a failing ASSERT leaves the test at once and would skip this
  // call.
  faults::reset();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].icon, messages::Icon::Stop);
  EXPECT_EQ(ui.boxTexts()[0], "I/O-Fehler 162.");
  EXPECT_GT(table.rowCount(), 2);
  // Some of the 5000 records joined the 2 old rows before the error, but not all of them, so the
  // count lies strictly between 2 and 5002.
  EXPECT_LT(table.rowCount(), 5002);
  EXPECT_EQ(table.field(0, kCategories), "CO ");
  EXPECT_EQ(values.outcome, 1);
  EXPECT_TRUE(form.changedTable());
}

TEST_F(ImportDialog, AbbruchHelpAndCloseBox) {
  dir.write("AOLNEU.TXT", crlf({"[ANBIETER+]", "N:Zeta", ""}));
  run([](TNeueAnbForm& f) {
    f.HelpButton->click();
    f.CloseButton->click();
  });
  EXPECT_EQ(values.outcome, 1);
  ASSERT_EQ(ui.helpRequests().size(), 1u);
  EXPECT_EQ(ui.helpRequests()[0].topic, 3);
  // Closing the window leaves the outcome as it was, whereas CloseButton set it to 1 above.
  // Neither imports, although the file is there.
  values.outcome = 0;
  run([](TNeueAnbForm& f) { f.close(); });
  EXPECT_EQ(values.outcome, 0);
  EXPECT_EQ(table.rowCount(), 2);
  EXPECT_FALSE(form.changedTable());
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(ImportDialog, ButtonsAndPanel) {
  EXPECT_TRUE(form.OKButton->isDefault());
  EXPECT_TRUE(form.OKButton->font().bold());
  EXPECT_EQ(form.cancelButton(), form.CloseButton);
  EXPECT_EQ(form.HelpButton->text().toStdString(), "&Hilfe");
  EXPECT_EQ(form.StatusField->accessibleName().toStdString(), "Status");
  // The line break after each label keeps a text from matching across two labels.
  const QString panel = [this] {
    QString all;
    for (QLabel* l : form.findChildren<QLabel*>()) all += l->text() + QLatin1Char('\n');
    return all;
  }();
  for (const char* text : {"Neue Anbieter in Datenbank von Navilot einlesen",
                           "Mit dieser Funktion können Sie neue Anbieter in die Datenbank von Navilot einlesen.",
                           "Weitere Hinweise erhalten Sie durch Drücken der Hilfe-Taste rechts unten.",
                           "https://www.navilot.example/aolneu.txt", "Status:"}) {
    EXPECT_TRUE(panel.contains(QString::fromUtf8(text))) << text;
  }
}

}  // namespace
}  // namespace navilot
