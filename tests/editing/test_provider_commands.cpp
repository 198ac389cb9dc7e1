/*
 * Tests of the main window's commands for adding, changing and deleting a provider, by button and
 * by menu item. Change and delete work on the selected result line, and without one they show a
 * message instead. A delete asks first, then takes the row out of the table, lowers the counts of
 * the profiles it belonged to and runs the search again. Answers and form handlers have to be
 * queued before the click or trigger that needs them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include "database/texts.h"
#include "editing/entry_core.h"
#include "editing/texts.h"
#include "editing_fixture.h"

namespace navilot {
namespace {

using messages::Button;
using Strings = std::vector<std::string>;

class ProviderCommands : public test::EditingTest {
 protected:
  // Counted from the last field, the profiles start as AUTO;1, FINANZEN;1 and STANDARD;2. Kicker
  // belongs to none.
  void SetUp() override {
    start({{"Abc", "ABC", "CO", "D", "", "STANDARD "},
           {"Auto Bild", "AUTOBILD", "AU", "D", "", "AUTO "},
           {"Autos heute", "AUTOSHEUTE", "AU", "D", "", "FINANZEN STANDARD "},
           {"Kicker", "KICKER", "SP", "D"}});
  }
  std::vector<std::string> comboItems() {
    std::vector<std::string> out;
    for (int i = 0; i < w().ComboBox2->count(); ++i) out.push_back(w().ComboBox2->itemText(i).toStdString());
    return out;
  }
};

TEST_F(ProviderCommands, WithoutSelectionChangeAndDeleteRefuseAndAddWorks) {
  searchName("nichts");
  ASSERT_TRUE(w().resultLines().empty());
  w().EditButton->click();
  w().SubButton->click();
  // One box from each button, in the order of the clicks.
  EXPECT_EQ(ui.boxTexts(),
            (Strings{std::string(kChooseProviderFirst.literal()), std::string(kChooseProviderFirst.literal())}));
  EXPECT_EQ(ui.boxes()[0].caption.toStdString(), "Information");
  EXPECT_EQ(names(), (Strings{"Abc", "Auto Bild", "Autos heute", "Kicker"}));
  ui.onModal<TInsertForm>([](TInsertForm& f) { f.AbortButton->click(); });
  w().AddButton->click();
  // A single form for three clicks: the refused change opened none.
  EXPECT_EQ(ui.formsShown(), Strings{"navilot::TInsertForm"});
}

TEST_F(ProviderCommands, MenuItemEditsTheSelectedProviderLikeTheButton) {
  selectLine(2);
  ui.onModal<TInsertForm>([](TInsertForm& f) {
    EXPECT_EQ(f.Label2->text().toStdString(), "Bitte editieren Sie die Daten des Anbieters:");
    EXPECT_EQ(f.EdName->text().toStdString(), "Autos heute");
    f.AbortButton->click();
  });
  w().EditItem->trigger();
  EXPECT_EQ(w().values().entryMode, kModeChange);
}

TEST_F(ProviderCommands, ZurueckRunsNoSearch) {
  selectLine(1);
  ui.onModal<TInsertForm>([](TInsertForm& f) { f.AbortButton->click(); });
  w().AddItem->trigger();
  EXPECT_EQ(w().values().entryMode, kModeNew);
  EXPECT_EQ(w().selectedLine(), 1);
}

TEST_F(ProviderCommands, DeleteAnsweredNoChangesNothing) {
  selectLine(1);
  const std::vector<std::string> lines = w().resultLines();
  ui.answer(Button::No);
  w().SubButton->click();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption.toStdString(), "Bestätigen");
  EXPECT_EQ(ui.boxTexts()[0], kDeleteQuestion.literal());
  EXPECT_EQ(names(), (Strings{"Abc", "Auto Bild", "Autos heute", "Kicker"}));
  EXPECT_EQ(w().resultLines(), lines);
  EXPECT_EQ(w().selectedLine(), 1);
  EXPECT_EQ(profileEntries(), (Strings{"AUTO;1", "FINANZEN;1", "STANDARD;2"}));
}

// Autos heute is in FINANZEN and STANDARD: FINANZEN falls to 0 and its entry goes, STANDARD falls
// from 2 to 1.
TEST_F(ProviderCommands, DeleteAnsweredYesRemovesTheRowAndItsProfileCounts) {
  selectLine(2);
  ui.answer(Button::Yes);
  w().SubButton->click();
  EXPECT_EQ(names(), (Strings{"Abc", "Auto Bild", "Kicker"}));
  EXPECT_EQ(profileEntries(), (Strings{"AUTO;1", "STANDARD;1"}));
  // The search ran again and selected its first line.
  EXPECT_EQ(w().resultLines().size(), 2u);
  EXPECT_EQ(w().selectedLine(), 0);
  EXPECT_EQ(w().selectedRowByResultPosition(), 0);
}

// Auto Bild is the one member of AUTO, so deleting it removes the profile being shown. The box is
// filled again without AUTO and falls back to STANDARD, whose members Abc and Autos heute make the
// two lines.
TEST_F(ProviderCommands, DeleteWhileShowingAProfileOffersOnlyProfilesThatRemain) {
  w().ComboBox1->setCurrentIndex(kCritFavoriten);
  w().ComboBox2->setCurrentIndex(0);
  ASSERT_EQ(w().ComboBox2->currentText().toStdString(), "AUTO");
  ASSERT_EQ(w().resultLines().size(), 1u);
  ui.answer(Button::Yes);
  w().SubButton->click();
  EXPECT_EQ(comboItems(), (Strings{"FINANZEN", "STANDARD"}));
  EXPECT_EQ(w().ComboBox2->currentText().toStdString(), "STANDARD");
  EXPECT_EQ(w().resultLines().size(), 2u);
}

// The loop selects nothing itself: it depends on the search selecting its first line after each
// delete, and counts 4, 3, 2 and 1 lines on the way.
TEST_F(ProviderCommands, DeletingTheLastProviderLeavesOneEmptyRow) {
  // Every keywords text joined with its categories holds a blank: this lists everyone.
  w().ComboBox1->setCurrentIndex(kCritKennwort);
  w().Edit1->setText(" ");
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(w().resultLines().size(), static_cast<std::size_t>(4 - i));
    ui.answer(Button::Yes);
    w().SubButton->click();
  }
  // The table keeps one row even when nothing is left; that row is blank and must not be listed as
  // a provider. STANDARD likewise stays, with a count of 0.
  EXPECT_EQ(table().rowCount(), 1);
  EXPECT_EQ(table().row(0), ProviderRow{});
  EXPECT_TRUE(w().resultLines().empty());
  EXPECT_EQ(profileEntries(), Strings{"STANDARD;0"});
}

}  // namespace
}  // namespace navilot
