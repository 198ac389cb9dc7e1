/*
 * Runs whole installation passes in the temporary world and compares what each leaves behind:
 * files on C:, message boxes, sounds, group commands, menu entries, started programs and the state
 * of the start screen. A test puts the script and the medium in place first, then calls start(),
 * then install() or startPass(); the pass runs inside the simulated clicks, so expectations can
 * follow at once. Calling start() again stands for a second run of the program over the same disk.
 * World, scripted user and commands_ last for a whole test, so a test with several passes clears
 * the records it compares whole.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <sys/stat.h>

#include "install/installer_fixture.h"
#include "support/desktop_entry.h"

namespace navilot::install::test {
namespace {

using dos::Sound;
using messages::Button;

// Box texts are compared whole, so the five blanks on either side belong to the expected text.
constexpr const char* kCopied = "     Die Programmdateien wurden kopiert     ";
// Takes the place of kCopied when a copy fails, and comes once for a pass however many files
// failed.
constexpr const char* kCopyFailed = "Fehler beim Kopieren einer oder mehrerer Dateien";
const std::string kTarget = "c/WINDOWS/NAVLOT10/";  // SOURCEDIR of the example script
const std::string kKalmo = "c/WINDOWS/KALMO/";      // a script without [INSTALL]

// Adds helpers for packed media and for the two traces of a menu item: the command sent for it and
// the desktop entry written for it.
class InstallPass : public InstallerTest {
 protected:
  // A file on the medium, packed by the Microsoft compression tool under its own name.
  void packed(const std::string& name, const std::string& bytes) {
    // A failed ASSERT leaves only this helper; the calling test runs on without the file.
    ASSERT_GE(bytes.size(), 16u) << "the tool packs shorter files wrongly";
    medium(name, bytes);
    const std::string host = world_.host("a/" + name);
    // The tool leaves its result beside the source with an underscore appended. The rename puts it
    // over the plain file, so the medium holds packed bytes under the name the script lists.
    ASSERT_EQ(QProcess::execute("mscompress", {QString::fromStdString(host)}), 0);
    ASSERT_EQ(::rename((host + "_").c_str(), host.c_str()), 0);
  }
  // The second "navilot" in the file name is the group in lower case, and n counts its items from
  // 1, so this fits only passes whose group is Navilot.
  std::string menuEntry(int n) {
    return world_.read("xdg-data/applications/navilot-navilot-" + std::to_string(n) + ".desktop");
  }
  // The path stands in the command twice, as command line and as icon source. This form holds for
  // paths without blanks; with blanks the command line needs quotes of its own. The icon is one
  // character because just the last one of the script's field is used, and a quote in the title
  // must be passed in already doubled.
  std::string addItem(const std::string& path, const std::string& title, char icon) {
    return "[AddItem(\"" + path + "\",\"" + title + "\",\"" + path + "\"," + icon + ",)]\r\n";
  }
};

TEST_F(InstallPass, AFullPassCopiesExpandsMakesTheGroupAndStartsTheFollowOnSetup) {
  auto lines = exampleScript();
  // Index 9 of the example script is [ENTRIES], so the new name becomes the third and last line of
  // [FILES].
  lines.insert(lines.begin() + 9, "AOLINFO.TXT");
  script(lines);
  medium("NAVILOT.EXE", "#!/bin/sh\necho navilot\n");
  // In lower case on the medium but in upper case in the script: the copy must find it all the
  // same and store it under the listed name.
  medium("aolliste.txt", "Anbieter\r\n");
  std::string info;
  for (int i = 0; i < 300; ++i) info += "Text über AOL " + std::to_string(i) + "\r\n";
  packed("AOLINFO.TXT", cp(info));
  world_.mkdir("a/DISK1");
  // The follow-on setup, which the pass starts at its end.
  medium("DISK1/SETUP.EXE", "setup");
  start();
  install();

  EXPECT_EQ(world_.read(kTarget + "NAVILOT.EXE"), "#!/bin/sh\necho navilot\n");
  EXPECT_EQ(world_.read(kTarget + "AOLLISTE.TXT"), "Anbieter\r\n");
  EXPECT_EQ(world_.read(kTarget + "AOLINFO.TXT"), cp(info)) << "stored expanded under its listed name";
  struct stat st {};
  ::stat(world_.host(kTarget + "NAVILOT.EXE").c_str(), &st);
  EXPECT_TRUE(st.st_mode & S_IXUSR) << "the program starts from its menu entry";

  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopied});
  EXPECT_EQ(ui_.boxes()[0].caption, "Information");
  EXPECT_EQ(ui_.boxes()[0].buttons, std::vector<Button>{Button::Ok});
  EXPECT_EQ(world_.sounds(), std::vector<Sound>{Sound::Default});
  // The order matters: the group is created and shown before an item is added to it.
  EXPECT_EQ(commands_, (std::vector<std::string>{"[CreateGroup(\"Navilot\")]\r\n", "[ShowGroup(\"Navilot\",1)]\r\n",
                                                 addItem("C:\\WINDOWS\\NAVLOT10\\NAVILOT.EXE", "Navilot", '0')}));
  const std::string entry = menuEntry(1);
  EXPECT_NE(entry.find("\nName=Navilot\n"), std::string::npos);
  EXPECT_NE(entry.find("\nExec=\"" + world_.host(kTarget + "NAVILOT.EXE") + "\"\n"), std::string::npos) << entry;
  EXPECT_TRUE(world_.exists("xdg-config/menus/applications-merged/navilot-navilot.menu"));
  EXPECT_EQ(world_.started(), std::vector<std::string>{world_.host("a/DISK1/SETUP.EXE")});
  EXPECT_EQ(state(), "Done");
  EXPECT_EQ(main().focusWidget(), main().CancelButton);
  EXPECT_FALSE(installer_->CpyPrg().isVisible());
  // The files went to C:, yet the current directory is the root of the medium after the pass.
  EXPECT_EQ(dos::currentPath(), "A:\\");

  main().CancelButton->click();  // "&Ende" ends without a question
  EXPECT_FALSE(main().isVisible());
  // The list still holds just the options dialog, so closing brought up no further form.
  EXPECT_TRUE(ui_.formsShown() == std::vector<std::string>{"navilot::install::tInstallForm"});
}

// The installer makes directories with blanks; the menu entry must still start the
// program it installed there.
TEST_F(InstallPass, TheMenuEntryStartsTheInstalledProgramInADirectoryWithBlanks) {
  struct Case {
    const char* sourceDir;
    const char* target;  // empty: the proposed one
    const char* item;    // the item path as the installer knows it (UTF-8)
    // Where the files must land on the host. The second case also shows that SOURCEDIR is turned
    // to upper case, umlaut included: "navi ärger" becomes NAVI ÄRGER.
    const char* hostDir;
  } cases[] = {
      {"NAVLOT10", "C:\\MEINE PROGRAMME\\NAVILOT", "C:\\MEINE PROGRAMME\\NAVILOT\\NAVILOT.EXE",
       "c/MEINE PROGRAMME/NAVILOT"},
      {"navi ärger", "", "C:\\WINDOWS\\NAVI ÄRGER\\NAVILOT.EXE", "c/WINDOWS/NAVI ÄRGER"},
  };
  for (const auto& c : cases) {
    auto lines = exampleScript();
    lines[1] = cp(std::string("SOURCEDIR=") + c.sourceDir);
    script(lines);
    medium("NAVILOT.EXE", "program");
    medium("AOLLISTE.TXT", "list");
    commands_.clear();
    start();
    install(c.target);
    const std::string item = cp(c.item);
    ASSERT_EQ(commands_.size(), 3u) << c.item;
    // The outer quotes delimit the argument and each doubled quote inside stands for one literal
    // quote, so the command line is the path in quotes. The icon path is a plain argument and gets
    // none.
    EXPECT_EQ(commands_[2], "[AddItem(\"\"\"" + item + "\"\"\",\"Navilot\",\"" + item + "\",0,)]\r\n")
        << "the command line carries the path whole";
    const std::string file = world_.host("xdg-data/applications/navilot-navilot-1.desktop");
    // Two layers are undone in turn: the escapes of a desktop entry string, then the quoting of
    // Exec. Exactly one argument must remain; a path split at its blank would give two.
    auto exec = navilot::test::unescapedString(navilot::test::desktopEntryValue(file, "Exec").value_or(""));
    ASSERT_TRUE(exec) << c.item;
    EXPECT_EQ(navilot::test::execArguments(*exec),
              std::vector<std::string>{world_.host(std::string(c.hostDir) + "/NAVILOT.EXE")});
    EXPECT_EQ(world_.read(std::string(c.hostDir) + "/NAVILOT.EXE"), "program");
    EXPECT_EQ(navilot::test::unescapedString(navilot::test::desktopEntryValue(file, "Path").value_or("")),
              world_.host(std::string(c.hostDir) + "/"));
    EXPECT_EQ(navilot::test::desktopFileComplaints(file), "");
    installer_.reset();
    // Without this the next case, which has the same group and title, could read the entry of this
    // one.
    std::system(("rm -rf '" + world_.host("xdg-data/applications") + "'").c_str());
  }
}

// "C:NEU" has no backslash after the colon, so it counts from the current directory of C:, here
// the root.
TEST_F(InstallPass, ATargetRelativeToTheDrivesDirectoryGetsTheFiles) {
  script(exampleScript());
  medium("NAVILOT.EXE", "program");
  medium("AOLLISTE.TXT", "list");
  start();
  install("C:NEU");
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopied});
  EXPECT_EQ(world_.read("c/NEU/NAVILOT.EXE"), "program");
  // Guards against resolving "C:NEU" a second time from within the new directory, which would give
  // NEU\NEU.
  EXPECT_FALSE(world_.exists("c/NEU/NEU"));
  // The command keeps the path as the user typed it, while the desktop entry below must carry the
  // resolved host path.
  EXPECT_EQ(commands_.back(), addItem("C:NEU\\NAVILOT.EXE", "Navilot", '0'));
  auto exec = navilot::test::unescapedString(
      navilot::test::desktopEntryValue(world_.host("xdg-data/applications/navilot-navilot-1.desktop"), "Exec")
          .value_or(""));
  EXPECT_EQ(navilot::test::execArguments(exec.value_or("")),
            std::vector<std::string>{world_.host("c/NEU/NAVILOT.EXE")});
}

TEST_F(InstallPass, StartedAgainTheSameDirectoryBringsTheQuestion) {
  script(exampleScript());
  medium("NAVILOT.EXE", "v1");
  medium("AOLLISTE.TXT", "list");
  start();
  install("C:\\NAVLOT10");
  ASSERT_EQ(state(), "Done");
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopied});
  // Drops the box of the first pass, so that the next comparison sees the second pass alone.
  ui_.clearBoxes();

  medium("NAVILOT.EXE", "v2");
  start();
  // Queued before the pass, because the box opens and is answered inside install().
  ui_.answer(Button::Ok);
  install("C:\\NAVLOT10");
  EXPECT_EQ(ui_.boxTexts(), (std::vector<std::string>{"Es existiert schon ein Verzeichnis gleichen Namens!", kCopied}));
  EXPECT_EQ(world_.read("c/NAVLOT10/NAVILOT.EXE"), "v2");
  EXPECT_EQ(state(), "Done");
  EXPECT_TRUE(world_.exists("xdg-data/applications/navilot-navilot-1.desktop"));
  EXPECT_FALSE(world_.exists("xdg-data/applications/navilot-navilot-2.desktop")) << "the menu holds the item once";

  // The third run meets the same directory, and this time the answer is to cancel.
  start();
  ui_.answer(Button::CancelAmp);
  install("C:\\NAVLOT10");
  EXPECT_EQ(state(), "Ready") << "Abbruch ends the pass";
}

// Each file adds 50 to the bar, which stays at 100 once full. With four files it shows 50 after A
// and 100 after B, and C and D leave it there.
TEST_F(InstallPass, TheBarShowsFiftyPerFile) {
  script({"[SIZE]", "0", "[FILES]", "A", "B", "C", "D"});
  for (const char* f : {"A", "B", "C", "D"}) medium(f, f);
  start();
  tCpyPrg& p = installer_->CpyPrg();
  // Logs label and bar at the moment the bar is painted, since the window is closed again by the
  // time install() returns. The filter returns false so that the bar still gets its paint event.
  struct PaintLog : QObject {
    tCpyPrg* window;
    std::vector<std::string> seen;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) {
        // A hidden label is logged as "-", which keeps it apart from a visible label without text,
        // as in the first state " 0%".
        std::string label = window->Label1->isVisible() ? window->Label1->text().toStdString() : "-";
        seen.push_back(label + " " + window->Gauge1->text().toStdString());
      }
      return false;
    }
  } log;
  log.window = &p;
  p.Gauge1->installEventFilter(&log);
  install();
  p.Gauge1->removeEventFilter(&log);
  // The window system may paint a state once more; what counts is the order of states.
  log.seen.erase(std::unique(log.seen.begin(), log.seen.end()), log.seen.end());
  EXPECT_EQ(log.seen,
            (std::vector<std::string>{" 0%", "A 0%", "A 50%", "B 50%", "B 100%", "C 100%", "D 100%", "- 100%"}));
  EXPECT_FALSE(p.isVisible());
}

// The window manager keeps a window of the modal options dialog above it; a window of
// the start screen it would leave underneath.
TEST_F(InstallPass, TheProgressWindowStandsOverTheOptionsDialog) {
  script({"[SIZE]", "0", "[FILES]", "A"});
  medium("A", "a");
  start();
  tCpyPrg& p = installer_->CpyPrg();
  // Reads the parent during painting, while the window is up. windowHandle() is null as long as
  // there is no native window, hence the check before its use.
  struct Watch : QObject {
    tCpyPrg* window;
    std::vector<QWindow*> parents;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint && window->windowHandle())
        parents.push_back(window->windowHandle()->transientParent());
      return false;
    }
  } watch;
  watch.window = &p;
  p.Gauge1->installEventFilter(&watch);
  install();
  p.Gauge1->removeEventFilter(&watch);
  // Without this an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(watch.parents.empty()) << "painted during the copy";
  for (QWindow* parent : watch.parents) EXPECT_EQ(parent, form().windowHandle());
}

// A large file takes long to copy; the windows answer the window system meanwhile,
// with the progress window in front taking what input there is.
TEST_F(InstallPass, TheWindowsAnswerWhileALargeFileIsCopied) {
  script({"[SIZE]", "0", "[FILES]", "BIG.DAT"});
  // 48 MiB, so that the copy lasts long enough for the timer to fire in the middle of it.
  medium("BIG.DAT", std::string(std::size_t{48} << 20, 'x'));
  start();
  tCpyPrg& p = installer_->CpyPrg();
  bool sawPartialCopy = false;
  std::vector<QWidget*> modal;
  QTimer watch;
  // A timer with interval 0 fires whenever events are processed. It can see a half-made copy only
  // if the copying itself lets events through; a copy that blocked would leave sawPartialCopy
  // false.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // A name beginning with ".nv" in the target directory marks a copy under way. Such names count
    // as hidden, so QDir::Hidden is needed to list them.
    const QStringList partial =
        QDir(QString::fromStdString(world_.host(kKalmo))).entryList({".nv*"}, QDir::Files | QDir::Hidden);
    if (partial.isEmpty()) return;
    sawPartialCopy = true;
    modal.push_back(QApplication::activeModalWidget());
  });
  watch.start(0);
  install();
  watch.stop();
  EXPECT_TRUE(sawPartialCopy) << "no window message was handled while the file was copied";
  // The check of sawPartialCopy above makes sure that this list is not empty.
  for (QWidget* w : modal) EXPECT_EQ(w, &p) << "the dialog under it takes no input";
  EXPECT_EQ(world_.read(kKalmo + "BIG.DAT").size(), std::size_t{48} << 20);
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopied});
}

// Of six listed files four fail, each for another reason: no source, a parent directory in the
// name, a path from the root, and a read-only target. ONE.TXT and THREE.TXT, first and last, show
// that the copy goes on past failures.
TEST_F(InstallPass, FailedFilesAreReportedOnceAndThePassStillCounts) {
  script({"[SIZE]", "1", "[FILES]", "ONE.TXT", "MISSING.TXT", "..\\OUTSIDE.TXT", "\\WINDOWS\\WIN.INI", "RO.TXT",
          "THREE.TXT", "[ENTRIES]", "0"});
  // Each file holds its own name as content. OUTSIDE.TXT does lie on the medium, so its absence
  // from C:\WINDOWS below comes from the refused name and not from a missing source.
  for (const char* f : {"ONE.TXT", "THREE.TXT", "RO.TXT", "OUTSIDE.TXT"}) medium(f, f);
  // The directory exists before the pass, yet brings no question here: it is the proposed target,
  // not one typed in.
  world_.mkdir("c/WINDOWS/KALMO");
  world_.write(kKalmo + "MISSING.TXT", "kept");
  world_.write(kKalmo + "RO.TXT", "old");
  ::chmod(world_.host(kKalmo + "RO.TXT").c_str(), 0444);
  world_.write("c/WINDOWS/WIN.INI", "[windows]");
  world_.mkdir("a/DISK1");
  medium("DISK1/SETUP.EXE", "setup");
  start();
  install();

  EXPECT_EQ(world_.read(kKalmo + "ONE.TXT"), "ONE.TXT");
  EXPECT_EQ(world_.read(kKalmo + "THREE.TXT"), "THREE.TXT");
  EXPECT_EQ(world_.read(kKalmo + "MISSING.TXT"), "kept") << "a failed copy leaves an existing target alone";
  EXPECT_EQ(world_.read(kKalmo + "RO.TXT"), "old") << "read-only targets are not written";
  EXPECT_FALSE(dos::isWriteProtected(world_.host(kKalmo + "RO.TXT"))) << "but made writable for the next pass";
  EXPECT_FALSE(world_.exists("c/WINDOWS/OUTSIDE.TXT"));
  EXPECT_EQ(world_.read("c/WINDOWS/WIN.INI"), "[windows]");
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopyFailed});
  EXPECT_EQ(world_.sounds().back(), Sound::Asterisk);
  EXPECT_EQ(state(), "Done");
  // The follow-on setup is started even after copy errors.
  EXPECT_EQ(world_.started().size(), 1u);

  // The next pass overwrites the target that was read-only.
  start();
  install();
  EXPECT_EQ(world_.read(kKalmo + "RO.TXT"), "RO.TXT");
}

// The gap is in the middle of the list, so AOLINFO.TXT shows that later files are still copied.
TEST_F(InstallPass, NoMissingFileLeavesAnEmptyTarget) {
  script({"[SIZE]", "1", "[FILES]", "NAVILOT.EXE", "AOLLISTE.TXT", "AOLINFO.TXT"});
  medium("NAVILOT.EXE", "n");
  medium("AOLINFO.TXT", "i");
  start();
  install();
  EXPECT_TRUE(world_.exists(kKalmo + "NAVILOT.EXE"));
  EXPECT_FALSE(world_.exists(kKalmo + "AOLLISTE.TXT"));
  EXPECT_TRUE(world_.exists(kKalmo + "AOLINFO.TXT"));
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopyFailed});
}

// [SIZE] counts units of 1024 bytes: 1200 needs 1228800, and one byte less stops the pass. The
// huge size needs 2199023254528 bytes against 1099511627776 free; in 32 bits the product would
// wrap to -1024 and seem to fit. The 6 GiB of the last case would turn negative in signed 32 bits
// and seem too little.
TEST_F(InstallPass, FreeSpaceIsCheckedInSixtyFourBits) {
  struct Case {
    const char* name;
    const char* size;
    std::int64_t free;
    // Empty takes the proposed target. "Q:" fails although size 0 otherwise fits, because the
    // drive does not exist.
    std::string target;
    bool passes;
    // The letter the message must name, in upper case even for "c:\x"; empty where the pass goes
    // through.
    const char* drive;
  } cases[] = {
      {"equal is enough", "1200", 1200 * 1024, "", true, ""},
      {"one byte short", "1200", 1200 * 1024 - 1, "", false, "C"},
      {"zero always fits", "0", 0, "", true, ""},
      {"lower-case drive", "5", 4 * 1024, "c:\\x", false, "C"},
      {"drive that does not exist", "0", 1, "Q:", false, "Q"},
      {"huge size cannot wrap around", "2147483647", std::int64_t{1} << 40, "", false, "C"},
      {"more than 2 GiB free", "1000", std::int64_t{3} << 31, "", true, ""},
  };
  for (const auto& c : cases) {
    script({"[SIZE]", c.size, "[FILES]", "F.TXT"});
    medium("F.TXT", "f");
    dos::setFreeSpace(c.free);
    // Sounds and boxes are compared as whole lists, so those of the case before must go.
    world_.sounds().clear();
    ui_.clearBoxes();
    start();
    install(c.target);
    if (c.passes) {
      EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopied}) << c.name;
      EXPECT_EQ(state(), "Done") << c.name;
    } else {
      ASSERT_EQ(ui_.boxes().size(), 1u) << c.name;
      EXPECT_EQ(ui_.boxes()[0].text.toStdString(),
                std::string("Zu wenig freier Speicher für die \nInstallation auf Ziellaufwerk ") + c.drive + ":")
          << c.name;
      EXPECT_EQ(ui_.boxes()[0].caption, "Fehler");
      EXPECT_EQ(ui_.boxes()[0].buttons, std::vector<Button>{Button::Cancel}) << "Abort is \"Abbruch\"";
      EXPECT_EQ(world_.sounds(), std::vector<Sound>{Sound::Exclamation}) << c.name;
      EXPECT_EQ(state(), "Ready") << c.name;
      EXPECT_FALSE(world_.exists(kKalmo + "F.TXT")) << c.name;
    }
    installer_.reset();
    // A copied F.TXT left over from a passing case would break the check of the next stopped case
    // that nothing was copied.
    std::system(("rm -rf '" + world_.host("c/WINDOWS/KALMO") + "' '" + world_.host("c/X") + "'").c_str());
  }
}

TEST_F(InstallPass, MissingSectionsAndNumbersThatAreNone) {
  // Without [SIZE] there is nothing to install: no message, no window, no pass.
  script({"[FILES]", "F.TXT"});
  medium("F.TXT", "f");
  start();
  install();
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(state(), "Ready");
  EXPECT_FALSE(world_.exists(kKalmo + "F.TXT"));
  EXPECT_TRUE(commands_.empty());

  // Without [FILES] the window closes again and the pass goes on.
  script({"[SIZE]", "1", "[GROUP]", "G", "[ENTRIES]", "0"});
  start();
  install();
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_FALSE(installer_->CpyPrg().isVisible());
  EXPECT_EQ(state(), "Done");
  // Creating and showing the group; with zero entries no item follows. The list was empty before
  // this pass, so the count is its alone.
  EXPECT_EQ(commands_.size(), 2u);

  // A size that is no number stops the pass with the conversion error.
  script({"[SIZE]", "12a", "[FILES]", "F.TXT"});
  start();
  install();
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].text, QString::fromUtf8("'12a' ist kein gültiger ganzzahliger Wert."));
  EXPECT_EQ(ui_.boxes()[0].icon, messages::Icon::Stop);
  EXPECT_EQ(state(), "Ready");
  EXPECT_FALSE(world_.exists(kKalmo + "F.TXT"));
}

// The steps run in the order copy, group, items, follow-on setup, and nothing is rolled back. A
// bad [ENTRIES] value therefore stops only what comes after the group.
TEST_F(InstallPass, EntriesThatAreNoNumberEndThePassAfterTheGroup) {
  script({"[SIZE]", "1", "[FILES]", "F.TXT", "[ENTRIES]", "eins", "[ICON]", "F, F.TXT, 0"});
  medium("F.TXT", "f");
  world_.mkdir("a/DISK1");
  medium("DISK1/SETUP.EXE", "setup");
  start();
  install();
  EXPECT_EQ(commands_,
            (std::vector<std::string>{"[CreateGroup(\"Neue Gruppe\")]\r\n", "[ShowGroup(\"Neue Gruppe\",1)]\r\n"}));
  EXPECT_EQ(ui_.boxTexts(), (std::vector<std::string>{kCopied, "'eins' ist kein gültiger ganzzahliger Wert."}));
  EXPECT_TRUE(world_.started().empty()) << "the follow-on setup is not started";
  EXPECT_EQ(state(), "Done") << "the copy step had set the done flag";
}

// The box of a value that is no whole number is the platform's error box, after the
// stop sound.
TEST_F(InstallPass, AValueThatIsNoNumberShowsThePlatformsErrorBoxAfterTheStopSound) {
  script({"[SIZE]", "12a", "[FILES]", "F.TXT"});
  start();
  install();
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, messages::applicationTitle());
  EXPECT_EQ(ui_.boxes()[0].buttons, std::vector<Button>{Button::Ok});
  EXPECT_EQ(world_.sounds(), std::vector<Sound>{Sound::Hand});
}

// [ENTRIES] limits how many lines after [ICON] are read, and refused lines use up that number too.
// With 6, the lines from " Hilfe " to T"q" are read, four of them give no item, and Z, the
// seventh, is not reached. Blanks around a path go, those of a title stay, quotes in a title are
// doubled, and of icon "12" the "2" counts.
TEST_F(InstallPass, ItemsFollowTheirLines) {
  struct Case {
    const char* name;
    std::vector<std::string> tail;
    std::vector<std::string> items;
  } cases[] = {
      {"no [ENTRIES] reads one line", {"[ICON]", "A, A.EXE, 1", "B, B.EXE, 2"}, {addItem("C:\\T\\A.EXE", "A", '1')}},
      {"zero entries", {"[ENTRIES]", "0", "[ICON]", "A, A.EXE, 1"}, {}},
      {"blanks, last character, bad lines count",
       {"[ENTRIES]", "6", "[ICON]", " Hilfe , HELP.HLP, 12", "no commas", "Evil, ..\\..\\X.EXE, 0", "Root, \\X.EXE, 0",
        "", "T\"q\", A.EXE, 3", "Z, Z.EXE, 4"},
       {addItem("C:\\T\\HELP.HLP", " Hilfe ", '2'), addItem("C:\\T\\A.EXE", "T\"\"q\"\"", '3')}},
      {"more entries than lines", {"[ENTRIES]", "3", "[ICON]", "A, A.EXE, 1"}, {addItem("C:\\T\\A.EXE", "A", '1')}},
      {"[ICON] on the last line", {"[ENTRIES]", "1", "[ICON]"}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines{"[SIZE]", "0", "[GROUP]", "G"};
    lines.insert(lines.end(), c.tail.begin(), c.tail.end());
    script(lines);
    commands_.clear();
    start();
    // The target ends in a backslash, yet the expected item paths have just one between directory
    // and file.
    install("C:\\T\\");
    // The first two commands create and show the group; without them begin() + 2 below would pass
    // the end.
    ASSERT_GE(commands_.size(), 2u) << c.name;
    EXPECT_EQ(std::vector<std::string>(commands_.begin() + 2, commands_.end()), c.items) << c.name;
    installer_.reset();
    // A typed target that already exists brings the question, which could disturb the next case.
    std::system(("rm -rf '" + world_.host("c/T") + "'").c_str());
  }
}

// The name contains what would read as a command of its own outside the quotes. Exactly three
// commands must come out: create, show and the one item.
TEST_F(InstallPass, GroupNamesAreTextEvenWithCommasAndBrackets) {
  script({"[SIZE]", "0", "[GROUP]", "Navilot", "[ICON]", "Navilot, NAVILOT.EXE, 0"});
  start();
  startPass([](tInstallForm& f) {
    f.Edit2->setText("Neu,  (x)] [DeleteGroup(Navilot)] \\\\a");
    f.StartButton->click();
  });
  const std::string group = "\"Neu,  (x)] [DeleteGroup(Navilot)] \\a\"";
  ASSERT_EQ(commands_.size(), 3u);
  EXPECT_EQ(commands_[0], "[CreateGroup(" + group + ")]\r\n") << "double backslashes collapsed";
  EXPECT_EQ(commands_[1], "[ShowGroup(" + group + ",1)]\r\n");
  // The file holds two backslashes for the one left in the name, since a desktop entry escapes a
  // backslash by doubling it. In the file name letters are lower case and each run of other
  // characters becomes one hyphen.
  EXPECT_EQ(world_.read("xdg-data/desktop-directories/navilot-neu-x-deletegroup-navilot-a.directory"),
            "[Desktop Entry]\nType=Directory\nName=Neu,  (x)] [DeleteGroup(Navilot)] \\\\a\nIcon=folder\n");
  EXPECT_TRUE(world_.exists("xdg-data/applications/navilot-neu-x-deletegroup-navilot-a-1.desktop"));
}

// Usual Linux file systems allow 255 bytes for a file name. "navilot-", 240 letters and
// "-1.desktop" would make 258, so the whole name cannot go into every file name.
TEST_F(InstallPass, ALongGroupNameStillMakesTheGroup) {
  const std::string group(240, 'G');
  script({"[SIZE]", "0", "[GROUP]", group, "[ICON]", "Navilot, NAVILOT.EXE, 0"});
  start();
  install();
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(ui_.boxTexts().empty()) << ui_.boxTexts().front();
  ASSERT_EQ(commands_.size(), 3u);
  EXPECT_EQ(commands_[0], "[CreateGroup(\"" + group + "\")]\r\n");
  // The menu file is looked up, not named, as its name need not hold the whole group; the full
  // name must stand inside it.
  auto menus = QDir(QString::fromStdString(world_.host("xdg-config/menus/applications-merged"))).entryList(QDir::Files);
  ASSERT_EQ(menus.size(), 1);
  EXPECT_NE(
      world_.read("xdg-config/menus/applications-merged/" + menus[0].toStdString()).find("<Name>" + group + "</Name>"),
      std::string::npos);
}

TEST_F(InstallPass, AnEmptyGroupNameTakesTheDefault) {
  script({"[SIZE]", "0", "[GROUP]", "Navilot", "[ENTRIES]", "0"});
  start();
  startPass([](tInstallForm& f) {
    f.Edit2->clear();
    f.StartButton->click();
    // Checked while the handler still runs: the default has been written back into the field, not
    // just used for the pass.
    EXPECT_EQ(f.Edit2->text(), "Navilot");
  });
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].text, "Leerer Gruppenname  nicht erlaubt,\nes wirdNavilot verwendet");
  EXPECT_EQ(ui_.boxes()[0].caption, "Fehler");
  EXPECT_EQ(ui_.boxes()[0].buttons, std::vector<Button>{Button::Ok});
  EXPECT_EQ(world_.sounds().front(), Sound::Asterisk);
  EXPECT_EQ(commands_.front(), "[CreateGroup(\"Navilot\")]\r\n");
}

TEST_F(InstallPass, WithoutAProgramManagerThePassStillCounts) {
  script({"[SIZE]", "0", "[FILES]", "F", "[ICON]", "A, A.EXE, 1"});
  medium("F", "f");
  world_.mkdir("a/DISK1");
  medium("DISK1/SETUP.EXE", "setup");
  // A plain file where the data directory is expected: no directory can be made beneath it, so
  // creating the group fails.
  world_.write("blocked", "");
  ::setenv("XDG_DATA_HOME", world_.host("blocked").c_str(), 1);
  start();
  install();
  EXPECT_EQ(ui_.boxTexts(), (std::vector<std::string>{kCopied, "Kann Gruppendatei nicht anlegen!"}));
  EXPECT_EQ(ui_.boxes()[1].caption, "Information");
  EXPECT_EQ(world_.sounds().back(), Sound::Asterisk);
  EXPECT_TRUE(commands_.empty());
  EXPECT_EQ(state(), "Done");
  EXPECT_EQ(world_.started().size(), 1u);
}

TEST_F(InstallPass, TheOldIniFileGoesBeforeTheSpaceCheck) {
  world_.write("c/WINDOWS/NAVILOT.INI", "old");
  ::chmod(world_.host("c/WINDOWS/NAVILOT.INI").c_str(), 0444);
  world_.write("c/KEEP.INI", "keep");
  // The script names the file in lower case and without a directory; the one in C:\WINDOWS is
  // meant. 99999 KiB against 1024 bytes free stops the pass, so the deletion must have come
  // earlier.
  script({"INI-FILE", "navilot.ini", "[SIZE]", "99999", "[FILES]", "F"});
  dos::setFreeSpace(1024);
  start();
  install();
  EXPECT_FALSE(world_.exists("c/WINDOWS/NAVILOT.INI")) << "deleted although read-only and the pass stopped";
  EXPECT_EQ(state(), "Ready");

  // Names with a directory part, in each form that would reach C:\KEEP.INI from C:\WINDOWS, must
  // delete nothing. The free space is still 1024 bytes, so these passes stop before copying as
  // well.
  for (const char* evil : {"..\\KEEP.INI", "C:\\KEEP.INI", "\\KEEP.INI", "/KEEP.INI"}) {
    script({"INI-FILE", evil, "[SIZE]", "99999"});
    start();
    install();
    EXPECT_EQ(world_.read("c/KEEP.INI"), "keep") << evil;
  }
}

TEST_F(InstallPass, TheShippedScriptInstallsNavilotWithItsMenuEntry) {
  // The script as it is shipped, so a change to its directory, file list, group or items must be
  // followed here.
  world_.write("a/INSTALL.CFG", readWholeFile(std::string(NAVILOT_SOURCE_DIR) + "/data/INSTALL.CFG"));
  medium("NAVILOT.EXE", "program");
  packed("AOLLISTE.TXT", "the provider database\r\n");
  medium("AOLINFO.TXT", "info");
  medium("NAVILOT.HLP", "help");
  medium("NAVILOT.SVG", readWholeFile(std::string(NAVILOT_SOURCE_DIR) + "/resources/icons/navilot.svg"));
  start();
  install();
  for (const char* f : {"NAVILOT.EXE", "AOLLISTE.TXT", "AOLINFO.TXT", "NAVILOT.HLP", "NAVILOT.SVG"}) {
    EXPECT_TRUE(world_.exists(kTarget + f)) << f;
  }
  EXPECT_EQ(world_.read(kTarget + "AOLLISTE.TXT"), "the provider database\r\n");
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopied});
  EXPECT_EQ(commands_.back(), addItem("C:\\WINDOWS\\NAVLOT10\\NAVILOT.EXE", "Navilot", '0'));
  EXPECT_NE(menuEntry(1).find("\nName=Navilot\n"), std::string::npos);
  const std::string entry = world_.host("xdg-data/applications/navilot-navilot-1.desktop");
  // The command above names NAVILOT.EXE as icon source, but the desktop entry points to the SVG
  // installed beside it.
  EXPECT_EQ(navilot::test::desktopEntryValue(entry, "Icon"), world_.host(kTarget + "NAVILOT.SVG"))
      << "NAVILOT's own icon";
  EXPECT_EQ(navilot::test::desktopFileComplaints(entry), "");
}

}  // namespace
}  // namespace navilot::install::test
