/*
 * Checks the DOS file layer against real host directories: a path with drive letter and
 * backslashes goes in, and the outcome is compared with what lies on disk, where names may be
 * spelled in another case. The fixture maps C: and starts on a medium as A:, both inside a
 * temporary directory. Drives, current directories, free space, the program starter and the sound
 * recorder are shared by the whole process, so each test ends by putting them back. Tests of
 * command line splitting and file modes need no files.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sys/stat.h>

#include "platform/dos.h"

namespace navilot::dos {
namespace {

class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString();
    ::mkdir((root_ + "/a").c_str(), 0755);
    ::mkdir((root_ + "/c").c_str(), 0755);
    ::mkdir((root_ + "/c/WINDOWS").c_str(), 0755);
    // Mappings left from before are dropped first. startOnMedium comes last and makes A: the
    // current drive, on which paths without a drive letter then rest.
    resetDrives();
    mapDrive('C', root_ + "/c");
    startOnMedium(root_ + "/a");
  }
  // The starter and the sound recorder set by a test refer to variables of that test, so they must
  // not stay set after it.
  void TearDown() override {
    resetDrives();
    setFreeSpace(std::nullopt);
    setSoundRecorder(nullptr);
    setProgramStarter(nullptr);
  }
  void writeFile(const std::string& rel, const std::string& bytes = "x") {
    std::ofstream(root_ + "/" + rel, std::ios::binary) << bytes;
  }
  // Looks at the host directly, past the DOS layer, so it also tells which spelling a name has on
  // disk.
  bool hostExists(const std::string& rel) const {
    struct stat st {};
    return ::stat((root_ + "/" + rel).c_str(), &st) == 0;
  }

  QTemporaryDir dir_;
  std::string root_;
};

TEST_F(DosFiles, StartsOnTheMediumRoot) {
  EXPECT_EQ(currentPath(), "A:\\");
  // No such file exists in the test directory: the path is derived from the medium's root alone.
  EXPECT_EQ(ownProgramPath(), "A:\\INSTALL.EXE");
  EXPECT_EQ(windowsDirectory(), "C:\\WINDOWS");
}

TEST_F(DosFiles, AbsolutePathResolvesDotsWithinTheDrive) {
  ASSERT_TRUE(changeDirectory("C:\\WINDOWS"));
  // Relative paths start from the current directory of their drive, here C:\WINDOWS and A:\. Going
  // up stops at the root: ..\..\..\X climbs three levels from C:\WINDOWS and still gives C:\X.
  // Drive letters come back in upper case, slashes count as backslashes, and a bare drive stands
  // for its current directory. The paths need not exist.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"C:\\A\\..\\B", "C:\\B"},
      {"..\\..\\..\\X", "C:\\X"},
      {"SUB\\.\\F.TXT", "C:\\WINDOWS\\SUB\\F.TXT"},
      {"\\DISK1\\SETUP.EXE", "C:\\DISK1\\SETUP.EXE"},
      {"a:x/y", "A:\\x\\y"},
      {"C:", "C:\\WINDOWS"},
      {"A:", "A:\\"},
  };
  for (const auto& c : cases) {
    auto p = absolutePath(c.in);
    ASSERT_TRUE(p) << c.in;
    EXPECT_EQ(p->text(), c.out) << c.in;
  }
  EXPECT_FALSE(absolutePath(""));
  EXPECT_FALSE(absolutePath("Q:\\X")) << "a drive that does not exist";
}

TEST_F(DosFiles, MakeAndChangeDirectory) {
  EXPECT_TRUE(makeDirectory("C:\\NEU"));
  EXPECT_TRUE(hostExists("c/NEU"));
  EXPECT_FALSE(makeDirectory("C:\\NEU")) << "exists already";
  EXPECT_FALSE(makeDirectory("c:\\neu")) << "exists already, whatever the case";
  EXPECT_FALSE(makeDirectory("C:\\NONE\\SUB")) << "parent missing";
  EXPECT_FALSE(makeDirectory("C:\\")) << "the root";

  EXPECT_EQ(currentDrive(), 'A');
  ASSERT_TRUE(changeDirectory("c:\\neu"));
  EXPECT_EQ(currentDrive(), 'C') << "a drive in the path makes it current";
  // The current directory was entered as c:\neu, yet the new one lands in NEU on the host. Only
  // currentPath below keeps the spelling that was typed.
  EXPECT_TRUE(makeDirectory("SUB"));
  EXPECT_TRUE(hostExists("c/NEU/SUB"));
  EXPECT_FALSE(changeDirectory("MISSING"));
  // The failed change left the current directory as it was.
  EXPECT_EQ(currentPath(), "C:\\neu");
  ASSERT_TRUE(changeDirectory("A:"));
  EXPECT_EQ(currentPath(), "A:\\");
  ASSERT_TRUE(changeDirectory("C:"));
  EXPECT_EQ(currentPath(), "C:\\neu") << "each drive keeps its own current directory";
  writeFile("c/FILE.TXT");
  EXPECT_FALSE(changeDirectory("C:\\FILE.TXT")) << "a file is no directory";
  EXPECT_FALSE(changeDirectory("Q:\\"));
}

TEST_F(DosFiles, FreeSpaceByDriveNumber) {
  // Drive numbers count from A: as 1, so 3 is C: and 17 is Q:.
  EXPECT_EQ(diskFree(17), -1) << "Q: does not exist";
  EXPECT_GT(diskFree(3), 0);
  // 5 times 2 to the 32nd is 21474836480. Its lower 32 bits are zero, so a value cut to 32 bits
  // would show up as 0.
  const std::int64_t big = std::int64_t{5} << 32;
  setFreeSpace(big);
  EXPECT_EQ(diskFree(3), big) << "more than 4 GiB is carried whole";
  EXPECT_EQ(diskFree(1), big);
  EXPECT_EQ(diskFree(0), big) << "0 is the current drive";
  // The set value holds for existing drives only.
  EXPECT_EQ(diskFree(17), -1);
}

TEST_F(DosFiles, ReadOnlyMeansNoWriteBitAndIsEnforced) {
  writeFile("c/WINDOWS/OLD.INI");
  ASSERT_TRUE(setFileAttributes("C:\\WINDOWS\\old.ini", kReadOnly));
  EXPECT_TRUE(isWriteProtected(root_ + "/c/WINDOWS/OLD.INI"));
  EXPECT_EQ(fileAttributes("C:\\WINDOWS\\OLD.INI"), kReadOnly);
  // The host lets an owner remove a file without write permission, because that depends on the
  // directory. The refusal therefore has to come from the DOS layer.
  EXPECT_FALSE(deleteFile("C:\\WINDOWS\\OLD.INI")) << "read-only files are not deleted";
  EXPECT_TRUE(hostExists("c/WINDOWS/OLD.INI"));

  ASSERT_TRUE(setFileAttributes("C:\\WINDOWS\\OLD.INI", kArchive));
  EXPECT_FALSE(isWriteProtected(root_ + "/c/WINDOWS/OLD.INI"));
  // Setting the archive attribute gives the write permission back but is not itself stored, so the
  // attributes read as 0.
  EXPECT_EQ(fileAttributes("C:\\WINDOWS\\OLD.INI"), 0);
  EXPECT_TRUE(deleteFile("C:\\WINDOWS\\OLD.INI"));
  EXPECT_FALSE(hostExists("c/WINDOWS/OLD.INI"));
  EXPECT_FALSE(setFileAttributes("C:\\WINDOWS\\OLD.INI", kArchive)) << "gone";
  EXPECT_FALSE(deleteFile("C:\\WINDOWS")) << "a directory is no file";
}

TEST_F(DosFiles, FindFileMatchesExactNamesOnly) {
  writeFile("c/WINDOWS/NAV.INI");
  EXPECT_TRUE(findFile("C:\\WINDOWS\\nav.ini", kAnyFile));
  EXPECT_FALSE(findFile("C:\\WINDOWS\\OTHER.INI", kAnyFile));
  EXPECT_FALSE(findFile("C:\\WINDOWS\\", kAnyFile)) << "an empty name finds nothing";
  // kAnyFile includes directories. With other attributes the same name is passed over.
  EXPECT_TRUE(findFile("C:\\WINDOWS", kAnyFile));
  EXPECT_FALSE(findFile("C:\\WINDOWS", kArchive)) << "directories only when asked for";
}

TEST_F(DosFiles, ProgramNamesGetExecuteBits) {
  // Each read bit gains the matching execute bit: 0640 becomes 0750 and leaves others without
  // access. The ending counts in any case, but "EXE" without a dot is a name and not an ending.
  struct Case {
    const char* name;
    unsigned mode;
    unsigned expected;
  } cases[] = {
      {"NAVILOT.EXE", 0644, 0755},  {"setup.com", 0600, 0700}, {"RUN.Bat", 0640, 0750},
      {"AOLLISTE.TXT", 0644, 0644}, {"EXE", 0644, 0644},
  };
  for (const auto& c : cases) EXPECT_EQ(programFileMode(c.name, c.mode), c.expected) << c.name;
}

TEST(DosCommandLine, AQuotedWordKeepsItsBlanks) {
  // A pair of quotes alone is one empty word, while an empty line has no words. Inside quotes a
  // doubled quote stands for one.
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"  A.EXE  /Q ", {"A.EXE", "/Q"}},
      {"\"C:\\MEINE PROGRAMME\\A.EXE\" x", {"C:\\MEINE PROGRAMME\\A.EXE", "x"}},
      {"\"C:\\SAY \"\"HI\"\"\\A.EXE\"", {"C:\\SAY \"HI\"\\A.EXE"}},
      {"\"\"", {""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(commandLineWords(c.line), c.words) << c.line;
  // commandLineOf must be undone exactly by commandLineWords, also for a path that holds a quote
  // but no blank.
  for (const char* path :
       {"C:\\NAVLOT10\\NAVILOT.EXE", "C:\\MEINE PROGRAMME\\NAVILOT.EXE", "C:\\A\"B\\X.EXE", "C:\\A \"B\" C\\X.EXE"}) {
    EXPECT_EQ(commandLineWords(commandLineOf(path)), std::vector<std::string>{path}) << path;
  }
  EXPECT_EQ(commandLineOf("C:\\NAVLOT10\\NAVILOT.EXE"), "C:\\NAVLOT10\\NAVILOT.EXE") << "quoted only where needed";
}

TEST_F(DosFiles, StartsOnlyExistingProgramsAndRecordsSounds) {
  std::vector<std::string> started;
  // Host path and arguments go into one list, the program first, so a single comparison covers
  // both.
  setProgramStarter([&](const std::string& host, const std::vector<std::string>& args) {
    started.push_back(host);
    for (const auto& a : args) started.push_back(a);
  });
  // Without a drive letter the path lies on A:, where DISK1 does not exist yet. The starter must
  // not be called at all.
  EXPECT_FALSE(startProgram("\\DISK1\\SETUP.EXE"));
  EXPECT_TRUE(started.empty());
  ::mkdir((root_ + "/a/disk1").c_str(), 0755);
  writeFile("a/disk1/Setup.exe");
  EXPECT_TRUE(startProgram("\\DISK1\\SETUP.EXE /Q"));
  // The starter receives the spelling found on disk, not the one in the command line.
  EXPECT_EQ(started, (std::vector<std::string>{root_ + "/a/disk1/Setup.exe", "/Q"}));

  writeFile("a/disk1/Mein Setup.exe");
  started.clear();
  // The quotes around the program keep its blank from ending the first word. The quoted "a b"
  // likewise arrives as one argument.
  EXPECT_TRUE(startProgram(commandLineOf("\\DISK1\\MEIN SETUP.EXE") + " /Q \"a b\""));
  EXPECT_EQ(started, (std::vector<std::string>{root_ + "/a/disk1/Mein Setup.exe", "/Q", "a b"}));

  std::vector<Sound> sounds;
  setSoundRecorder([&](Sound s) { sounds.push_back(s); });
  messageBeep(Sound::Asterisk);
  messageBeep(Sound::Default);
  EXPECT_EQ(sounds, (std::vector<Sound>{Sound::Asterisk, Sound::Default}));
}

}  // namespace
}  // namespace navilot::dos
