/*
 * Plays the favourites commands through the main window: adding the selected provider to a
 * profile, removing it from the profile shown, and clearing a whole profile. Most checks compare
 * two records of the same membership, the profile field in the provider's table row and the
 * counted entries of the profile list, which must change together or not at all. Dialog handlers
 * and answers are queued in the scripted user before the click that needs them. Boxes pile up in
 * the scripted user, so tests that count them more than once clear them in between.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "favourites/t_del_priv_form.h"
#include "favourites/t_priv_add_form.h"
#include "favourites_fixture.h"

namespace navilot {
namespace {

using messages::Button;
using test::cp;
using test::record;

using Entries = std::vector<std::string>;

// The items in the order shown, so that a comparison covers the sorting too.
QStringList itemsOf(const QComboBox& box) {
  QStringList out;
  for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
  return out;
}

class FavouriteCommands : public test::FavouritesTest {
 protected:
  // Adds the selected provider to `typed` through the add dialog.
  void addSelected(const std::string& typed) {
    // The name is captured by copy, so the queued handler does not depend on the caller's string.
    ui.onModal<TPrivAddForm>([typed](TPrivAddForm& f) {
      f.PrivFavName->clear();
      // Real key presses go through the field's validator, which setText would bypass.
      QTest::keyClicks(f.PrivFavName, QString::fromStdString(typed));
      f.OKButton->click();
      // This holds for refused names as well: RefusedNamesChangeNothing uses this helper, so a bad
      // name does not keep the dialog open.
      EXPECT_FALSE(f.isVisible()) << "the add dialog closes after OK";
    });
    w().PersAddButton->click();
  }
  void showProfile(const QString& name) {
    // The criterion comes first, because it makes ComboBox2 offer the profile names. A name that
    // is not among them gives index -1, which leaves no profile chosen.
    w().ComboBox1->setCurrentIndex(kCritFavoriten);
    w().ComboBox2->setCurrentIndex(w().ComboBox2->findText(name));
  }
};

TEST_F(FavouriteCommands, AddToANewProfileAndToStandard) {
  start(record("Abendzeitung", "AZ;ABENDZEITUNG") + record("Autobild", "AUTOBILD", "AUTO "));
  ui.onModal<TPrivAddForm>([](TPrivAddForm& f) {
    EXPECT_EQ(f.windowTitle(), "Infos");
    EXPECT_EQ(f.PrivFavName->text(), "STANDARD");
    EXPECT_EQ(itemsOf(*f.PrivFavList), (QStringList{"AUTO", "STANDARD"}));
    EXPECT_EQ(f.PrivFavList->currentText(), "STANDARD");
    f.PrivFavName->clear();
    QTest::keyClicks(f.PrivFavName, "reise");
    EXPECT_EQ(f.PrivFavName->text(), "REISE");
    f.OKButton->click();
  });
  w().PersAddButton->click();
  EXPECT_EQ(profileField(0), "REISE ");
  // STANDARD is listed even with no member, while REISE appears with its first one.
  EXPECT_EQ(profileEntries(), (Entries{"AUTO;1", "REISE;1", "STANDARD;0"}));

  // Choosing a profile from the list puts its name into the field.
  ui.onModal<TPrivAddForm>([](TPrivAddForm& f) {
    EXPECT_EQ(f.PrivFavName->text(), "STANDARD") << "set anew at each showing";
    // STANDARD is already current, and setting a combo box to its current index signals no change.
    // Going to AUTO first makes both choices real changes.
    f.PrivFavList->setCurrentIndex(f.PrivFavList->findText("AUTO"));
    EXPECT_EQ(f.PrivFavName->text(), "AUTO");
    f.PrivFavList->setCurrentIndex(f.PrivFavList->findText("STANDARD"));
    EXPECT_EQ(f.PrivFavName->text(), "STANDARD");
    f.OKButton->click();
  });
  w().PersAddButton->click();
  // The field keeps the names in the order of joining, while the entries below are sorted.
  EXPECT_EQ(profileField(0), "REISE STANDARD ");
  EXPECT_EQ(profileEntries(), (Entries{"AUTO;1", "REISE;1", "STANDARD;1"}));
  EXPECT_TRUE(ui.boxes().empty());

  showProfile("REISE");
  EXPECT_EQ(itemsOf(*w().ComboBox2), (QStringList{"AUTO", "REISE", "STANDARD"}));
  EXPECT_EQ(w().resultLines().size(), 1u);
  // While a profile is shown, providers can be taken out or the profile cleared, but not added.
  EXPECT_FALSE(w().PersAddButton->isEnabled());
  EXPECT_TRUE(w().PersSubButton->isEnabled());
  EXPECT_TRUE(w().PrivClearItem->isEnabled());
}

TEST_F(FavouriteCommands, RefusedNamesChangeNothing) {
  start(record("Abendzeitung", "AZ", "STANDARD "));
  // The name field lets these through as typed; they are turned down after OK. The nine letters of
  // "abcdefghi" are one too many.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"AB", "Bitte einen mindestens dreistelligen Namen wählen"},
      {"abcdefghi", "Bitte nicht mehr als 8 Zeichen verwenden"},
      {"AB CD", "Bitte keine Leerzeichen oder Semikolons im Profilnamen verwenden"},
      {"AB;CD", "Bitte keine Leerzeichen oder Semikolons im Profilnamen verwenden"},
  };
  for (const auto& [typed, message] : cases) {
    ui.clearBoxes();
    addSelected(typed);
    EXPECT_EQ(ui.boxTexts(), Entries{message}) << typed;
    EXPECT_EQ(ui.boxes().at(0).caption, "Information");
    EXPECT_EQ(profileField(0), "STANDARD ") << typed;
    EXPECT_EQ(profileEntries(), Entries{"STANDARD;1"}) << typed;
  }
  // The shortest and the longest name are taken.
  ui.clearBoxes();
  addSelected("abc");
  // Three and eight characters are the limits, both included. The second name joins behind the
  // first, which shows that the provider can be in several profiles.
  addSelected("ABCDEFGH");
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(profileField(0), "STANDARD ABC ABCDEFGH ");
}

TEST_F(FavouriteCommands, TenMembersAtMostCountedByWholeName) {
  std::string providers = record("Abendzeitung", "AZ") + record("Aktuell", "AKTUELL");
  // Ten members for AUTOS and nine for AUTO, names of which one begins with the other: counting by
  // prefix would find AUTO full already.
  for (int i = 0; i < 10; ++i) providers += record("Bus " + std::to_string(i), "BUS" + std::to_string(i), "AUTOS ");
  for (int i = 0; i < 9; ++i) providers += record("Car " + std::to_string(i), "CAR" + std::to_string(i), "AUTO ");
  start(providers);
  ASSERT_EQ(profileEntries(), (Entries{"AUTO;9", "AUTOS;10", "STANDARD;0"}));

  // AUTOS holding ten does not block its neighbour AUTO: the tenth member is taken.
  addSelected("AUTO");
  EXPECT_EQ(profileField(0), "AUTO ");
  EXPECT_EQ(profileEntries(), (Entries{"AUTO;10", "AUTOS;10", "STANDARD;0"}));
  EXPECT_TRUE(ui.boxes().empty());

  // The eleventh is refused.
  selectLine(1);
  addSelected("auto");
  EXPECT_EQ(ui.boxTexts(),
            Entries{"Mehr als 10 Anbieter können einem  Profil nicht hinzugefügt werden (Begrenzung des AOL-Clients)"});
  EXPECT_EQ(profileField(1), "");
  EXPECT_EQ(profileEntries(), (Entries{"AUTO;10", "AUTOS;10", "STANDARD;0"}));
}

TEST_F(FavouriteCommands, MembershipIsByWholeName) {
  // Autobild's field lacks the final blank, yet it counts as a member: with Abendzeitung added,
  // AUTO stands at 2.
  start(record("Abendzeitung", "AZ", "AUTOS ") + record("Autobild", "AUTOBILD", "AUTO"));
  // A member of AUTOS is no member of AUTO and can join it.
  addSelected("AUTO");
  EXPECT_EQ(profileField(0), "AUTOS AUTO ");
  EXPECT_EQ(profileEntries(), (Entries{"AUTO;2", "AUTOS;1", "STANDARD;0"}));
  // A member stays as it is, also with a hand-edited field that lacks its last blank.
  selectLine(1);
  addSelected("auto");
  EXPECT_EQ(profileField(1), "AUTO");
  EXPECT_EQ(profileEntries(), (Entries{"AUTO;2", "AUTOS;1", "STANDARD;0"}));
  // A new name does change the field: the missing blank is put in first, or the names would run
  // together as AUTOREISE.
  addSelected("REISE");
  EXPECT_EQ(profileField(1), "AUTO REISE ");
}

TEST_F(FavouriteCommands, CancellingTheAddDialogChangesNothing) {
  start(record("Abendzeitung", "AZ"));
  // Three ways out of the dialog, queued in the order of the three clicks below: the cancel
  // button, Escape, and a handler that returns with the form still open.
  ui.onModal<TPrivAddForm>([](TPrivAddForm& f) {
    QTest::keyClicks(f.PrivFavName, "X");
    f.CancelButton->click();
  });
  ui.onModal<TPrivAddForm>([](TPrivAddForm& f) {
    f.PrivFavName->setText("REISE");
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
  });
  ui.onModal<TPrivAddForm>([](TPrivAddForm& f) { f.PrivFavName->setText("REISE"); });  // close box
  for (int i = 0; i < 3; ++i) w().PersAddButton->click();
  EXPECT_EQ(profileField(0), "");
  EXPECT_EQ(profileEntries(), Entries{"STANDARD;0"});
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(FavouriteCommands, CommandsWithoutASelectedProvider) {
  start(record("Bahn", "BAHN", "STANDARD "));
  // With Bahn alone the program starts without a selected line, unlike the tests that begin with
  // Abendzeitung.
  ASSERT_EQ(w().selectedLine(), -1);
  w().PersAddButton->click();
  w().GotoButton->click();
  w().ComboBox1->setCurrentIndex(kCritFavoriten);
  w().ComboBox2->setCurrentIndex(-1);
  // Called directly so that the check inside the command runs whatever the state of the button;
  // click() does nothing on a disabled one.
  w().PersSubButtonClick();
  EXPECT_EQ(ui.boxTexts(),
            (Entries{"Bitte wählen Sie zuerst einen Anbieter aus", "Bitte wählen Sie zuerst einen Anbieter aus",
                     "Bitte zuerst einen Anbieter auswählen"}));
  EXPECT_TRUE(ui.formsShown().empty());
  EXPECT_EQ(profileField(0), "STANDARD ");
}

TEST_F(FavouriteCommands, RemoveTakesTheProviderOutOfTheProfileShown) {
  // AUTOS stands before AUTO in the first field, so removing the first match of the bare letters
  // would damage the wrong name.
  start(record("Abendzeitung", "AZ", "AUTOS AUTO ") + record("Autobild", "AUTOBILD", "AUTO ") +
        record("Bahn", "BAHN", "STANDARD "));
  showProfile("AUTO");
  ASSERT_EQ(w().resultLines().size(), 2u);

  ui.answer(Button::No);
  w().PersSubButton->click();
  EXPECT_EQ(ui.boxTexts(),
            Entries{"Sind Sie sicher, daß der Anbieter aus der Liste privater Favoriten gelöscht werden soll?"});
  EXPECT_EQ(ui.boxes().at(0).caption, QString::fromUtf8("Bestätigen"));
  EXPECT_EQ(profileField(0), "AUTOS AUTO ");
  EXPECT_EQ(profileEntries(), (Entries{"AUTO;2", "AUTOS;1", "STANDARD;1"}));

  ui.answer(Button::Yes);
  w().PersSubButton->click();
  EXPECT_EQ(profileField(0), "AUTOS ");
  EXPECT_EQ(profileEntries(), (Entries{"AUTO;1", "AUTOS;1", "STANDARD;1"}));
  EXPECT_EQ(w().ComboBox2->currentText(), "AUTO");
  // rowList holds table rows, not line numbers: the one line left stands for row 1, Autobild.
  EXPECT_EQ(w().rowList(), std::vector<int>{1});

  // The last member gone, AUTO leaves the list; STANDARD is shown, not AUTOS.
  ui.answer(Button::Yes);
  // No line is selected here by hand; the list refreshed by the last removal already has Autobild
  // selected. The menu item must act like the button.
  w().PersSubItem->trigger();
  EXPECT_EQ(profileField(1), "");
  EXPECT_EQ(profileEntries(), (Entries{"AUTOS;1", "STANDARD;1"}));
  EXPECT_EQ(itemsOf(*w().ComboBox2), (QStringList{"AUTOS", "STANDARD"}));
  EXPECT_EQ(w().ComboBox2->currentText(), "STANDARD");
  EXPECT_EQ(w().rowList(), std::vector<int>{2});

  // The only member of STANDARD leaves STANDARD;0.
  ui.answer(Button::Yes);
  w().PersSubButton->click();
  EXPECT_EQ(profileField(2), "");
  EXPECT_EQ(profileEntries(), (Entries{"AUTOS;1", "STANDARD;0"}));
  EXPECT_TRUE(w().rowList().empty());
}

TEST_F(FavouriteCommands, ClearRemovesTheProfileFromEveryMember) {
  // REISE has three members, at the front of a field, behind the longer REISEN, and alone.
  // STANDARD has two, in rows 0 and 3, which are the rows listed once REISE is gone.
  start(record("Abendzeitung", "AZ", "REISE STANDARD ") + record("Autobild", "AUTOBILD", "REISEN REISE ") +
        record("Bahn", "BAHN", "REISE ") + record("Zug", "ZUG", "STANDARD "));
  showProfile("REISE");
  ui.onModal<TDelPrivForm>([](TDelPrivForm& f) {
    EXPECT_EQ(itemsOf(*f.ProfileBox), (QStringList{"REISE", "REISEN", "STANDARD"}));
    // The dialog proposes STANDARD although the window shows REISE, so the test has to choose
    // index 0 itself.
    EXPECT_EQ(f.ProfileBox->currentText(), "STANDARD");
    f.ProfileBox->setCurrentIndex(0);
    f.OKButton->click();
  });
  ui.answer(Button::Yes);
  w().PrivClearButton->click();
  EXPECT_EQ(ui.boxTexts(), Entries{"Sind Sie sicher, daß alle Privaten Favoriten in REISE gelöscht werden sollen?"});
  EXPECT_EQ(ui.boxes().at(0).caption, "Warnung");
  // 0 marks a clear that was carried out; the test of declined and cancelled clears expects 1.
  EXPECT_EQ(w().values().outcome, 0);
  EXPECT_EQ(profileField(0), "STANDARD ");
  EXPECT_EQ(profileField(1), "REISEN ");
  EXPECT_EQ(profileField(2), "");
  EXPECT_EQ(profileEntries(), (Entries{"REISEN;1", "STANDARD;2"}));
  EXPECT_EQ(w().ComboBox2->currentText(), "STANDARD");
  EXPECT_EQ(w().rowList(), (std::vector<int>{0, 3}));

  // Clearing STANDARD keeps its entry at 0.
  ui.onModal<TDelPrivForm>([](TDelPrivForm& f) { f.OKButton->click(); });
  ui.answer(Button::Yes);
  w().PrivClearItem->trigger();
  EXPECT_EQ(profileField(0), "");
  EXPECT_EQ(profileField(3), "");
  EXPECT_EQ(profileEntries(), (Entries{"REISEN;1", "STANDARD;0"}));
  EXPECT_TRUE(w().rowList().empty());
}

TEST_F(FavouriteCommands, DecliningOrCancellingTheClearChangesNothing) {
  start(record("Abendzeitung", "AZ", "REISE ") + record("Bahn", "BAHN", "STANDARD "));
  showProfile("REISE");
  ui.onModal<TDelPrivForm>([](TDelPrivForm& f) {
    f.ProfileBox->setCurrentIndex(0);
    f.OKButton->click();
  });
  // One answer is enough for four clicks: the first dialog alone ends with OK and reaches the
  // question.
  ui.answer(Button::No);
  ui.onModal<TDelPrivForm>([](TDelPrivForm& f) { f.CancelButton->click(); });
  ui.onModal<TDelPrivForm>([](TDelPrivForm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
  ui.onModal<TDelPrivForm>([](TDelPrivForm&) {});  // close box
  for (int i = 0; i < 4; ++i) {
    // Set back on each pass, or the 1 left by the pass before would satisfy the check.
    w().values().outcome = 0;
    w().PrivClearButton->click();
    EXPECT_EQ(w().values().outcome, 1) << i;
  }
  EXPECT_EQ(profileField(0), "REISE ");
  EXPECT_EQ(profileEntries(), (Entries{"REISE;1", "STANDARD;1"}));
  EXPECT_EQ(w().ComboBox2->currentText(), "REISE");
  EXPECT_EQ(w().rowList(), std::vector<int>{0});
}

}  // namespace
}  // namespace navilot
