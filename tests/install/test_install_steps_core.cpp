/*
 * Runs the copying and group steps of the installer against an InstallWorld whose folders a/ and
 * c/ stand for the drives A: and C:. Each test first lays out the medium and whatever already lies
 * on the target, then calls one step and compares the files left behind. Where a step talks to the
 * windows, a RecordingObserver collects the calls in one list, so their order is checked as well
 * as their content. The interruption test ends forked child processes by a signal, because a
 * process that dies so cannot check its own leftovers.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "install/copy_program.h"
#include "install/group_file.h"
#include "install/install_world.h"
#include "platform/ansi.h"
#include "platform/dde.h"
#include "platform/lzexpand.h"
#include "platform/text_file.h"
#include "support/program_files.h"

namespace navilot::install {
namespace {

using navilot::test::crlf;

// Writes down what the steps ask of the windows, in order, and presses each notice's
// first button.
class RecordingObserver : public InstallObserver {
 public:
  // The text goes through the ANSI conversion and back before it is stored, so the expected
  // strings can stay UTF-8 and a character lost on the way would show up as a difference. True
  // lets the step go on as if the user had agreed.
  bool ask(const Notice& notice) override {
    events.push_back("ask " + ansi::toUtf8(ansi::fromUtf8(notice.text)));
    return true;
  }
  void resetProgress() override { events.push_back("reset"); }
  void beginProgress() override { events.push_back("begin"); }
  void copying(const std::string& name) override { events.push_back("copying " + name); }
  void progress(int percent) override { events.push_back("bar " + std::to_string(percent)); }
  // The flag becomes two different words because an empty file list closes the progress window
  // too: NoFiles expects "hide" where a run over files expects "end".
  void endProgress(bool ranThrough) override { events.push_back(ranThrough ? "end" : "hide"); }

  std::vector<std::string> events;
};

// The runs of blanks belong to the notice; events are compared whole, so trimming either side
// breaks the cases.
constexpr const char* kCopied = "ask      Die Programmdateien wurden kopiert     ";
constexpr const char* kCopyFailed = "ask Fehler beim Kopieren einer oder mehrerer Dateien";
// The copy cases know 0 and 1 as results, so 7 still standing afterwards shows that CopyProgram
// returned without assigning the flag.
constexpr unsigned char kUntouched = 7;

// One run of CopyProgram: the script's lines and the files really present are given separately, so
// that a script can list a file the medium lacks.
struct CopyCase {
  const char* name;
  std::vector<std::string> script;
  std::vector<std::string> onMedium;
  std::int64_t freeBytes;
  bool result;
  unsigned char done;
  std::vector<std::string> events;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CopyCase; without it a failing case would be printed as raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class CopyProgramCase : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyProgramCase, TellsTheWindowsWhatItDoes) {
  const CopyCase& c = GetParam();
  test::InstallWorld world;
  world.write("a/INSTALL.CFG", crlf(c.script));
  for (const std::string& file : c.onMedium) world.write("a/" + file, "x");
  // Has to precede the copy, which weighs the script's size against it: a size of 2 is refused
  // with 1024 bytes free.
  dos::setFreeSpace(c.freeBytes);
  RecordingObserver observer;
  unsigned char done = kUntouched;
  EXPECT_EQ(CopyProgram("A:\\", "C:\\", observer, done), c.result);
  // Widened to int so that a failure prints a number and not a character.
  EXPECT_EQ(int{done}, int{c.done});
  EXPECT_EQ(observer.events, c.events);
}

// The result, the flag and the closing notice are separate answers. A missing source still returns
// true and moves the bar, but leaves the flag alone and ends with the failure notice; too little
// space is the case that writes 0. The bar does not depend on how many files are listed: with a
// size of 1 and these tiny files each step adds 50, so one file stops at 50 and a third file finds
// the bar already at 100.
INSTANTIATE_TEST_SUITE_P(
    Scripts, CopyProgramCase,
    ::testing::Values(CopyCase{"NoSize", {"[FILES]", "A.TXT"}, {"A.TXT"}, 1 << 20, false, kUntouched, {"reset"}},
                      CopyCase{"TooLittleSpace",
                               {"[SIZE]", "2", "[FILES]", "A.TXT"},
                               {"A.TXT"},
                               1024,
                               false,
                               0,
                               {"reset", "ask Zu wenig freier Speicher für die \nInstallation auf Ziellaufwerk C:"}},
                      CopyCase{"NoFiles", {"[SIZE]", "1"}, {}, 1 << 20, true, kUntouched, {"reset", "begin", "hide"}},
                      CopyCase{
                          "TwoFiles",
                          {"[SIZE]", "1", "[FILES]", "A.TXT", "B.TXT"},
                          {"A.TXT", "B.TXT"},
                          1 << 20,
                          true,
                          1,
                          {"reset", "begin", "copying A.TXT", "bar 50", "copying B.TXT", "bar 100", "end", kCopied}},
                      CopyCase{"TheBarStopsAtItsEnd",
                               {"[SIZE]", "1", "[FILES]", "A.TXT", "B.TXT", "C.TXT"},
                               {"A.TXT", "B.TXT", "C.TXT"},
                               1 << 20,
                               true,
                               1,
                               {"reset", "begin", "copying A.TXT", "bar 50", "copying B.TXT", "bar 100",
                                "copying C.TXT", "bar 100", "end", kCopied}},
                      CopyCase{"MissingSource",
                               {"[SIZE]", "1", "[FILES]", "A.TXT"},
                               {},
                               1 << 20,
                               true,
                               kUntouched,
                               {"reset", "begin", "copying A.TXT", "bar 50", "end", kCopyFailed}}),
    [](const auto& info) { return std::string(info.param.name); });

// The hidden files a copy leaves in `folder` of the world.
QStringList partialCopies(const test::InstallWorld& world, const std::string& folder) {
  // Names with a leading dot are hidden on Unix, so without QDir::Hidden the list would be empty
  // even when partial files remain.
  return QDir(QString::fromStdString(world.host(folder))).entryList({".nv*"}, QDir::Files | QDir::Hidden);
}

// The id of a process that has ended.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // Only after waitpid is the id really gone; an ended child nobody has waited for still counts as
  // an existing process.
  return child;
}

TEST(CopyOneFile, AnInstallerEndedBySignalDuringACopyLeavesNoPartialFile) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    test::InstallWorld world;
    world.write("a/BIG.DAT", std::string(1 << 20, 'x'));
    const pid_t child = ::fork();
    if (child == 0) {
      // Ended while the copy stands half written beside its target.
      lzexpand::LZStart();
      const int source = lzexpand::LZOpenFile("A:\\BIG.DAT", lzexpand::OpenMode::Read);
      const int target = lzexpand::LZOpenFile("C:\\BIG.DAT", lzexpand::OpenMode::Create);
      // The exit codes tell the failures apart: 2 means a file did not open, 3 that the process
      // outlived the signal.
      if (source < 0 || target < 0) ::_exit(2);
      ::raise(sig);
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tidying up must not turn the signal into an ordinary exit. A child that left with code 2
    // would appear here as status 512, not as ended by the signal.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
    EXPECT_EQ(partialCopies(world, "c"), QStringList{}) << "signal " << sig;
    EXPECT_FALSE(world.exists("c/BIG.DAT"));
  }
}

TEST(CopyProgram, PartialCopiesOfInstallersThatNoLongerRunGoFromTheTargetFolder) {
  test::InstallWorld world;
  world.write("a/INSTALL.CFG", crlf({"[SIZE]", "1", "[FILES]", "A.TXT"}));
  world.write("a/A.TXT", "a");
  // The process id is part of the temporary name, which is how a later installer can tell whose
  // partial file it has found.
  const std::string ended = temporaryName("BIG.DAT", endedProcess(), 5);
  const std::string running = temporaryName("BIG.DAT", 1, 5);  // the first process runs as long as the system
  world.write("c/" + ended, "half");
  world.write("c/" + running, "half");
  // Neither listed in the script nor named like a temporary file, so the sweep has to pass it by.
  world.write("c/BIG.DAT", "the user's own");
  RecordingObserver observer;
  unsigned char done = 0;
  EXPECT_TRUE(CopyProgram("A:\\", "C:\\", observer, done));
  EXPECT_FALSE(world.exists("c/" + ended)) << "a file no longer listed";
  EXPECT_TRUE(world.exists("c/" + running)) << "another installer still copies";
  EXPECT_EQ(world.read("c/BIG.DAT"), "the user's own");
  EXPECT_EQ(world.read("c/A.TXT"), "a");
}

// A reinstall overwrites every listed file, and keeps the user's own data first.
TEST(CopyOneFile, AChangedFileOfTheProgramsOwnIsKeptAsItsBackup) {
  // An empty old or oldBackup means the file is not there beforehand; an empty backupAfter means
  // no backup may exist afterwards.
  struct Case {
    const char* name;
    const char* file;
    std::optional<std::string> old, oldBackup;
    const char* backup;  // the backup's name
    std::optional<std::string> backupAfter;
  } cases[] = {
      {"TheUsersDatabase", "AOLLISTE.TXT", "own", std::nullopt, "AOLLISTE.BAK", "own"},
      {"AnOlderBackupIsReplaced", "AOLLISTE.TXT", "own", "older", "AOLLISTE.BAK", "own"},
      {"TheSameBytesLeaveTheBackup", "AOLLISTE.TXT", "new", "kept by the first", "AOLLISTE.BAK", "kept by the first"},
      {"NoOldFileNoBackup", "AOLLISTE.TXT", std::nullopt, std::nullopt, "AOLLISTE.BAK", std::nullopt},
      {"TheSettings", "nvconfig.ini", "own", std::nullopt, "NVCONFIG.BAK", "own"},
      {"AProgramIsNoneOfTheUsers", "NAVILOT.EXE", "old", std::nullopt, "NAVILOT.BAK", std::nullopt},
  };
  // When the old file already equals the new one, the backup must stay: a second installation
  // would otherwise replace the user's saved data with the program's own file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::InstallWorld world;
    world.write(std::string("a/") + c.file, "new");
    if (c.old) world.write(std::string("c/") + c.file, *c.old);
    if (c.oldBackup) world.write(std::string("c/") + c.backup, *c.oldBackup);
    // The result is the number of bytes copied, 3 for "new", and it is the same whether or not a
    // backup was made.
    EXPECT_EQ(CopyOneFile(std::string("A:\\") + c.file, std::string("C:\\") + c.file), 3);
    EXPECT_EQ(world.read(std::string("c/") + c.file), "new");
    EXPECT_EQ(world.exists(std::string("c/") + c.backup), c.backupAfter.has_value());
    if (c.backupAfter) {
      EXPECT_EQ(world.read(std::string("c/") + c.backup), *c.backupAfter);
    }
    EXPECT_EQ(partialCopies(world, "c"), QStringList{});
  }
}

TEST(CopyOneFile, WithoutItsBackupTheUsersFileStays) {
  test::InstallWorld world;
  world.write("a/AOLLISTE.TXT", "new");
  world.write("c/AOLLISTE.TXT", "own");
  world.write("c/AOLLISTE.BAK", "older");
  ::chmod(world.host("c/AOLLISTE.BAK").c_str(), 0444);  // read-only: it cannot be replaced
  // The backup comes before the replacement, so when it fails the copy gives up with a negative
  // result and both old files keep their contents.
  EXPECT_LT(CopyOneFile("A:\\AOLLISTE.TXT", "C:\\AOLLISTE.TXT"), 0);
  EXPECT_EQ(world.read("c/AOLLISTE.TXT"), "own");
  EXPECT_EQ(world.read("c/AOLLISTE.BAK"), "older");
}

TEST(MakeTheGroupFile, AnEmptyGroupNameIsReplacedAndTheUserTold) {
  test::InstallWorld world;
  world.write("a/INSTALL.CFG", crlf({"[ICON]", "Navilot, NAVILOT.EXE, 0"}));
  std::vector<std::string> commands;
  // The recorder refers to the local vector, so it is taken out again before the test returns.
  dde::setRecorder([&](const std::string& text) { commands.push_back(text); });
  dde::Conversation client{dde::kProgramManagerService};
  RecordingObserver observer;
  std::string group;
  EXPECT_TRUE(MakeTheGroupFile(group, "C:\\NAVILOT", "Navilot", client, observer));
  dde::setRecorder(nullptr);
  EXPECT_EQ(group, "Navilot");
  EXPECT_EQ(observer.events,
            std::vector<std::string>{"ask Leerer Gruppenname  nicht erlaubt,\nes wirdNavilot verwendet"});
  // Stops the test here if the count differs, since the lines below index into the list.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0], "[CreateGroup(\"Navilot\")]\r\n");
  // The file name from the icon line is joined to the target folder and used twice, as the command
  // and as the source of the icon; the line's last character, 0, follows as the icon's index.
  EXPECT_EQ(commands[2], "[AddItem(\"C:\\NAVILOT\\NAVILOT.EXE\",\"Navilot\",\"C:\\NAVILOT\\NAVILOT.EXE\",0,)]\r\n");
}

}  // namespace
}  // namespace navilot::install
