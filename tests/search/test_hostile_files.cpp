// Files as users and other programs leave them: NUL bytes, lines of a megabyte, a lone
// CR, Ctrl-Z, a missing or a bare header, a database of 50 MB, a directory in place of
// the file, a file that goes away while the program runs. Every reader and writer of
// NAVILOT meets each of them through the command that uses it, and does what it always
// does or shows the file-error box; nothing crashes or hangs.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "database/t_neue_anb_form.h"
#include "favourites/t_goto_dlg_form.h"
#include "info/t_use_form.h"
#include "platform/ansi.h"
#include "platform/text_file.h"
#include "search/navilot_app_ui.h"
#include "support/scripted_ui.h"

namespace navilot {
namespace {

using test::crlf;
using test::providerRecord;
using Lines = std::vector<std::string>;

// 1,048,576 characters, far beyond the 255 at which the expected results below cut a line or a
// setting.
const std::string kMegabyte(1 << 20, 'x');
const std::string kNoSplash = crlf({"[KONFIGURATION]", "Decoderverzeichnis=", "Splash-Anzeige=False"});

const std::string kDatabaseHeader = crlf({"[AOL-DATEN]"});

// The hostile contents, each after the header line the reader looks for.
struct Content {
  const char* what;
  // The header is an argument because the database, the import file and the information file begin
  // with different ones; the case without a header ignores it.
  std::function<std::string(const std::string& header)> bytes;
};
// The tests hold their expected results in lists with the same six positions, so an entry that is
// added or moved here has to be followed there. The explicit length of 15 keeps the bytes behind
// the first NUL, where a string made from the bare literal would end.
const std::vector<Content> kContents = {
    {"nul bytes", [](const std::string& h) { return h + std::string("N:A\0b\r\nA:K\0\r\n\r\n", 15); }},
    {"megabyte line", [](const std::string& h) { return h + "N:A" + kMegabyte + "\r\nA:K\r\n\r\n"; }},
    {"lone cr", [](const std::string& h) { return h + "N:A\rA:K\r\n\r\n"; }},
    {"ctrl-z", [](const std::string& h) { return h + "N:A\x1a\r\nA:K\r\n\x1a"; }},
    {"no header", [](const std::string&) { return std::string("N:A\r\nA:K\r\n"); }},
    {"only header", [](const std::string& h) { return h; }},
};
// "N:" takes 2 of the 255 characters, which leaves 253 for the name: the A and 252 x.
const std::string kLongName = "A" + std::string(252, 'x');  // what is left of a line of 255

// Entries that stand where a file belongs but are no file: none of them is read, and
// none may hang a reader (a pipe without a writer blocks an open that waits for one).
struct Special {
  const char* what;
  // Returns 0 on success, as mkdir and mkfifo do; the tests assert that before they start the
  // program.
  int (*make)(const char* path);
};
const std::vector<Special> kSpecials = {
    {"directory", [](const char* p) { return ::mkdir(p, 0755); }},
    {"named pipe", [](const char* p) { return ::mkfifo(p, 0644); }},
};

// True for a directory or a pipe, false for a regular file and for a missing entry. After an exit
// command it shows that the save did not put a regular file in the entry's place. lstat looks at a
// symbolic link itself, not at its target.
bool isSpecial(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Gives each test a program directory and a scripted user. Where a test of this class loops over
// contents or special entries, it makes a second pair inside the loop, so that one round leaves no
// files or boxes to the next.
class HostileFiles : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return dir.path() + name; }
  // A failed ASSERT_TRUE returns from this helper only; the test that called it runs on.
  void makeDirectory(const std::string& name) const { ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path(name)))); }
  bool isDirectory(const std::string& name) const { return QDir(QString::fromStdString(path(name))).exists(); }

  test::ProgramDir dir;
  test::ScriptedUi ui;
};

// ---------------------------------------------------------------- AOLLISTE.TXT

TEST_F(HostileFiles, DatabaseContentsAreReadLeniently) {
  // What the exit command writes back after the start read each file.
  const std::vector<std::string> written = {providerRecord(std::string("A\0b", 3), std::string("K\0", 2)),
                                            providerRecord(kLongName, "K"),
                                            providerRecord("A\rA:K", ""),
                                            providerRecord("A\x1a", "K"),
                                            "",
                                            ""};
  // A lone CR does not end a line, so N:A\rA:K is one line: the name becomes A\rA:K and the
  // address stays empty. Ctrl-Z does not end the file either: it stays part of the name, while the
  // one alone on the last line is not written back.
  for (std::size_t i = 0; i < kContents.size(); ++i) {
    SCOPED_TRACE(kContents[i].what);
    test::ProgramDir here;
    here.write("NVCONFIG.INI", kNoSplash);
    here.write("AOLLISTE.TXT", kContents[i].bytes(kDatabaseHeader));
    test::ScriptedUi scripted;
    NavilotApp app;
    app.show();
    EXPECT_EQ(app.main().resultLines().size(), written[i].empty() ? 0u : 1u);
    app.main().ExitItemClick();
    EXPECT_FALSE(app.main().isVisible());
    // Told apart by its label, because the bare header has an empty expectation too, yet is
    // written back without a box.
    if (std::string(kContents[i].what) == "no header") {
      // Read as no provider, but not empty: the file is kept, with a warning.
      EXPECT_EQ(scripted.boxTexts(), Lines{"Die Datenbank konnte beim Start nicht vollständig gelesen werden und "
                                           "wird nicht überschrieben."});
      EXPECT_EQ(here.read("AOLLISTE.TXT"), kContents[i].bytes(kDatabaseHeader));
      continue;
    }
    EXPECT_TRUE(scripted.boxes().empty());
    EXPECT_EQ(here.read("AOLLISTE.TXT"), kDatabaseHeader + written[i]);
  }
}

TEST_F(HostileFiles, DatabaseOfFiftyMegabytesIsReadAndWrittenBackWhole) {
  std::string db = kDatabaseHeader;
  // The loop ends with the record that reaches 50 MB; the extra megabyte takes that overshoot, so
  // the string need not move while it grows.
  db.reserve(51u << 20);
  int rows = 0;
  for (; db.size() < (50u << 20); ++rows) {
    // Counting from 1000000 keeps the numbers at seven digits, so the order of the texts is that
    // of the numbers: 1000009 stands before 1000010, whereas "9" would stand after "10".
    const std::string n = std::to_string(1000000 + rows);
    db += providerRecord(std::string("Zeitung ") + n, std::string("Z") + n + ";ZEITUNG", "MEZE");
  }
  dir.write("NVCONFIG.INI", kNoSplash);
  dir.write("AOLLISTE.TXT", db);
  NavilotApp app;
  app.show();
  EXPECT_EQ(app.main().table().rowCount(), rows);
  EXPECT_TRUE(app.main().resultLines().empty()) << "nothing under A..";
  app.main().ExitItemClick();
  EXPECT_FALSE(app.main().isVisible());
  EXPECT_TRUE(ui.boxes().empty());
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings of 50 MB on a failure.
  EXPECT_TRUE(dir.read("AOLLISTE.TXT") == db);
}

TEST_F(HostileFiles, DatabaseThatIsNoFileIsRefusedAtStartAndNotOverwritten) {
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.what);
    test::ProgramDir here;
    // The directory key is left out on purpose: the exit command has to append it, which proves
    // below that the settings are saved although the database is not.
    here.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Splash-Anzeige=False"}));
    ASSERT_EQ(special.make((here.path() + "AOLLISTE.TXT").c_str()), 0);
    test::ScriptedUi scripted;
    NavilotApp app;
    app.show();
    EXPECT_EQ(app.main().ComboBox1->currentIndex(), -1);
    app.main().ExitItemClick();
    EXPECT_FALSE(app.main().isVisible());
    // The first box comes from the start, the second from the exit command, which closes the
    // window all the same.
    EXPECT_EQ(scripted.boxTexts(), (Lines{"Dateizugriff verweigert.",
                                          "Die Datenbank konnte beim Start nicht vollständig gelesen werden und "
                                          "wird nicht überschrieben."}));
    // A save that renames a new file over the name would leave a regular file in place of the
    // pipe.
    EXPECT_TRUE(isSpecial(here.path() + "AOLLISTE.TXT"));
    EXPECT_EQ(here.read("NVCONFIG.INI"), crlf({"[KONFIGURATION]", "Splash-Anzeige=False", "Decoderverzeichnis="}))
        << "the settings are written";
  }
}

// Asked first whether to overwrite the file another program changed (here: deleted).
TEST_F(HostileFiles, DatabaseThatWentAwayIsWrittenAnew) {
  dir.write("NVCONFIG.INI", kNoSplash);
  dir.write("AOLLISTE.TXT", kDatabaseHeader + providerRecord("Abc", "ABC"));
  NavilotApp app;
  app.show();
  // Deleted only after the start has read it, so the table in memory is the one source for the new
  // file.
  ASSERT_EQ(::unlink(path("AOLLISTE.TXT").c_str()), 0);
  ui.answer(messages::Button::Yes);
  app.main().ExitItemClick();
  EXPECT_FALSE(app.main().isVisible());
  EXPECT_EQ(ui.boxTexts(), Lines{"Die Datei AOLLISTE.TXT wurde seit dem Lesen von einem anderen Programm geändert. "
                                 "Soll sie trotzdem überschrieben werden?"});
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), kDatabaseHeader + providerRecord("Abc", "ABC"));
}

// A database larger than memory: the start shows the read error, the program goes on,
// and the exit command does not overwrite the file.
TEST_F(HostileFiles, DatabaseLargerThanMemoryIsRefusedAtStartAndNotOverwritten) {
  const std::string db = kDatabaseHeader + providerRecord("Abc", "ABC");
  dir.write("NVCONFIG.INI", kNoSplash);
  dir.write("AOLLISTE.TXT", db);
  // Armed before the program is made, because the start reads the settings and then the database:
  // the second request for memory fails, and the user sees it as error 8.
  faults::arm(faults::Step::Memory, 2, ENOMEM);  // the first is for the settings' bytes
  NavilotApp app;
  app.show();
  // The exit command runs with memory again, so what keeps it from overwriting the file is the
  // failed read at the start.
  faults::reset();
  EXPECT_TRUE(app.main().isVisible());
  EXPECT_EQ(ui.boxTexts(), Lines{"I/O-Fehler 8."});
  app.main().ExitItemClick();
  EXPECT_EQ(ui.boxTexts(), (Lines{"I/O-Fehler 8.",
                                  "Die Datenbank konnte beim Start nicht vollständig gelesen werden und "
                                  "wird nicht überschrieben."}));
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), db);
}

// A save that a kill cut off: the start finds AOLLISTE.TXT cut and the complete copy
// the save kept, puts the copy back, says so, and reads the whole database; the partial
// temporary of another save of that run goes.
TEST_F(HostileFiles, DatabaseCutByAKilledSaveIsPutBackAtStart) {
  // Yields the number of a process that has ended, so the temporaries named with it belong to no
  // running save. The wait matters: until the parent collects it, an ended child still holds its
  // process number.
  pid_t dead = ::fork();
  // _exit skips the exit handlers and output buffers that the child inherited from the test
  // program.
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string whole = kDatabaseHeader + providerRecord("Abc", "ABC") + providerRecord("Xyz", "XYZ");
  dir.write("NVCONFIG.INI", kNoSplash);
  // The header line takes 13 bytes with its CR LF, so the cut falls 7 bytes into the first record.
  dir.write("AOLLISTE.TXT", whole.substr(0, 20));
  dir.write(temporaryName("AOLLISTE.TXT", dead, 1, TemporaryKind::Complete), whole);
  // Not marked complete, so it must not replace the settings; it is expected to vanish.
  dir.write(temporaryName("NVCONFIG.INI", dead, 2), "[KONF");
  NavilotApp app;
  app.show();
  EXPECT_EQ(ui.boxTexts(), Lines{"Das Speichern von " + path("AOLLISTE.TXT") +
                                 " wurde unterbrochen. Die Datei wurde aus der vollständigen Kopie "
                                 "wiederhergestellt, die dabei angelegt worden war."});
  EXPECT_EQ(app.main().resultLines().size(), 1u) << "Abc under A";
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), whole);
  // Both temporaries are gone: the complete one after its use, the partial one unused.
  EXPECT_EQ(dir.files(), (Lines{"AOLLISTE.TXT", "NVCONFIG.INI"}));
}

// ---------------------------------------------------------------- AOLNEU.TXT

class HostileImport : public HostileFiles {
 protected:
  void SetUp() override {
    // The files must be there before the program is made, since its constructor already reads
    // them; the import tests do not show the window.
    dir.write("NVCONFIG.INI", kNoSplash);
    dir.write("AOLLISTE.TXT", kDatabaseHeader + providerRecord("Mitte", "MITTE"));
    app = std::make_unique<NavilotApp>();
  }
  // The import command, OK pressed (after `before`); the names of the table afterwards.
  Lines import(const std::function<void()>& before = [] {}) {
    ui.onModal<TNeueAnbForm>([&](TNeueAnbForm& f) {
      before();
      f.OKButton->click();
      // When OK leaves the dialog open, it has to be closed here, or the click on the import
      // button would not return.
      if (f.isVisible()) f.CloseButton->click();
    });
    app->main().NeueAnbButtonClick();
    Lines names;
    for (int r = 0; r < app->main().table().rowCount(); ++r) names.emplace_back(app->main().table().field(r, kName));
    return names;
  }
  // Held by pointer so that a test can call SetUp again for a fresh start. As a member of the
  // derived class it is destroyed before the directory and the scripted user it works with.
  std::unique_ptr<NavilotApp> app;
};

TEST_F(HostileImport, ContentsAreReadLeniently) {
  const std::vector<Lines> names = {{std::string("A\0b", 3), "Mitte"},
                                    {kLongName, "Mitte"},
                                    {"A\rA:K", "Mitte"},
                                    {"A\x1a", "Mitte"},
                                    {"", "Mitte"},
                                    {"", "Mitte"}};
  for (std::size_t i = 0; i < kContents.size(); ++i) {
    SCOPED_TRACE(kContents[i].what);
    // Puts the database back to Mitte alone and starts a new program; otherwise the provider of
    // the round before would still be in the table. The boxes need their own clearing, as `ui`
    // lasts for the whole test.
    SetUp();
    ui.clearBoxes();
    dir.write("AOLNEU.TXT", kContents[i].bytes(crlf({"[ANBIETER+]"})));
    EXPECT_EQ(import(), names[i]);
    EXPECT_EQ(ui.boxTexts(), Lines{"Einlesen der Datei AOLNEU.TXT beendet"});
    // The imported provider stands before Mitte, even with an empty name: unlike the database, an
    // import file with no header or nothing below it still gives one row.
    EXPECT_EQ(app->main().table().field(0, kCategories), "NE ");
  }
}

TEST_F(HostileImport, ADirectoryAPipeOrAFileThatWentAwayIsNotFound) {
  makeDirectory("AOLNEU.TXT");
  EXPECT_EQ(import(), Lines{"Mitte"});
  // The name has to be free again, since mkfifo fails on an existing entry.
  ASSERT_TRUE(QDir().rmdir(QString::fromStdString(path("AOLNEU.TXT"))));
  ASSERT_EQ(::mkfifo(path("AOLNEU.TXT").c_str(), 0644), 0);
  EXPECT_EQ(import(), Lines{"Mitte"});
  ASSERT_EQ(::unlink(path("AOLNEU.TXT").c_str()), 0);
  dir.write("AOLNEU.TXT", crlf({"[ANBIETER+]", "N:Neu", "A:NEU"}));
  // The file is valid and there when the dialog opens, and goes just before OK, so the table
  // without Neu shows that the file is looked for again at that moment.
  EXPECT_EQ(import([this] { ::unlink(path("AOLNEU.TXT").c_str()); }), Lines{"Mitte"});
  EXPECT_EQ(ui.boxTexts(), (Lines{"Datei AOLNEU.TXT nicht gefunden.", "Datei AOLNEU.TXT nicht gefunden.",
                                  "Datei AOLNEU.TXT nicht gefunden."}));
  EXPECT_EQ(app->main().values().outcome, 1);
}

// ---------------------------------------------------------------- NVCONFIG.INI

TEST_F(HostileFiles, SettingsContentsAreReadAndOtherLinesKept) {
  // The client directory each file gives, and the file the exit command leaves.
  struct Expected {
    // A missing key gives an empty directory. So does a key that stands before any section, as in
    // the case without a header.
    std::string directory;
    // Both keys are written, with Splash-Anzeige=True where the file had none. A file without the
    // section keeps its line and gets a blank line, the header and the keys below it. With the
    // lone CR no second header is added, although the directory on that line is not read.
    std::string written;
  };
  const std::string section = "[KONFIGURATION]";
  const std::vector<Expected> expected = {
      {std::string("A\0b", 3), crlf({section, std::string("Decoderverzeichnis=A\0b", 22), "Splash-Anzeige=True"})},
      {"A" + std::string(254, 'x'),
       crlf({section, "Decoderverzeichnis=A" + std::string(254, 'x'), "Splash-Anzeige=True"})},
      {"", crlf({section + "\rDecoderverzeichnis=A", "Decoderverzeichnis=", "Splash-Anzeige=True"})},
      {"A\x1a", crlf({section, "Decoderverzeichnis=A\x1a", "Splash-Anzeige=True"})},
      {"", crlf({"Decoderverzeichnis=A", "", section, "Decoderverzeichnis=", "Splash-Anzeige=True"})},
      {"", crlf({section, "Decoderverzeichnis=", "Splash-Anzeige=True"})},
  };
  // In the order of kContents, whose labels name the rounds. "Decoderverzeichnis=" has 19
  // characters, so the length 22 includes A, NUL and b. Here 255 is the limit of the value, not of
  // the line: the A and 254 x remain, where a name in the database keeps 253.
  const std::vector<std::string> files = {crlf({section, std::string("Decoderverzeichnis=A\0b", 22)}),
                                          crlf({section, "Decoderverzeichnis=A" + kMegabyte}),
                                          section + "\rDecoderverzeichnis=A\r\n",
                                          crlf({section, "Decoderverzeichnis=A\x1a"}),
                                          crlf({"Decoderverzeichnis=A"}),
                                          crlf({section})};
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(kContents[i].what);
    test::ProgramDir here;
    here.write("AOLLISTE.TXT", kDatabaseHeader);
    here.write("NVCONFIG.INI", files[i]);
    test::ScriptedUi scripted;
    NavilotApp app;  // not shown: the welcome page stays away
    EXPECT_EQ(app.main().values().clientDirectory, expected[i].directory);
    app.main().ExitItemClick();
    EXPECT_TRUE(scripted.boxes().empty());
    EXPECT_EQ(here.read("NVCONFIG.INI"), expected[i].written);
  }
}

TEST_F(HostileFiles, SettingsThatAreNoFileCannotBeWritten) {
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.what);
    test::ProgramDir here;
    here.write("AOLLISTE.TXT", kDatabaseHeader + providerRecord("Abc", "ABC"));
    ASSERT_EQ(special.make((here.path() + "NVCONFIG.INI").c_str()), 0);
    test::ScriptedUi scripted;
    NavilotApp app;
    app.show();
    // Settings that cannot be read count as a switch that is on, like a file without the key.
    EXPECT_EQ(app.main().values().splashSwitch, 1);
    // Drops what the start may have shown, so that the list below holds the boxes of the exit
    // command alone.
    scripted.clearBoxes();
    app.main().ExitItemClick();
    // Unlike a database that is not overwritten, settings that cannot be written keep the program
    // open.
    EXPECT_TRUE(app.main().isVisible());
    EXPECT_EQ(scripted.boxTexts(), Lines{"Kann nicht nach " + here.path() + "NVCONFIG.INI schreiben"});
    EXPECT_TRUE(isSpecial(here.path() + "NVCONFIG.INI"));
  }
}

TEST_F(HostileFiles, SettingsThatWentAwayAreWrittenAnew) {
  dir.write("AOLLISTE.TXT", kDatabaseHeader);
  dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Decoderverzeichnis=C:\\AOL", "Splash-Anzeige=False"}));
  NavilotApp app;
  app.show();
  ASSERT_EQ(::unlink(path("NVCONFIG.INI").c_str()), 0);
  // The values read at the start are still held, so the new file gets the header and both keys
  // with their old contents.
  app.main().ExitItemClick();
  EXPECT_FALSE(app.main().isVisible());
  EXPECT_EQ(dir.read("NVCONFIG.INI"), crlf({"[KONFIGURATION]", "Decoderverzeichnis=C:\\AOL", "Splash-Anzeige=False"}));
}

// ---------------------------------------------------------------- goto.ini

TEST_F(HostileFiles, SpeedDialFileThatIsADirectoryCannotBeCreated) {
  dir.write("AOLLISTE.TXT", kDatabaseHeader + providerRecord("Abc", "ABC"));
  // The client directory exists and is valid; only the goto.ini in it is of the wrong kind, so the
  // message comes from the file and not from a wrong path.
  dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Decoderverzeichnis=" + path("aol"), "Splash-Anzeige=False"}));
  makeDirectory("aol");
  makeDirectory("aol/goto.ini");
  NavilotApp app;
  // Closes the dialog should it open, so that the click cannot wait for a user.
  ui.onModal<TGotoDlgForm>([](TGotoDlgForm& f) { f.CancelButton->click(); });
  app.main().GotoButton->click();
  EXPECT_EQ(ui.boxTexts(),
            Lines{"Der Anbieter konnte nicht in die Kurzwahl-Datei des AOL-Clients übernommen werden. Möglicherweise "
                  "haben Sie dessen Verzeichnis nicht richtig eingegeben. Überprüfen Sie Ihre Eingabe und wiederholen "
                  "Sie den Vorgang."});
  EXPECT_TRUE(isDirectory("aol/goto.ini"));
  // No temporary is left behind. Hidden is needed to list names that begin with a dot, and Files
  // leaves out the directory goto.ini itself.
  EXPECT_TRUE(QDir(QString::fromStdString(path("aol"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// ---------------------------------------------------------------- AOLINFO.TXT

TEST_F(HostileFiles, InformationFileContentsAreShownAsSections) {
  struct Expected {
    Lines titles;
    // Lines are kept as they stand, including the blank one before the end and a last one without
    // a line end, such as the lone Ctrl-Z. They are cut at 255 characters: "N:A" and 252 x.
    Lines pane;  // section 1
  };
  const std::vector<Expected> expected = {
      {{"Kosten"}, {std::string("N:A\0b", 5), std::string("A:K\0", 4), ""}},
      {{"Kosten"}, {"N:A" + std::string(252, 'x'), "A:K", ""}},
      {{"Kosten"}, {"N:A\rA:K", ""}},
      {{"Kosten"}, {"N:A\x1a", "A:K", "\x1a"}},
      {{}, {""}},  // no section 1: the line read at the end, as for any missing section
      {{"Kosten"}, {""}},
  };
  for (std::size_t i = 0; i < kContents.size(); ++i) {
    SCOPED_TRACE(kContents[i].what);
    test::ProgramDir here;
    here.write("AOLLISTE.TXT", kDatabaseHeader);
    here.write("NVCONFIG.INI", kNoSplash);
    here.write("AOLINFO.TXT", kContents[i].bytes(crlf({"[Kosten]"})));
    test::ScriptedUi scripted;
    NavilotApp app;
    TUseForm& viewer = *app.main().forms().UseForm;
    // Called directly, as the window is not shown here; it reads the file and fills the titles and
    // the pane.
    viewer.FormActivate();
    for (std::size_t row = 0; row < viewer.Labels.size(); ++row) {
      // isHidden tells whether the button itself was hidden. isVisible would be false for all rows
      // here, because the window around them is not shown.
      EXPECT_EQ(viewer.Buttons[row]->isHidden(), row >= expected[i].titles.size());
      if (row < expected[i].titles.size()) {
        EXPECT_EQ(viewer.Labels[row]->text().toStdString(), expected[i].titles[row]);
      }
    }
    EXPECT_EQ(viewer.paneLines(), expected[i].pane);
    EXPECT_TRUE(scripted.boxes().empty());
    // Reading leaves no further file in the directory.
    EXPECT_EQ(here.files(), (Lines{"AOLINFO.TXT", "AOLLISTE.TXT", "NVCONFIG.INI"}));
  }
}

TEST_F(HostileFiles, InformationFileThatIsNoFileShowsTheFileError) {
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.what);
    test::ProgramDir here;
    here.write("AOLLISTE.TXT", kDatabaseHeader);
    here.write("NVCONFIG.INI", kNoSplash);
    ASSERT_EQ(special.make((here.path() + "AOLINFO.TXT").c_str()), 0);
    test::ScriptedUi scripted;
    NavilotApp app;
    TUseForm& viewer = *app.main().forms().UseForm;
    viewer.FormActivate();
    EXPECT_EQ(scripted.boxTexts(), Lines{"Dateizugriff verweigert."});
    // No line at all, whereas a file without the section gives one empty line.
    EXPECT_TRUE(viewer.paneLines().empty());
    for (QToolButton* b : viewer.Buttons) EXPECT_TRUE(b->isHidden());
  }
}

}  // namespace
}  // namespace navilot
