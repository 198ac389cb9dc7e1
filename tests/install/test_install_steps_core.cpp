/*
 * Runs the copy step and the program-group step of an installer in a scratch world and checks, in
 * exact order, what each reports to the user. An observer turns every callback into one string, so
 * a whole run is compared as a list of events. The copy cases are rows of a table: script lines,
 * files on the medium and free space go in, and the return value, the done flag and the event list
 * come out. The group test also records the commands sent over the DDE conversation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "install/copy_program.h"
#include "install/group_file.h"
#include "install/install_world.h"
#include "platform/ansi.h"
#include "platform/dde.h"
#include "support/program_files.h"

namespace navilot::install {
namespace {

using navilot::test::crlf;

// Writes down what the steps ask of the windows, in order, and presses each notice's
// first button.
class RecordingObserver : public InstallObserver {
 public:
  bool ask(const Notice& notice) override {
    // The notice holds code page bytes; they become UTF-8 here so that umlauts compare equal to
    // the literals in this file.
    events.push_back("ask " + ansi::toUtf8(notice.text));
    return true;
  }
  void resetProgress() override { events.push_back("reset"); }
  void beginProgress() override { events.push_back("begin"); }
  void copying(const std::string& name) override { events.push_back("copying " + name); }
  void progress(int percent) override { events.push_back("bar " + std::to_string(percent)); }
  void endProgress(bool ranThrough) override { events.push_back(ranThrough ? "end" : "hide"); }

  std::vector<std::string> events;
};

// The runs of blanks belong to the expected text, since events are compared character by
// character.
constexpr const char* kCopied = "ask      Die Programmdateien wurden kopiert     ";
constexpr const char* kCopyFailed = "ask Fehler beim Kopieren einer oder mehrerer Dateien";
// Differs from the 0 and 1 that the cases expect, so a flag left alone can be told from one that
// was set.
constexpr unsigned char kUntouched = 7;

struct CopyCase {
  const char* name;
  std::vector<std::string> script;
  std::vector<std::string> onMedium;
  std::int64_t freeBytes;
  bool result;
  unsigned char done;
  std::vector<std::string> events;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class CopyProgramCase : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyProgramCase, TellsTheWindowsWhatItDoes) {
  const CopyCase& c = GetParam();
  test::InstallWorld world;
  world.write("a/INSTALL.CFG", crlf(c.script));
  for (const std::string& file : c.onMedium) world.write("a/" + file, "x");
  dos::setFreeSpace(c.freeBytes);
  RecordingObserver observer;
  unsigned char done = kUntouched;
  EXPECT_EQ(CopyProgram("A:\\", "C:\\", observer, done), c.result);
  EXPECT_EQ(int{done}, int{c.done});
  EXPECT_EQ(observer.events, c.events);
}

// With a size of 1 each file moves the bar by 50, however many are listed: one file ends at 50,
// two at 100, and a third stays at 100. A missing source still returns true; the failure shows in
// the last notice and in the flag staying at 7. The size is not counted in bytes, as 2 is refused
// with 1024 bytes free.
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

TEST(MakeTheGroupFile, AnEmptyGroupNameIsReplacedAndTheUserTold) {
  test::InstallWorld world;
  world.write("a/INSTALL.CFG", crlf({"[ICON]", "Navilot, NAVILOT.EXE, 0"}));
  std::vector<std::string> commands;
  // The recorder holds a reference to the local vector, so it has to be taken out again before the
  // test returns.
  dde::setRecorder([&](const std::string& text) { commands.push_back(text); });
  dde::Conversation client{dde::kProgramManagerService};
  RecordingObserver observer;
  std::string group;
  EXPECT_TRUE(MakeTheGroupFile(group, "C:\\NAVILOT", "Navilot", client, observer));
  dde::setRecorder(nullptr);
  EXPECT_EQ(group, "Navilot");
  EXPECT_EQ(observer.events,
            std::vector<std::string>{"ask Leerer Gruppenname  nicht erlaubt,\nes wirdNavilot verwendet"});
  // Stops the test on a wrong count, because the lines below index into the vector.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0], "[CreateGroup(\"Navilot\")]\r\n");
  EXPECT_EQ(commands[2], "[AddItem(\"C:\\NAVILOT\\NAVILOT.EXE\",\"Navilot\",\"C:\\NAVILOT\\NAVILOT.EXE\",0,)]\r\n");
}

}  // namespace
}  // namespace navilot::install
