/*
 * Tests of adding and changing a provider, run through the real windows. A test hands its handler
 * to ui.onModal first and then clicks AddButton or EditButton; the form runs modally inside that
 * click, so the handler types, saves or leaves while the click is still waiting. What the form did
 * is checked afterwards in the table, in the list of search results, in the collected message
 * boxes and in values().outcome, which is 0 after a save and 1 after AbortButton. A handler that
 * leaves the form open after a refused save has to close it itself.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "database/vocabularies.h"
#include "editing/entry_core.h"
#include "editing/texts.h"
#include "editing_fixture.h"

namespace navilot {
namespace {

using test::addKeyword;
using test::clickEntry;
using test::cp;
using test::selectedRows;
using Strings = std::vector<std::string>;
using Rows = std::vector<int>;

// Rows of BranchListBox. The table stores two-letter codes instead: rows 4, 10, 20 and 22 stand
// for CO, GE, RE and SP, row 0 for AO.
constexpr int kComputer = 4, kGesundheit = 10, kReise = 20, kSport = 22, kAolIntern = 0;

class InsertForm : public test::EditingTest {
 protected:
  // The fields are name, keywords, categories, region, info and profile. The names are in sorted
  // order, so Abc to Wetter are table rows 0 to 3; the tests rely on these numbers, and a provider
  // added here shifts them.
  void SetUp() override {
    start({{"Abc", "ABC", "CO", "D", "", "STANDARD "},
           {"Kicker", "KICKER", "SP", "D"},
           {"Reisebuero", "REISE;urlaub", "GERE", "A", "Fernreisen", "AUTO STANDARD "},
           {"Wetter", "WETTER", "", "D"}});
  }
  // Opens the form for the provider shown on result line `line` of a name search.
  void editFound(const std::string& text, int line, std::function<void(TInsertForm&)> handler) {
    // The handler has to be in place before the click, because the click returns after the form
    // has closed.
    searchName(text);
    selectLine(line);
    ui.onModal<TInsertForm>(std::move(handler));
    w().EditButton->click();
  }
};

// Categories are stored in list order, not in the order of the clicks: rows 22, 0 and 4 become
// AOCOSP. Ä is sorted next to A, which a comparison of bytes would not do, as it would put ÄRZTE
// behind ZDF.
TEST_F(InsertForm, NewProviderIsStoredWithCapitalsSortedAtItsPlaceAndFound) {
  searchName("archiv");
  // Nothing matches yet, so a line found after the save can come only from the new provider.
  ASSERT_TRUE(w().resultLines().empty());
  ui.onModal<TInsertForm>([](TInsertForm& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Insert-Formular");
    EXPECT_EQ(f.Label2->text().toStdString(), "Bitte geben Sie die Daten des neuen Anbieters ein:");
    EXPECT_EQ(f.windowState() & Qt::WindowMaximized, Qt::WindowMaximized);
    test::typeText(f.EdName, "Zeitungsarchiv");
    addKeyword(f, "zdf");
    addKeyword(f, "ärzte");
    addKeyword(f, "ard");
    EXPECT_EQ(f.keywordEntries(), (Strings{"ARD", cp("ÄRZTE"), "ZDF"}));
    EXPECT_EQ(f.EdKennwort->currentRow(), 0);
    EXPECT_TRUE(f.KennwortPlusEdit->text().isEmpty());
    clickEntry(f.BranchListBox, kSport);
    clickEntry(f.BranchListBox, kAolIntern);
    clickEntry(f.BranchListBox, kComputer);
    f.RegionCombo->setCurrentIndex(3);
    // One character more than is stored: the field takes 61 and the save keeps 60, without a
    // message.
    test::typeText(f.EdInfo, QString(61, QLatin1Char('i')));
    // The counter runs on across the program's windows, so the test compares a difference, not a
    // total.
    const int hourglasses = WaitCursor::timesShown();
    f.SpeedButton2->click();
    EXPECT_EQ(WaitCursor::timesShown(), hourglasses + 1);
    EXPECT_FALSE(WaitCursor::active());
    EXPECT_FALSE(f.isVisible());
  });
  w().AddButton->click();

  EXPECT_EQ(w().values().outcome, 0);
  ASSERT_EQ(names(), (Strings{"Abc", "Kicker", "Reisebuero", "Wetter", "Zeitungsarchiv"}));
  EXPECT_EQ(table().row(4), (ProviderRow{"0", "Zeitungsarchiv", "ARD;" + cp("ÄRZTE") + ";ZDF", "AOCOSP", "U",
                                         std::string(60, 'i'), "", ""}));
  // The new row goes in behind Wetter, whose own fields must stay with it.
  EXPECT_EQ(table().row(3)[kKeywords], "WETTER");
  // The search ran again: the new provider is listed and selected.
  ASSERT_EQ(w().resultLines().size(), 1u);
  EXPECT_EQ(w().resultLines()[0].substr(0, 14), "Zeitungsarchiv");
  EXPECT_TRUE(ui.boxes().empty());
}

// One refused save: the name to type, whether a keyword is added, and the message expected. The
// first member becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct CheckCase {
  const char* name;
  std::string providerName;
  bool keyword;
  UiText message;
};

class InsertFormChecks : public InsertForm, public testing::WithParamInterface<CheckCase> {};

// A refusal shows exactly one box, and what was typed stays for correction. With both name and
// keyword missing, the name is reported and the keyword is not mentioned.
TEST_P(InsertFormChecks, RefusedSaveKeepsTheFormOpenAndTheTableUnchanged) {
  const Strings before = names();
  ui.onModal<TInsertForm>([](TInsertForm& f) {
    test::typeText(f.EdName, QString::fromStdString(GetParam().providerName));
    if (GetParam().keyword) addKeyword(f, "ZDF");
    f.SpeedButton2->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.EdName->text().toStdString(), GetParam().providerName);
    f.AbortButton->click();
  });
  w().AddButton->click();
  EXPECT_EQ(ui.boxTexts(), Strings{std::string(GetParam().message.literal())});
  EXPECT_EQ(ui.boxes()[0].caption.toStdString(), "Information");
  EXPECT_EQ(names(), before);
  // The 1 comes from AbortButton; a save that had gone through would have left 0.
  EXPECT_EQ(w().values().outcome, 1);
}

// 46 characters is the shortest name that is too long; the next test saves one of 45.
INSTANTIATE_TEST_SUITE_P(Checks, InsertFormChecks,
                         testing::Values(CheckCase{"EmptyName", "", true, kNameMissing},
                                         CheckCase{"EmptyNameAndNoKeyword", "", false, kNameMissing},
                                         CheckCase{"FortySixCharacters", std::string(46, 'N'), true, kNameTooLong},
                                         CheckCase{"NoKeyword", "ZDF", false, kKeywordMissing}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InsertForm, NameOfFortyFiveCharactersIsSaved) {
  ui.onModal<TInsertForm>([](TInsertForm& f) {
    test::typeText(f.EdName, QString(45, QLatin1Char('Q')));
    addKeyword(f, "Q");
    f.SpeedButton2->click();
  });
  w().AddButton->click();
  // Q sorts between Kicker and Reisebuero, so the new provider is row 2.
  EXPECT_EQ(table().field(2, kName), std::string(45, 'Q'));
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(InsertForm, EmptyKeywordFieldIsRefusedAtPlus) {
  ui.onModal<TInsertForm>([](TInsertForm& f) {
    f.KennwPlusButton->click();
    EXPECT_EQ(f.EdKennwort->count(), 0);
    f.AbortButton->click();
  });
  w().AddButton->click();
  EXPECT_EQ(ui.boxTexts(), Strings{"Bitte zuvor ein Kennwort eingeben"});
}

// Return in the new-keyword field does what "<<  +" does: it adds the keyword, or asks for
// one when the field is empty, and the form stays open.
TEST_F(InsertForm, ReturnInTheNewKeywordFieldAddsTheKeyword) {
  ui.onModal<TInsertForm>([](TInsertForm& f) {
    f.KennwortPlusEdit->setFocus();
    // The field is still empty here; this key press causes the one box expected at the end.
    QTest::keyClick(f.KennwortPlusEdit, Qt::Key_Return);
    EXPECT_EQ(f.EdKennwort->count(), 0);
    test::typeText(f.KennwortPlusEdit, "zdf");
    QTest::keyClick(f.KennwortPlusEdit, Qt::Key_Return);
    test::typeText(f.KennwortPlusEdit, "ard");
    // Qt reports the keypad's Enter as a key of its own, so it is tried besides Return.
    QTest::keyClick(f.KennwortPlusEdit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.keywordEntries(), (Strings{"ARD", "ZDF"}));
    EXPECT_TRUE(f.KennwortPlusEdit->text().isEmpty());
    EXPECT_TRUE(f.isVisible());
    f.AbortButton->click();
  });
  w().AddButton->click();
  EXPECT_EQ(ui.boxTexts(), Strings{"Bitte zuvor ein Kennwort eingeben"});
}

// A save without a change must give back the same row. The keyword urlaub keeps its small letters,
// though keywords typed into the form are stored in capitals, and the profile survives although
// the form shows no field for it.
TEST_F(InsertForm, ChangeShowsTheProviderWithWholeCategoriesAndKeepsItThroughASave) {
  editFound("reise", 0, [](TInsertForm& f) {
    EXPECT_EQ(f.Label2->text().toStdString(), "Bitte editieren Sie die Daten des Anbieters:");
    EXPECT_EQ(f.EdName->text().toStdString(), "Reisebuero");
    EXPECT_EQ(f.keywordEntries(), (Strings{"REISE", "urlaub"}));
    EXPECT_EQ(f.EdKennwort->currentRow(), 0);
    EXPECT_EQ(f.EdInfo->text().toStdString(), "Fernreisen");
    EXPECT_EQ(f.RegionCombo->currentIndex(), 0);
    // GERE is Gesundheit and Reise; Erotik is not among them.
    EXPECT_EQ(selectedRows(f.BranchListBox), (Rows{kGesundheit, kReise}));
    f.SpeedButton2->click();
  });
  EXPECT_EQ(names(), (Strings{"Abc", "Kicker", "Reisebuero", "Wetter"}));
  EXPECT_EQ(table().row(2),
            (ProviderRow{"0", "Reisebuero", "REISE;urlaub", "GERE", "A", "Fernreisen", "", "AUTO STANDARD "}));
}

// The table stays sorted by name, so the row moves from 0 to 3 and has to take its profile and
// categories along.
TEST_F(InsertForm, ChangedNameMovesTheRowAndKeepsItsFavourites) {
  editFound("abc", 0, [](TInsertForm& f) {
    f.EdName->setText("Zyx");
    f.SpeedButton2->click();
  });
  EXPECT_EQ(names(), (Strings{"Kicker", "Reisebuero", "Wetter", "Zyx"}));
  EXPECT_EQ(table().field(3, kProfile), "STANDARD ");
  EXPECT_EQ(table().field(3, kCategories), "CO");
  // The current search ("abc") no longer finds it.
  EXPECT_TRUE(w().resultLines().empty());
}

TEST_F(InsertForm, NewProviderAfterAChangeBelongsToNoProfile) {
  // Shows a provider that belongs to AUTO and STANDARD first, so that anything left over from it
  // would turn up in the new one.
  editFound("reise", 0, [](TInsertForm& f) { f.AbortButton->click(); });
  ui.onModal<TInsertForm>([](TInsertForm& f) {
    EXPECT_TRUE(f.EdName->text().isEmpty());
    EXPECT_EQ(f.EdKennwort->count(), 0);
    EXPECT_TRUE(f.EdInfo->text().isEmpty());
    EXPECT_EQ(f.RegionCombo->currentIndex(), 0);
    EXPECT_TRUE(selectedRows(f.BranchListBox).empty());
    f.EdName->setText("Neu");
    addKeyword(f, "NEU");
    f.SpeedButton2->click();
  });
  w().AddButton->click();
  // Neu comes between Kicker and Reisebuero, hence row 2.
  EXPECT_EQ(table().field(2, kName), "Neu");
  EXPECT_EQ(table().field(2, kProfile), "");
}

// The limit is five selected rows. The click on row 12 would make six, so it is undone with a
// message; once row 2 is deselected four remain, and the same click is accepted without a second
// box.
TEST_F(InsertForm, SixthCategoryIsRefusedAndDeselectingIsFree) {
  ui.onModal<TInsertForm>([this](TInsertForm& f) {
    for (int i = 0; i < 5; ++i) clickEntry(f.BranchListBox, i);
    EXPECT_TRUE(ui.boxes().empty());
    clickEntry(f.BranchListBox, 12);
    EXPECT_EQ(selectedRows(f.BranchListBox), (Rows{0, 1, 2, 3, 4}));
    clickEntry(f.BranchListBox, 2);
    clickEntry(f.BranchListBox, 12);
    EXPECT_EQ(selectedRows(f.BranchListBox), (Rows{0, 1, 3, 4, 12}));
    f.AbortButton->click();
  });
  w().AddButton->click();
  EXPECT_EQ(ui.boxTexts(), Strings{std::string(kTooManyCategories.literal())});
}

// The limit is checked when a row is selected and again on saving, but not on loading, so a
// provider with too many categories is shown whole. Saving is refused until the user has chosen
// what to give up: without AO and DL, rows 0 and 6, five codes remain.
TEST_F(InsertForm, SevenCategoriesAreShownAndNeverDroppedSilently) {
  // Written straight into the table, since the form would not accept seven.
  table().setField(1, kCategories, "AOAUBABICODADL");
  editFound("kicker", 0, [this](TInsertForm& f) {
    EXPECT_EQ(selectedRows(f.BranchListBox), (Rows{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(ui.boxes().empty());
    f.SpeedButton2->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ui.boxTexts(), Strings{std::string(kTooManyCategories.literal())});
    EXPECT_EQ(table().field(1, kCategories), "AOAUBABICODADL");
    clickEntry(f.BranchListBox, 0);
    clickEntry(f.BranchListBox, 6);
    // Still the one box from the refused save: deselecting is allowed even while six rows remain,
    // which is over the limit.
    EXPECT_EQ(ui.boxes().size(), 1u);
    f.SpeedButton2->click();
  });
  EXPECT_EQ(table().field(1, kCategories), "AUBABICODA");
}

// Keywords are stored as one text joined by semicolons. An entry that itself holds a semicolon
// therefore comes back as two: a;b is stored as A;B and is listed as A and B when the form opens
// again.
TEST_F(InsertForm, KeywordsAreRemovedAndASemicolonSplitsThemNextTime) {
  editFound("reise", 0, [](TInsertForm& f) {
    f.EdKennwort->setCurrentRow(1);
    f.KennwMinusButton->click();
    EXPECT_EQ(f.keywordEntries(), Strings{"REISE"});
    // After a removal the selection moves to a remaining entry, so a second click on the button
    // removes that one.
    EXPECT_EQ(f.EdKennwort->currentRow(), 0);
    f.KennwMinusButton->click();
    EXPECT_EQ(f.EdKennwort->count(), 0);
    f.KennwMinusButton->click();  // nothing left: nothing happens
    addKeyword(f, "a;b");
    f.SpeedButton2->click();
  });
  EXPECT_EQ(table().field(2, kKeywords), "A;B");
  editFound("reise", 0, [](TInsertForm& f) {
    EXPECT_EQ(f.keywordEntries(), (Strings{"A", "B"}));
    f.AbortButton->click();
  });
}

// Leaving drops the changed name, but text still waiting in the new-keyword field is kept for the
// next opening, where it appears in capitals.
TEST_F(InsertForm, ZurueckLeavesTheTableAndKeepsTheTypedKeyword) {
  searchName("reise");
  const Strings before = names();
  const ProviderRow row = table().row(2);
  editFound("reise", 0, [](TInsertForm& f) {
    f.EdName->setText("Anders");
    test::typeText(f.KennwortPlusEdit, "halb");
    f.AbortButton->click();
  });
  EXPECT_EQ(w().values().outcome, 1);
  EXPECT_EQ(names(), before);
  EXPECT_EQ(table().row(2), row);
  editFound("reise", 0, [](TInsertForm& f) {
    EXPECT_EQ(f.EdName->text().toStdString(), "Reisebuero");
    EXPECT_EQ(f.KennwortPlusEdit->text().toStdString(), "HALB");
    // Esc is "&Zurück".
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
  });
  EXPECT_EQ(w().values().outcome, 1);
}

TEST_F(InsertForm, CloseBoxSavesNothingAndLeavesTheOutcome) {
  // A save would set 0, so finding 1 afterwards shows that closing the window did not save.
  w().values().outcome = 1;
  editFound("reise", 0, [](TInsertForm& f) {
    f.EdName->setText("Anders");
    f.close();
  });
  EXPECT_EQ(w().values().outcome, 1);
  EXPECT_EQ(table().field(2, kName), "Reisebuero");
}

// A missing region is shown as the first entry of the list, and saving writes that entry's code,
// A. The categories are rebuilt from the selected rows, so text that belongs to no row is lost: CO
// NE becomes CO.
TEST_F(InsertForm, EmptyRegionIsStoredAsUsaAndTheMarkIsDropped) {
  table().setField(3, kRegion, "");
  table().setField(3, kCategories, "CO NE ");
  editFound("wetter", 0, [](TInsertForm& f) {
    EXPECT_EQ(f.RegionCombo->currentText().toStdString(), "USA/International");
    EXPECT_EQ(selectedRows(f.BranchListBox), Rows{kComputer});
    f.SpeedButton2->click();
  });
  EXPECT_EQ(table().field(3, kRegion), "A");
  EXPECT_EQ(table().field(3, kCategories), "CO");
}

TEST_F(InsertForm, ControlsCarryTheirLabelsAndTheVocabularies) {
  TInsertForm& f = *w().forms().InsertForm;
  ASSERT_EQ(f.BranchListBox->count(), kCategoryCount);
  EXPECT_EQ(f.BranchListBox->item(0)->text().toStdString(), "AOL Intern");
  ASSERT_EQ(f.RegionCombo->count(), kRegionCount);
  EXPECT_EQ(f.RegionCombo->itemText(3), QString::fromUtf8("Großbritannien"));
  EXPECT_FALSE(f.RegionCombo->isEditable());
  EXPECT_EQ(f.EdName->accessibleName().toStdString(), "Name");
  EXPECT_EQ(f.EdKennwort->accessibleName().toStdString(), "Kennwort(e)");
  EXPECT_EQ(f.BranchListBox->accessibleName().toStdString(), "Branche(n)");
  EXPECT_EQ(f.RegionCombo->accessibleName().toStdString(), "Land/Region");
  EXPECT_EQ(f.EdInfo->accessibleName().toStdString(), "Info");
  // The hints sit on the labels, so they are looked up through the control each label is buddy to.
  // A control without such a label gives an empty text here and fails the comparison.
  std::map<QWidget*, std::string> hints;
  for (QLabel* label : f.findChildren<QLabel*>()) {
    if (label->buddy()) hints[label->buddy()] = label->toolTip().toStdString();
  }
  EXPECT_EQ(hints[f.EdName], "Name des Anbieters eingeben ");
  EXPECT_EQ(hints[f.EdKennwort], "Seite eintragen (z.B. *60000#)");
  EXPECT_EQ(hints[f.BranchListBox], "Branche(n) zuordnen (bis zu 5 Einträge sind möglich)");
  EXPECT_EQ(hints[f.RegionCombo], "Regionalbereich auswählen; \"National\" bei  überregionalen Anbietern");
  EXPECT_EQ(hints[f.EdInfo], "Sonstige Infos eingeben");
  // The form is not shown in this test, so isVisible would be false for any control; isVisibleTo
  // asks whether it would appear together with the form.
  EXPECT_FALSE(f.EdPrivFav->isVisibleTo(&f));
  EXPECT_TRUE(f.EdName->font().bold());
  // The field must take 46 characters, or the message about a name that is too long could not be
  // reached by typing. In the same way the info field takes more than the 60 that are stored.
  EXPECT_GE(f.EdName->maxLength(), 46);
  EXPECT_GT(f.EdInfo->maxLength(), 60);
  EXPECT_EQ(f.AbortButton->text(), QString::fromUtf8("&Zurück"));
  EXPECT_EQ(f.SpeedButton2->text(), QStringLiteral("&Speichern"));
  EXPECT_EQ(f.KennwPlusButton->text(), QStringLiteral("<<  +"));
  EXPECT_EQ(f.KennwMinusButton->text(), QStringLiteral(">>  -"));
}

}  // namespace
}  // namespace navilot
