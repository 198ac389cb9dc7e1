// Files that another program changes while NAVILOT runs: a second NAVILOT on the same
// database, an editor that saves AOLLISTE.TXT anew, a user who deletes it. The save
// and the exit command never overwrite such a change without asking, and NVCONFIG.INI
// keeps the lines others wrote into it meanwhile.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/messages_ui.h"
#include "search/navilot_app_ui.h"
#include "support/scripted_ui.h"

namespace navilot {
namespace {

using test::crlf;
using test::providerRecord;
using Lines = std::vector<std::string>;

const std::string kNoSplash = crlf({"[KONFIGURATION]", "Decoderverzeichnis=", "Splash-Anzeige=False"});
const std::string kHeader = crlf({"[AOL-DATEN]"});
const std::string kTwo = kHeader + providerRecord("Abc", "ABC") + providerRecord("Xyz", "XYZ");
const std::string kChangedQuestion =
    "Die Datei AOLLISTE.TXT wurde seit dem Lesen von einem anderen Programm geändert. Soll sie trotzdem "
    "überschrieben werden?";

// Another program's change of AOLLISTE.TXT; what it leaves there (nothing: deleted).
struct Change {
  const char* name;
  std::function<void(const test::ProgramDir&)> make;
  std::optional<std::string> left;
};

const std::string kOther = kHeader + providerRecord("Fremd", "FREMD");
// Same size as kTwo, other bytes.
const std::string kSameSize = kHeader + providerRecord("Abd", "ABD") + providerRecord("Xyz", "XYZ");

const std::vector<Change> kChanges = {
    {"replaced by rename",
     [](const test::ProgramDir& d) {
       d.write("NEU.TMP", kOther);
       ASSERT_EQ(std::rename((d.path() + "NEU.TMP").c_str(), (d.path() + "AOLLISTE.TXT").c_str()), 0);
     },
     kOther},
    {"rewritten in place with the same size",
     [](const test::ProgramDir& d) {
       const std::string path = d.path() + "AOLLISTE.TXT";
       struct stat before {};
       ASSERT_EQ(::stat(path.c_str(), &before), 0);
       FILE* f = std::fopen(path.c_str(), "r+b");
       ASSERT_NE(f, nullptr);
       std::fwrite(kSameSize.data(), 1, kSameSize.size(), f);
       std::fclose(f);
       // The clock of file times moves in steps of milliseconds; the other program
       // writes a second later than the start read.
       struct timespec times[2] = {before.st_atim, before.st_mtim};
       times[1].tv_sec += 1;
       ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
     },
     kSameSize},
    {"deleted", [](const test::ProgramDir& d) { ASSERT_EQ(::unlink((d.path() + "AOLLISTE.TXT").c_str()), 0); },
     std::nullopt},
};

// A program directory with the settings and a database of two providers.
class ChangedOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("NVCONFIG.INI", kNoSplash);
    dir.write("AOLLISTE.TXT", kTwo);
  }
  test::ProgramDir dir;
  test::ScriptedUi ui;
};

// "Nein" keeps the other program's file, for the save and for the exit command, which
// leaves the program running; "Ja" overwrites it with the table.
TEST_F(ChangedOnDisk, TheDatabaseIsOverwrittenOnlyWhenTheUserSaysSo) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    dir.write("AOLLISTE.TXT", kTwo);
    ui.clearBoxes();
    NavilotApp app;
    app.show();
    change.make(dir);
    auto onDisk = [&]() -> std::optional<std::string> {
      if (!dir.exists("AOLLISTE.TXT")) return std::nullopt;
      return dir.read("AOLLISTE.TXT");
    };
    ui.answer(messages::Button::No);
    app.main().Datenbankspeichern1Click();
    ui.answer(messages::Button::No);
    app.main().ExitItemClick();
    EXPECT_TRUE(app.main().isVisible());
    EXPECT_EQ(onDisk(), change.left);
    EXPECT_EQ(ui.boxTexts(), (Lines{kChangedQuestion, kChangedQuestion}));
    EXPECT_EQ(ui.boxes().back().caption, QStringLiteral("Warnung"));
    ui.clearBoxes();
    ui.answer(messages::Button::Yes);
    app.main().ExitItemClick();
    EXPECT_FALSE(app.main().isVisible());
    EXPECT_EQ(ui.boxTexts(), Lines{kChangedQuestion});
    EXPECT_EQ(onDisk(), kTwo);
  }
}

// Two NAVILOTs on one database: each takes out another provider and exits. The second
// is asked before it brings back the provider the first one took out; after a save of
// its own, a program is not asked again.
TEST_F(ChangedOnDisk, ASecondProgramOnTheSameDatabaseIsAskedBeforeItUndoesTheFirstOnesSave) {
  NavilotApp first;
  NavilotApp second;
  first.main().table().removeRow(0);   // Abc
  second.main().table().removeRow(1);  // Xyz
  first.main().Datenbankspeichern1Click();
  first.main().Datenbankspeichern1Click();
  EXPECT_TRUE(ui.boxes().empty());
  ui.answer(messages::Button::No);
  second.main().ExitItemClick();
  EXPECT_EQ(ui.boxTexts(), Lines{kChangedQuestion});
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), kHeader + providerRecord("Xyz", "XYZ"));
}

// Lines that another program writes into NVCONFIG.INI while NAVILOT runs stay when
// NAVILOT writes its two keys.
TEST_F(ChangedOnDisk, SettingsKeepTheLinesOthersWroteMeanwhile) {
  NavilotApp app;
  app.show();
  dir.write("NVCONFIG.INI", kNoSplash + crlf({"[ANDERE]", "Wert=1"}));
  app.main().ExitItemClick();
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(dir.read("NVCONFIG.INI"), kNoSplash + crlf({"[ANDERE]", "Wert=1"}));
}

}  // namespace
}  // namespace navilot
