/*
 * These tests press the two export buttons of the main form and follow the command through
 * dialogs, message boxes and the resulting goto.ini. DecoderButton exports a profile: a known
 * client directory brings the quick dialog, an unknown one the full dialog. GotoButton exports the
 * selected provider and asks for a directory just when none is known or creation failed. A modal
 * dialog blocks the click that opens it, so its handler must be queued with ui.onModal beforehand;
 * handlers for the same form run in the order queued. Boxes and shown forms are recorded and
 * checked afterwards.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cerrno>

#include "favourites/t_fast_kurzw_dlg_form.h"
#include "favourites/t_goto_dlg_form.h"
#include "favourites/t_kurzw_dlg_form.h"
#include "favourites_fixture.h"
#include "support/save_faults.h"

namespace navilot {
namespace {

using test::cp;
using test::crlf;
using test::record;

using Lines = std::vector<std::string>;

// The four texts form two pairs, one for the profile export and one for the single provider. Which
// pair appears tells the tests which command reported.
const char* const kNotCreated =
    "Die Kurzwahl-Datei konnte nicht erzeugt werden. Möglicherweise haben Sie das Verzeichnis des AOL-Clients nicht "
    "richtig eingegeben. Überprüfen Sie Ihre Eingabe und wiederholen Sie den Vorgang.";
const char* const kExported =
    "Die Privaten Favoriten stehen jetzt im Kurzwahlen-Verzeichnis des AOL-Clients zur Verfügung.";
const char* const kProviderNotCreated =
    "Der Anbieter konnte nicht in die Kurzwahl-Datei des AOL-Clients übernommen werden. Möglicherweise haben Sie "
    "dessen Verzeichnis nicht richtig eingegeben. Überprüfen Sie Ihre Eingabe und wiederholen Sie den Vorgang.";
const char* const kProviderExported =
    "Der momentan selektierte Anbieter steht jetzt in der Kurwzahl-Datei des AOL-Clients zur Verfügung.";

// Providers under "A..": REISE has three members, spread over the table and added in
// another order; one of them also sits in REISEN, which must not be exported with it.
std::string travelProviders() {
  // Line numbers passed to selectLine follow this order: ADAC Reisen is 0, Alltours 3, Amtrak 4.
  // Amtrak belongs to REISE but has no keyword, so it is left out of the export. Among ALLTOURS,
  // AT and XY the shortest keyword wins, and of the two equally short ones the first.
  return record("ADAC Reisen", "ADACREISEN;ADAC", "STANDARD REISE ") + record("Airberlin", "AIRBERLIN", "REISEN ") +
         record("Allgemeine Zeitung", "AZ;ALLGEMEINE", "") + record("Alltours", "ALLTOURS;AT;XY", "REISE ") +
         record("Amtrak", "", "REISE ") + record("Auswandern", "AUSWANDERN", "REISEN REISE ");
}

// The numbers run on without a gap: Auswandern is GOTO3 although the skipped Amtrak stands before
// it in the table.
const std::string kTravelFile = crlf({"[WAOLGOTO]", "GOTO1=ADAC Reisen", "KEYWORD1=ADAC", "GOTO2=Alltours",
                                      "KEYWORD2=AT", "GOTO3=Auswandern", "KEYWORD3=AUSWANDERN"});

// The two readers look in different places: config() in the program directory, gotoIni() on the
// mapped drive. Both read afresh at each call, so they can be used inside a dialog handler to see
// what has been written so far.
class SpeedDialExport : public test::FavouritesTest {
 protected:
  std::string config() { return dir.read("NVCONFIG.INI"); }
  std::string gotoIni(const std::string& rel) { return readWholeFile(onDrive(rel)); }
};

TEST_F(SpeedDialExport, ProfileWithoutKnownDirectoryAsksUntilWritten) {
  start(travelProviders());
  // The directory does not exist yet when OK is clicked, so this first attempt has to fail and
  // bring up the dialog again.
  ui.onModal<TKurzwDlgForm>([](TKurzwDlgForm& f) {
    EXPECT_EQ(f.DirectoryEdit->text(), "");
    EXPECT_EQ(f.ProfileBox->currentText(), "STANDARD");
    f.DirectoryEdit->setText("C:\\AOL25i");
    f.ProfileBox->setCurrentIndex(f.ProfileBox->findText("REISE"));
    f.OKButton->click();
  });
  ui.onModal<TKurzwDlgForm>([this](TKurzwDlgForm& f) {
    // The directory that failed is offered again, and is stored already.
    EXPECT_EQ(f.DirectoryEdit->text(), "C:\\AOL25i");
    EXPECT_NE(config().find("Decoderverzeichnis=C:\\AOL25i\r\n"), std::string::npos);
    // Creating the directory between the two attempts is what lets the second OK succeed. Its
    // lower-case name also shows that C:\AOL25i is found whatever its case on the host.
    makeDir("aol25i");
    f.ProfileBox->setCurrentIndex(f.ProfileBox->findText("REISE"));
    f.OKButton->click();
  });
  w().DecoderButton->click();
  // One message for each attempt, in order: the failure first, then the success.
  EXPECT_EQ(ui.boxTexts(), (Lines{kNotCreated, kExported}));
  EXPECT_EQ(ui.boxes().at(0).caption, "Information");
  EXPECT_EQ(gotoIni("aol25i/goto.ini"), kTravelFile);
  EXPECT_EQ(w().values().exportProfile, "REISE");
  EXPECT_EQ(w().values().clientDirectory, "C:\\AOL25i");
}

TEST_F(SpeedDialExport, KnownDirectoryNeedsOnlyTheProfile) {
  makeDir("AOL25i");
  // The stored directory differs from the real one in case and ends in a backslash, and it still
  // counts as known.
  start(travelProviders(), "C:\\aol25i\\");
  ui.onModal<TFastKurzwDlgForm>([](TFastKurzwDlgForm& f) {
    EXPECT_EQ(f.ProfileBox->currentText(), "STANDARD");
    f.ProfileBox->setCurrentIndex(f.ProfileBox->findText("REISE"));
    f.OKButton->click();
  });
  w().DecoderButton->click();
  EXPECT_EQ(ui.boxTexts(), Lines{kExported});
  EXPECT_EQ(gotoIni("AOL25i/goto.ini"), kTravelFile);

  // An empty profile gives the section alone.
  ui.onModal<TFastKurzwDlgForm>([](TFastKurzwDlgForm& f) {
    // Index -1 leaves the box without a selection, so the exported profile is the empty string. It
    // has no members, and the file from the first export is replaced by the bare heading.
    f.ProfileBox->setCurrentIndex(-1);
    f.OKButton->click();
  });
  w().DecoderButton->click();
  EXPECT_EQ(w().values().exportProfile, "");
  EXPECT_EQ(gotoIni("AOL25i/goto.ini"), crlf({"[WAOLGOTO]"}));
}

// A stored directory is not checked before the quick dialog opens; the failed write reveals that
// it is missing. The full dialog then follows so that the directory can be corrected.
TEST_F(SpeedDialExport, StoredDirectoryThatDoesNotExistLeadsToTheFullDialog) {
  start(travelProviders(), "C:\\AOL25i");
  ui.onModal<TFastKurzwDlgForm>([](TFastKurzwDlgForm& f) { f.OKButton->click(); });
  ui.onModal<TKurzwDlgForm>([](TKurzwDlgForm& f) {
    EXPECT_EQ(f.DirectoryEdit->text(), "C:\\AOL25i");
    f.CancelButton->click();
  });
  w().DecoderButton->click();
  EXPECT_EQ(ui.boxTexts(), Lines{kNotCreated});
  EXPECT_EQ(ui.formsShown(), (Lines{"navilot::TFastKurzwDlgForm", "navilot::TKurzwDlgForm"}));
  EXPECT_EQ(w().values().outcome, 1);
  // The failed export must not have created the missing directory.
  EXPECT_FALSE(existsOnDrive("AOL25i"));
}

TEST_F(SpeedDialExport, EveryWayOfCancellingEndsTheCommandWithoutWriting) {
  makeDir("AOL");
  // Each script queues the handler for the dialog that its directory leads to: the quick one for
  // C:\AOL, the full one for an empty directory.
  struct Case {
    const char* what;
    std::string directory;
    std::function<void(test::ScriptedUi&)> script;
  };
  const std::vector<Case> cases = {
      {"quick dialog, Abbruch", "C:\\AOL",
       [](test::ScriptedUi& u) {
         u.onModal<TFastKurzwDlgForm>([](TFastKurzwDlgForm& f) { f.CancelButton->click(); });
       }},
      {"quick dialog, Esc", "C:\\AOL",
       [](test::ScriptedUi& u) {
         u.onModal<TFastKurzwDlgForm>([](TFastKurzwDlgForm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
       }},
      {"quick dialog, close box", "C:\\AOL",
       [](test::ScriptedUi& u) { u.onModal<TFastKurzwDlgForm>([](TFastKurzwDlgForm&) {}); }},
      {"full dialog, Abbruch", "",
       [](test::ScriptedUi& u) { u.onModal<TKurzwDlgForm>([](TKurzwDlgForm& f) { f.CancelButton->click(); }); }},
      {"full dialog, Esc", "",
       [](test::ScriptedUi& u) {
         u.onModal<TKurzwDlgForm>([](TKurzwDlgForm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
       }},
      {"full dialog, close box", "", [](test::ScriptedUi& u) { u.onModal<TKurzwDlgForm>([](TKurzwDlgForm&) {}); }},
  };
  start(travelProviders());
  for (const Case& c : cases) {
    // Setting the value directly switches between the two dialogs without starting the form again.
    w().values().clientDirectory = c.directory;
    ui.clearBoxes();
    c.script(ui);
    w().DecoderButton->click();
    EXPECT_TRUE(ui.boxes().empty()) << c.what;
    EXPECT_EQ(w().values().outcome, 1) << c.what;
    EXPECT_FALSE(existsOnDrive("AOL/goto.ini")) << c.what;
  }
  // Shown forms are not cleared between cases, so the total equals the number of cases. One more
  // would mean that a cancelled dialog was followed by another.
  EXPECT_EQ(ui.formsShown().size(), cases.size());
}

TEST_F(SpeedDialExport, RefusedConfigurationWriteKeepsTheDialogOpen) {
  makeDir("AOL");
  start(travelProviders());
  ui.onModal<TKurzwDlgForm>([this](TKurzwDlgForm& f) {
    f.DirectoryEdit->setText("C:\\AOL");
    // The fault is armed just before OK, so the first file created after it is NVCONFIG.INI. The
    // configuration is stored before goto.ini is attempted, and its failure stops the export
    // there.
    faults::arm(faults::Step::Create, 1, EACCES);
    f.OKButton->click();
    // The dialog is still open after the refused write, so it needs the Cancel click below to let
    // DecoderButton's click return.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(w().values().clientDirectory, "C:\\AOL") << "kept in memory all the same";
    f.CancelButton->click();
  });
  w().DecoderButton->click();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, "Fehler");
  EXPECT_EQ(ui.boxTexts()[0], "Kann nicht nach " + dir.path() + "NVCONFIG.INI schreiben");
  EXPECT_FALSE(existsOnDrive("AOL/goto.ini"));
}

TEST_F(SpeedDialExport, SelectedProviderWithKnownDirectoryIsWrittenWithoutDialog) {
  const std::string aol = makeDir("aol");
  start(travelProviders(), aol);  // a host path, as typed on this desktop
  ui.onModal<TFastKurzwDlgForm>([](TFastKurzwDlgForm& f) {
    f.ProfileBox->setCurrentIndex(f.ProfileBox->findText("REISE"));
    f.OKButton->click();
  });
  w().DecoderButton->click();
  ASSERT_EQ(gotoIni("aol/goto.ini"), kTravelFile);
  // The single provider replaces the whole list.
  selectLine(3);
  w().GotoButton->click();
  EXPECT_EQ(ui.boxTexts(), (Lines{kExported, kProviderExported}));
  EXPECT_EQ(ui.formsShown().size(), 1u);
  EXPECT_EQ(gotoIni("aol/goto.ini"), crlf({"[WAOLGOTO]", "GOTO1=Alltours", "KEYWORD1=AT"}));
}

TEST_F(SpeedDialExport, SelectedProviderAsksForTheDirectoryUntilWritten) {
  start(travelProviders());
  // C:\Fehlt does not exist, so OK leads to the failure message and to this dialog again, with the
  // same directory filled in.
  ui.onModal<TGotoDlgForm>([](TGotoDlgForm& f) {
    EXPECT_EQ(f.DirectoryEdit->text(), "");
    f.DirectoryEdit->setText("C:\\Fehlt");
    f.OKButton->click();
  });
  ui.onModal<TGotoDlgForm>([this](TGotoDlgForm& f) {
    EXPECT_EQ(f.DirectoryEdit->text(), "C:\\Fehlt");
    makeDir("AOL");
    f.DirectoryEdit->setText("c:\\aol");
    f.OKButton->click();
  });
  // No line has been selected by the test, and the first provider is the one exported.
  w().GotoButton->click();
  EXPECT_EQ(ui.boxTexts(), (Lines{kProviderNotCreated, kProviderExported}));
  EXPECT_EQ(gotoIni("AOL/goto.ini"), crlf({"[WAOLGOTO]", "GOTO1=ADAC Reisen", "KEYWORD1=ADAC"}));
  EXPECT_NE(config().find("Decoderverzeichnis=c:\\aol\r\n"), std::string::npos);

  // Cancelled, Esc or closed: the command ends without writing.
  ui.onModal<TGotoDlgForm>([](TGotoDlgForm& f) { f.CancelButton->click(); });
  ui.onModal<TGotoDlgForm>([](TGotoDlgForm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
  ui.onModal<TGotoDlgForm>([](TGotoDlgForm&) {});
  w().values().clientDirectory.clear();
  selectLine(1);
  for (int i = 0; i < 3; ++i) w().GotoButton->click();
  // The boxes were not cleared, so these two are still those of the first export and cancelling
  // added none.
  EXPECT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(gotoIni("AOL/goto.ini"), crlf({"[WAOLGOTO]", "GOTO1=ADAC Reisen", "KEYWORD1=ADAC"}));
}

TEST_F(SpeedDialExport, ProviderWithoutKeywordOrNameIsNotExported) {
  makeDir("AOL");
  // The directory is known and exists, so nothing but the missing keyword or name can stop these
  // exports.
  start(travelProviders() + record("", "ANONYM"), "C:\\AOL");
  const std::string previous = crlf({"[WAOLGOTO]", "GOTO1=Alt", "KEYWORD1=ALT"});
  {
    QFile f(QString::fromStdString(onDrive("AOL/goto.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(previous.data(), static_cast<qint64>(previous.size()));
  }
  selectLine(4);  // Amtrak, without keywords
  w().GotoButton->click();
  w().ComboBox2->setCurrentIndex(26);  // "Sonstige": the provider without a name
  ASSERT_EQ(w().resultLines().size(), 1u);
  w().GotoButton->click();
  EXPECT_EQ(ui.boxTexts(),
            (Lines{"Dieser Anbieter hat kein Kennwort und kann nicht in die Kurzwahl-Liste übernommen werden.",
                   "Dieser Anbieter hat keinen Namen und kann nicht in die Kurzwahl-Liste übernommen werden."}));
  EXPECT_TRUE(ui.formsShown().empty());
  EXPECT_EQ(gotoIni("AOL/goto.ini"), previous);
}

TEST_F(SpeedDialExport, WriteErrorShowsTheFileErrorAndKeepsThePreviousFile) {
  makeDir("AOL");
  start(travelProviders(), "C:\\AOL");
  w().GotoButton->click();
  const std::string previous = gotoIni("AOL/goto.ini");
  ui.clearBoxes();
  selectLine(1);
  faults::arm(faults::Step::Write, 1, ENOSPC);
  w().GotoButton->click();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].icon, messages::Icon::Stop);
  EXPECT_EQ(ui.boxTexts()[0], "Kapazität des Datenträgers erschöpft.");
  EXPECT_EQ(gotoIni("AOL/goto.ini"), previous);

  // The directory was usable up to the rename, so the error box ends the command and the full
  // dialog does not follow the quick one.
  faults::arm(faults::Step::Rename, 1, EIO);
  ui.onModal<TFastKurzwDlgForm>([](TFastKurzwDlgForm& f) { f.OKButton->click(); });
  w().DecoderButton->click();
  EXPECT_EQ(ui.boxTexts().back(), "I/O-Fehler 162.");
  EXPECT_EQ(gotoIni("AOL/goto.ini"), previous);
  EXPECT_TRUE(ui.formsShown().size() == 1u) << "no directory dialog after a write error";
}

// Each export, with every step of writing goto.ini failing in turn. A temporary file
// that cannot be created is a directory the user must mend: the message, then the
// directory dialog, whose OK writes the file. Any later failure is the file-error box,
// with the previous goto.ini in place and no dialog.
class SpeedDialFault : public SpeedDialExport, public ::testing::WithParamInterface<std::tuple<bool, test::SaveFault>> {
 protected:
  // The first parameter chooses the command: true for a profile, false for the selected provider.
  // The generated test names use the same order.
  bool profileExport() const { return std::get<0>(GetParam()); }
  const test::SaveFault& fault() const { return std::get<1>(GetParam()); }
};

TEST_P(SpeedDialFault, PreviousFileOrTheNewOneAndNothingElse) {
  makeDir("AOL");
  start(travelProviders(), "C:\\AOL");
  const std::string previous = crlf({"[WAOLGOTO]", "GOTO1=Alt", "KEYWORD1=ALT"});
  {
    QFile f(QString::fromStdString(onDrive("AOL/goto.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(previous.data(), static_cast<qint64>(previous.size()));
  }
  const bool create = fault().step == faults::Step::Create;
  // Arming comes after start and after the old file is in place, so that neither of them can use
  // up the fault.
  faults::arm(fault().step, fault().nth, fault().err);
  std::string written;
  if (profileExport()) {
    written = kTravelFile;
    ui.onModal<TFastKurzwDlgForm>([](TFastKurzwDlgForm& f) {
      f.ProfileBox->setCurrentIndex(f.ProfileBox->findText("REISE"));
      f.OKButton->click();
    });
    // A creation failure leads on to the full dialog. The fault strikes one call, so OK with the
    // unchanged directory succeeds this time.
    if (create) {
      ui.onModal<TKurzwDlgForm>([](TKurzwDlgForm& f) {
        EXPECT_EQ(f.DirectoryEdit->text(), "C:\\AOL");
        f.ProfileBox->setCurrentIndex(f.ProfileBox->findText("REISE"));
        f.OKButton->click();
      });
    }
    w().DecoderButton->click();
  } else {
    written = crlf({"[WAOLGOTO]", "GOTO1=ADAC Reisen", "KEYWORD1=ADAC"});
    if (create) {
      ui.onModal<TGotoDlgForm>([](TGotoDlgForm& f) {
        EXPECT_EQ(f.DirectoryEdit->text(), "C:\\AOL");
        f.OKButton->click();
      });
    }
    selectLine(0);
    w().GotoButton->click();
  }
  faults::reset();
  if (create) {
    EXPECT_EQ(ui.boxTexts(),
              profileExport() ? (Lines{kNotCreated, kExported}) : (Lines{kProviderNotCreated, kProviderExported}));
    // After a creation failure the profile export shows two forms, quick and full, and the
    // provider export one. After a later failure these drop to one and none.
    EXPECT_EQ(ui.formsShown().size(), profileExport() ? 2u : 1u);
    EXPECT_EQ(gotoIni("AOL/goto.ini"), written);
  } else {
    EXPECT_EQ(ui.boxTexts(), Lines{fault().boxText()});
    EXPECT_EQ(ui.boxes().at(0).icon, messages::Icon::Stop);
    EXPECT_EQ(ui.formsShown().size(), profileExport() ? 1u : 0u);
    EXPECT_EQ(gotoIni("AOL/goto.ini"), previous);
  }
  // Both directories are listed in full, since a temporary file left in either would be a fault of
  // the writer.
  EXPECT_EQ(filesOnDrive("AOL"), Lines{"goto.ini"});
  EXPECT_EQ(dir.files(), (Lines{"AOLLISTE.TXT", "NVCONFIG.INI"}));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SpeedDialFault,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(test::everySaveFault())),
                         [](const auto& info) {
                           // Each fault occurs once for either command, so the prefix keeps the
                           // test names unique, as GoogleTest requires.
                           return std::string(std::get<0>(info.param) ? "Profile_" : "Provider_") +
                                  test::faultName(std::get<1>(info.param));
                         });

// Without a stored directory each button opens its own directory dialog. Help must leave the
// dialog open, so a Cancel click has to end it. The requests are in the order of the button
// clicks: topic 1 for the profile dialog, topic 2 for the provider dialog.
TEST_F(SpeedDialExport, HelpButtonsOpenTheirTopics) {
  start(travelProviders());
  ui.onModal<TKurzwDlgForm>([](TKurzwDlgForm& f) {
    f.HelpButton->click();
    EXPECT_TRUE(f.isVisible());
    f.CancelButton->click();
  });
  ui.onModal<TGotoDlgForm>([](TGotoDlgForm& f) {
    f.HelpButton->click();
    f.CancelButton->click();
  });
  w().DecoderButton->click();
  w().GotoButton->click();
  ASSERT_EQ(ui.helpRequests().size(), 2u);
  EXPECT_EQ(ui.helpRequests()[0].topic, 1);
  EXPECT_EQ(ui.helpRequests()[1].topic, 2);
}

}  // namespace
}  // namespace navilot
