#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ansi.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "support/program_files.h"

namespace navilot {
namespace {

std::vector<std::string> readAll(const std::string& path) {
  LineReader in(path);
  std::vector<std::string> lines;
  while (!in.eof()) lines.push_back(in.readLine());
  return lines;
}

struct ReaderCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

class LineReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(LineReaderTest, SplitsAsTheProgramReads) {
  test::ProgramDir dir;
  dir.write("F.TXT", GetParam().bytes);
  EXPECT_EQ(readAll(dir.path() + "F.TXT"), GetParam().lines);
}

// A line of 256 z followed by CR LF gives 255 z: the limit cuts the data, and the CR goes with the
// part that is dropped. With exactly 255 the CR LF is a plain line end and nothing is lost. A CR
// without LF stays in the line as data.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    ::testing::Values(
        ReaderCase{"crlf", "a\r\nb\r\n", {"a", "b"}}, ReaderCase{"lone_lf", "a\nb\n", {"a", "b"}},
        ReaderCase{"no_final_end", "a\r\nb", {"a", "b"}},
        ReaderCase{"empty_lines", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        ReaderCase{"lone_cr_is_data", "a\rb\r\n", {"a\rb"}},
        ReaderCase{"nul_bytes", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
        ReaderCase{"long_line_cut_to_255", std::string(300, 'x') + "\r\nnext\r\n", {std::string(255, 'x'), "next"}},
        ReaderCase{"exactly_255", std::string(255, 'y') + "\r\n", {std::string(255, 'y')}},
        ReaderCase{"line_of_256_with_cr", std::string(256, 'z') + "\r\n", {std::string(255, 'z')}},
        ReaderCase{"empty_file", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, ReadsLinesOfMegabytesAcrossBuffers) {
  test::ProgramDir dir;
  dir.write("F.TXT", std::string(3'000'000, 'q') + "\nend");
  EXPECT_EQ(readAll(dir.path() + "F.TXT"), (std::vector<std::string>{std::string(255, 'q'), "end"}));
}

TEST(LineReader, MissingFileIsDosError2) {
  test::ProgramDir dir;
  try {
    LineReader in(dir.path() + "NONE.TXT");
    FAIL() << "opened a missing file";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), 2);
  }
}

// A file whose bytes do not fit into memory is a read error, for every reader of
// whole files (the settings, the help, the Program Manager's groups).
TEST(Readers, MemoryThatRunsOutIsAReadError) {
  test::ProgramDir dir;
  dir.write("F.INI", "[A]\r\nB=1\r\n");
  for (const auto& read : std::vector<std::function<void()>>{[&] { readWholeFile(dir.path() + "F.INI"); },
                                                             [&] { IniFile ini(dir.path() + "F.INI"); }}) {
    faults::arm(faults::Step::Memory, 1, ENOMEM);
    try {
      read();
      ADD_FAILURE() << "read";
    } catch (const IoError& e) {
      EXPECT_EQ(e.code(), kDosNotEnoughMemory);
    }
    faults::reset();
  }
}

TEST(DosErrors, ErrnoMapsToTheDosCodes) {
  const std::pair<int, int> cases[] = {{ENOENT, 2},   {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {EMFILE, 4},
                                       {EACCES, 5},   {EPERM, 5},    {EROFS, 5},        {EISDIR, 5},
                                       {ENOSPC, 101}, {EDQUOT, 101}, {EIO, 162},        {EBUSY, 162}};
  for (auto [err, code] : cases) EXPECT_EQ(dosCodeFromErrno(err), code) << "errno " << err;
}

TEST(DosErrors, GermanTexts) {
  EXPECT_EQ(ansi::toUtf8(dosErrorText(2)), "Datei nicht gefunden");
  EXPECT_EQ(ansi::toUtf8(dosErrorText(101)), "Kapazität des Datenträgers erschöpft");
  EXPECT_EQ(ansi::toUtf8(dosErrorText(100)), "Lesen nach Dateiende (EOF)");
  EXPECT_EQ(ansi::toUtf8(dosErrorText(162)), "I/O-Fehler 162");
}

class AtomicWriterTest : public ::testing::Test {
 protected:
  void TearDown() override { faults::reset(); }
  test::ProgramDir dir;
  std::string target() const { return dir.path() + "OUT.TXT"; }
  // The writer is local, so on a failure it is destroyed before the caller's catch runs; directory
  // checks made after the catch therefore see its cleanup.
  void writeNew() {
    AtomicFileWriter out(target());
    out.writeLine("new");
    out.commit();
  }
};

TEST_F(AtomicWriterTest, ReplacesTheFileAndKeepsItsPermissions) {
  dir.write("OUT.TXT", "old\r\n");
  ::chmod(target().c_str(), 0640);
  writeNew();
  EXPECT_EQ(dir.read("OUT.TXT"), "new\r\n");
  struct stat st {};
  ::stat(target().c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.files(), std::vector<std::string>{"OUT.TXT"});
}

TEST_F(AtomicWriterTest, WritesThroughASymbolicLink) {
  dir.write("REAL.TXT", "old\r\n");
  ASSERT_EQ(::symlink("REAL.TXT", target().c_str()), 0);
  writeNew();
  EXPECT_EQ(dir.read("REAL.TXT"), "new\r\n");
  struct stat st {};
  ASSERT_EQ(::lstat(target().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Renaming needs write permission on the directory and not on the file, and root passes permission
// checks anyway, so mode 0444 has to be refused by the writer itself.
TEST_F(AtomicWriterTest, WriteProtectedFileIsRefusedEvenForRoot) {
  dir.write("OUT.TXT", "old\r\n");
  ::chmod(target().c_str(), 0444);
  try {
    writeNew();
    FAIL() << "wrote a read-only file";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), 5);
  }
  EXPECT_EQ(dir.read("OUT.TXT"), "old\r\n");
}

// Four steps times three errors give 12 rounds. ADD_FAILURE records a step that did not fail and
// lets the remaining rounds run, where FAIL would return from the test.
TEST_F(AtomicWriterTest, EveryFailingStepLeavesTheOldFileAndNoTemporary) {
  const faults::Step steps[] = {faults::Step::Create, faults::Step::Write, faults::Step::Flush, faults::Step::Rename};
  const std::pair<int, int> errors[] = {{ENOSPC, 101}, {EACCES, 5}, {EIO, 162}};
  for (auto step : steps) {
    for (auto [err, code] : errors) {
      dir.write("OUT.TXT", "old\r\n");
      faults::arm(step, 1, err);
      try {
        writeNew();
        ADD_FAILURE() << "step " << static_cast<int>(step) << " did not fail";
      } catch (const IoError& e) {
        EXPECT_EQ(e.code(), code);
      }
      EXPECT_EQ(dir.read("OUT.TXT"), "old\r\n");
      EXPECT_EQ(dir.files(), std::vector<std::string>{"OUT.TXT"});
      faults::reset();
    }
  }
}

TEST_F(AtomicWriterTest, SecondWriteOfALargeFileCanFail) {
  dir.write("OUT.TXT", "old\r\n");
  faults::arm(faults::Step::Write, 2, ENOSPC);
  EXPECT_THROW(
      {
        AtomicFileWriter out(target());
        for (int i = 0; i < 20000; ++i) out.writeLine("a line of some length to fill the buffer");
        out.commit();
      },
      IoError);
  EXPECT_EQ(dir.read("OUT.TXT"), "old\r\n");
  EXPECT_EQ(dir.files().size(), 1u);
}

// A file of many megabytes goes to the disk while it is still being written; it is
// still whole when it is put in place, and a write that fails late, after the disk
// started on the first stretches, still leaves the old file as it was.
TEST_F(AtomicWriterTest, AFileOfManyMegabytesIsPutInPlaceWholeOrNotAtAll) {
  const std::string block(3'000'000, 'b');
  std::string expected;
  // The expected text restarts empty with each run, because the run that fails leaves it partly
  // filled. One part is 268,890 bytes of lines plus the block of 3,000,000, so a complete file has
  // 9,806,670 bytes.
  auto writeLarge = [&] {
    expected.clear();
    AtomicFileWriter out(target());
    for (int part = 0; part < 3; ++part) {
      for (int i = 0; i < 20000; ++i) {
        const std::string line = "line " + std::to_string(part) + " " + std::to_string(i);
        out.writeLine(line);
        expected += line + "\r\n";
      }
      out.write(block);
      expected += block;
    }
    out.commit();
  };
  dir.write("OUT.TXT", "old\r\n");
  // This count must stay within the number of writes a full file takes, or the fault is not
  // reached and EXPECT_THROW fails. Writes averaging more than 81,722 bytes would make fewer than
  // 120 of them.
  constexpr int kLateWrite = 120;  // past the first 7 MB
  faults::arm(faults::Step::Write, kLateWrite, ENOSPC);
  EXPECT_THROW(writeLarge(), IoError);
  EXPECT_EQ(dir.read("OUT.TXT"), "old\r\n");
  EXPECT_EQ(dir.files(), std::vector<std::string>{"OUT.TXT"});
  faults::reset();
  writeLarge();
  EXPECT_EQ(dir.read("OUT.TXT"), expected);
  EXPECT_EQ(dir.files(), std::vector<std::string>{"OUT.TXT"});
}

TEST(Readers, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  test::ProgramDir dir;
  ASSERT_EQ(::mkdir((dir.path() + "DIR").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo((dir.path() + "PIPE").c_str(), 0644), 0);
  for (const char* name : {"DIR", "PIPE"}) {
    for (const auto& read : std::vector<std::function<void()>>{[&] { LineReader in(dir.path() + name); },
                                                               [&] { readWholeFile(dir.path() + name); }}) {
      try {
        read();
        ADD_FAILURE() << name << " was read";
      } catch (const IoError& e) {
        EXPECT_EQ(e.code(), kDosAccessDenied) << name;
      }
    }
  }
}

// The target's uid and gid of an account that is not root.
constexpr uid_t kNobody = 65534;

// 0 stands for success. The result also serves as an exit status, which keeps just the low 8 bits,
// so codes have to stay below 256.
int writeOnce(const std::string& path) {
  try {
    AtomicFileWriter out(path);
    out.writeLine("new");
    out.commit();
    return 0;
  } catch (const IoError& e) {
    return e.code();
  }
}

// Runs `body` in a child process as the user nobody; its exit status.
int asNobody(const std::function<int()>& body) {
  pid_t pid = ::fork();
  if (pid == 0) {
    // The group goes first: once setuid has given up root, setgid to another group would be
    // refused. 99 is none of the results the caller expects, so a failed switch shows up as a
    // mismatch.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal has no exit status; -1 cannot equal a real one, which lies in 0 to
  // 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Owner {
  uid_t uid;
  gid_t gid;
  unsigned mode;
  bool operator==(const Owner&) const = default;
};
Owner ownerOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return {st.st_uid, st.st_gid, st.st_mode & 07777u};
}

TEST_F(AtomicWriterTest, TheReplacementKeepsOwnerGroupAndMode) {
  dir.write("OUT.TXT", "old\r\n");
  ASSERT_EQ(::chown(target().c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(target().c_str(), 0640), 0);
  writeNew();
  EXPECT_EQ(dir.read("OUT.TXT"), "new\r\n");
  EXPECT_EQ(ownerOf(target()), (Owner{kNobody, kNobody, 0640}));
}

// In a directory anyone may write, a user may replace only the files that user may
// write, and never takes them over.
TEST_F(AtomicWriterTest, AnotherUserWritesOnlyWhatThatUserMayWriteAndTakesNothingOver) {
  // Write access to the directory lets nobody create and rename files here, so a refusal below
  // comes from the mode of OUT.TXT and not from the directory.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  struct Case {
    unsigned mode;
    int result;
    const char* contents;
  };
  // Mode 0644 gives other users read access, and the write is refused; 0666 lets it through. The
  // file must still belong to 0:0 afterwards, although a file that nobody created and renamed into
  // place would carry uid 65534.
  for (const Case& c : {Case{0644, kDosAccessDenied, "old\r\n"}, Case{0666, 0, "new\r\n"}}) {
    SCOPED_TRACE(c.mode);
    dir.write("OUT.TXT", "old\r\n");
    ASSERT_EQ(::chown(target().c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(target().c_str(), c.mode), 0);
    EXPECT_EQ(asNobody([this] { return writeOnce(target()); }), c.result);
    EXPECT_EQ(dir.read("OUT.TXT"), c.contents);
    EXPECT_EQ(ownerOf(target()), (Owner{0, 0, c.mode}));
    EXPECT_EQ(dir.files(), std::vector<std::string>{"OUT.TXT"});
  }
}

// A file that the user may write, in a folder that takes no new file: a save needs a
// new file beside it (rewriting the file in place without a complete copy would lose it
// to a crash), so it is refused, naming the folder, and the file stays as it was.
TEST_F(AtomicWriterTest, AFolderThatTakesNoNewFileIsRefusedAndNamed) {
  dir.write("OUT.TXT", "old\r\n");
  ASSERT_EQ(::chmod(target().c_str(), 0666), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  const std::string folder = dir.path().substr(0, dir.path().size() - 1);
  const int result = asNobody([&] {
    try {
      writeNew();
    } catch (const IoError& e) {
      return e.code() == kDosAccessDenied &&
                     ansi::toUtf8(e.detail()) == "Das Verzeichnis " + folder + " ist schreibgeschützt"
                 ? 0
                 : 1;
    }
    return 2;
  });
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(dir.read("OUT.TXT"), "old\r\n");
  EXPECT_EQ(dir.files(), std::vector<std::string>{"OUT.TXT"});
}

TEST_F(AtomicWriterTest, APipeInPlaceOfTheFileIsRefused) {
  ASSERT_EQ(::mkfifo(target().c_str(), 0644), 0);
  EXPECT_EQ(writeOnce(target()), kDosAccessDenied);
  struct stat st {};
  EXPECT_TRUE(::lstat(target().c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
}

// In a sticky folder that anyone may write, a link is followed only when it belongs to
// the user or to the folder's owner (the kernel's rule for such folders); elsewhere any
// link is followed. A refused write leaves the linked file and the link as they were.
TEST_F(AtomicWriterTest, LinksPlantedByOthersInASharedFolderAreNotFollowed) {
  constexpr uid_t kOther = 1234;
  struct Case {
    const char* name;
    unsigned folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
  };
  const Case cases[] = {
      {"the user's own link in a shared folder", 01777, kNobody, ::geteuid(), true},
      {"the folder owner's link in a shared folder", 01777, kOther, kOther, true},
      {"another user's link in a shared folder", 01777, kNobody, kOther, false},
      {"another user's link in a folder without the sticky bit", 0777, kNobody, kOther, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ProgramDir here;
    here.write("MINE.TXT", "old\r\n");
    const std::string shared = here.path() + "shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    const std::string link = shared + "/goto.ini";
    ASSERT_EQ(::symlink("../MINE.TXT", link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
    ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    EXPECT_EQ(writeOnce(link), c.followed ? 0 : kDosAccessDenied);
    EXPECT_EQ(here.read("MINE.TXT"), c.followed ? "new\r\n" : "old\r\n");
    struct stat st {};
    EXPECT_TRUE(::lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
    EXPECT_EQ(here.files(), std::vector<std::string>{"MINE.TXT"});
  }
}

TEST(TemporaryNames, FitEveryNameAndTellTheirTargetApart) {
  const std::string umlauts = [] {
    std::string s;
    while (s.size() < kMaxFileName - 1) s += "\xC3\xA4";  // UTF-8 ä
    return s + "x";
  }();
  for (const std::string& name :
       {std::string("A"), std::string(200, 'n'), std::string(248, 'n'), std::string(kMaxFileName, 'n'), umlauts}) {
    // The two serials have 10 and 9 digits, so the prefix shifts by one byte, and a cut by plain
    // length would split an ä in one of the two cases.
    for (unsigned serial : {4294967295u, 429496729u}) {  // the cut falls on both parities
      const std::string temp = temporaryName(name, 4194304, serial);
      const std::string head = ".4194304." + std::to_string(serial) + ".";
      ASSERT_NE(temp.find(head), std::string::npos);
      const std::size_t at = temp.find(head) + head.size();
      const std::size_t kept = temp.size() - at;
      EXPECT_LE(temp.size(), kMaxFileName) << name.size();
      EXPECT_EQ(temp.substr(0, 3), ".nv");
      EXPECT_EQ(temp.substr(at), name.substr(0, kept)) << "the name, cut to fit";
      // name[kept] is the first byte dropped. UTF-8 continuation bytes have the top bits 10: 0xA4
      // & 0xC0 is 0x80 and would mean a split ä, while 0xC3 & 0xC0 is 0xC0, the start of a letter.
      EXPECT_TRUE(kept == name.size() || (static_cast<unsigned char>(name[kept]) & 0xC0) != 0x80)
          << "not cut inside a UTF-8 sequence";
    }
  }
  // The two names differ in their last character, which the cut drops, so the difference has to
  // come from the part before the process id.
  EXPECT_NE(temporaryName(std::string(255, 'n') + "1", 1, 0), temporaryName(std::string(255, 'n') + "2", 1, 0));
  EXPECT_NE(temporaryName("goto.ini", 1, 0), temporaryName("GOTO.INI", 1, 0));
}

TEST_F(AtomicWriterTest, ANameOfTheHostsLongestLengthCanBeWritten) {
  const std::string name(kMaxFileName, 'L');
  dir.write(name, "old\r\n");
  EXPECT_EQ(writeOnce(dir.path() + name), 0);
  EXPECT_EQ(dir.read(name), "new\r\n");
  EXPECT_EQ(dir.files(), std::vector<std::string>{name});
}

// A process id that no process has any longer.
long deadPid() {
  // Until waitpid collects the child, it remains as a zombie and its id still counts as existing.
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST_F(AtomicWriterTest, StaleTemporariesOfTheSameFileAreRemovedBeforeItIsWritten) {
  const long dead = deadPid();
  const std::string stale = temporaryName("OUT.TXT", dead, 0);
  // The parent of the test process is alive and is not the writer itself, so its temporary must
  // survive; the same target's temporary with a dead process id must go. A temporary for OTHER.TXT
  // and a file not named by temporaryName stay as well.
  const std::string live = temporaryName("OUT.TXT", ::getppid(), 3);
  const std::string otherFile = temporaryName("OTHER.TXT", dead, 0);
  const std::string foreign = ".OUT.TXT.a1b2c3";
  for (const std::string& name : {stale, live, otherFile, foreign}) dir.write(name, "left over");
  dir.write("OUT.TXT", "old\r\n");
  writeNew();
  std::vector<std::string> expected = {"OUT.TXT", live, otherFile, foreign};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.files(), expected);
}

}  // namespace
}  // namespace navilot

namespace navilot {
namespace {

// ---- saves ended by a signal or a kill ----

int killSignal = SIGKILL;
void killThisProcess() { ::raise(killSignal); }

// A text of 1 MiB: the writer puts it out in 16 writes of 64 KiB into the temporary,
// and copying it in place makes 16 more into the file.
std::string megabyteText() {
  std::string text;
  for (int i = 0; text.size() < (std::size_t{1} << 20); ++i) text += "line " + std::to_string(i) + "\r\n";
  text.resize(std::size_t{1} << 20);
  return text;
}
constexpr int kTemporaryWrites = 16;

// Saves `text` into `path` in a child process (as nobody, where `nobody`) that is
// ended by `sig` at the n-th occurrence of `step`; the signal that ended it, or -1.
int killedSave(const std::string& path, const std::string& text, faults::Step step, int nth, int sig, bool nobody) {
  pid_t pid = ::fork();
  if (pid == 0) {
    if (nobody && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(99);
    killSignal = sig;
    faults::armAction(step, nth, killThisProcess);
    try {
      AtomicFileWriter out(path);
      out.write(text);
      out.commit();
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

struct KillCase {
  const char* name;
  bool inPlace;  // the file belongs to another user, so it is rewritten in place
  faults::Step step;
  int nth;
  int sig;
  bool leftOver;  // the kill leaves a temporary (a signal's handler removes a partial one)
  bool cut;       // the kill leaves the file cut
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

class KilledSaveTest : public AtomicWriterTest, public ::testing::WithParamInterface<KillCase> {};

// Whatever moment of a save a kill or a signal hits, the next start finds the old text
// or the new one: a signal removes the partial temporary at once, and a start removes
// what a kill left, or puts back the complete copy of a file rewritten in place.
TEST_P(KilledSaveTest, TheNextStartHasTheOldTextOrTheNewOne) {
  const KillCase& c = GetParam();
  const std::string old = "old\r\n";
  const std::string text = megabyteText();
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  dir.write("OUT.TXT", old);
  if (c.inPlace) {
    ASSERT_EQ(::chown(target().c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(target().c_str(), 0666), 0);
  }
  ASSERT_EQ(killedSave(target(), text, c.step, c.nth, c.sig, c.inPlace), c.sig);
  EXPECT_EQ(dir.files().size() > 1, c.leftOver);
  const std::string afterKill = dir.read("OUT.TXT");
  EXPECT_EQ(afterKill != old && afterKill != text, c.cut) << afterKill.size() << " bytes";
  // The next start, as the same user.
  const int restored = asNobody([this] { return static_cast<int>(tidyTemporaries(dir.path()).size()); });
  EXPECT_EQ(restored, c.cut ? 1 : 0);
  const std::string afterStart = dir.read("OUT.TXT");
  EXPECT_TRUE(afterStart == old || afterStart == text) << afterStart.size() << " bytes";
  if (c.cut) {
    EXPECT_EQ(afterStart, text);
  }
  EXPECT_EQ(dir.files(), std::vector<std::string>{"OUT.TXT"});
  if (c.inPlace) {
    EXPECT_EQ(ownerOf(target()), (Owner{0, 0, 0666}));
  }
}

constexpr auto kWrite = faults::Step::Write;
constexpr auto kFlush = faults::Step::Flush;
constexpr int kAfterCut = kTemporaryWrites + 1;
constexpr int kMiddle = kTemporaryWrites + kTemporaryWrites / 2;

INSTANTIATE_TEST_SUITE_P(
    Cases, KilledSaveTest,
    ::testing::Values(KillCase{"sigterm_while_writing", false, kWrite, 5, SIGTERM, false, false},
                      KillCase{"sighup_while_writing", false, kWrite, 5, SIGHUP, false, false},
                      KillCase{"sigint_while_writing", false, kWrite, 5, SIGINT, false, false},
                      KillCase{"sigterm_before_the_rename", false, faults::Step::Rename, 1, SIGTERM, false, false},
                      KillCase{"sigkill_while_writing", false, kWrite, 5, SIGKILL, true, false},
                      KillCase{"in_place_sigterm_while_writing", true, kWrite, 5, SIGTERM, false, false},
                      KillCase{"in_place_sigkill_while_writing", true, kWrite, 5, SIGKILL, true, false},
                      KillCase{"in_place_sigkill_after_the_cut", true, kWrite, kAfterCut, SIGKILL, true, true},
                      KillCase{"in_place_sigkill_in_the_middle", true, kWrite, kMiddle, SIGKILL, true, true},
                      KillCase{"in_place_sigterm_in_the_middle", true, kWrite, kMiddle, SIGTERM, true, true},
                      KillCase{"in_place_sigkill_at_the_final_flush", true, kFlush, 2, SIGKILL, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy in place that fails after the cut (a full disk) keeps the complete copy for
// the next start; the next save that succeeds no longer needs it.
TEST_F(AtomicWriterTest, AFailedCopyInPlaceKeepsTheCompleteCopyUntilASaveSucceeds) {
  const std::string text = megabyteText();
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  dir.write("OUT.TXT", "old\r\n");
  ASSERT_EQ(::chmod(target().c_str(), 0666), 0);
  const int failed = asNobody([&] {
    faults::arm(faults::Step::Write, kMiddle, ENOSPC);
    try {
      AtomicFileWriter out(target());
      out.write(text);
      out.commit();
    } catch (const IoError& e) {
      return e.code();
    }
    return 0;
  });
  EXPECT_EQ(failed, kDosDiskFull);
  ASSERT_EQ(dir.files().size(), 2u);
  EXPECT_EQ(dir.files()[0].substr(0, 7), ".nvkeep");
  EXPECT_EQ(dir.read(dir.files()[0]), text);
  EXPECT_EQ(asNobody([this] { return writeOnce(target()); }), 0);
  EXPECT_EQ(dir.read("OUT.TXT"), "new\r\n");
  EXPECT_EQ(dir.files(), std::vector<std::string>{"OUT.TXT"});
}

// A complete copy of another user's (planted in a shared folder) is never written into
// the user's file, and one whose file is gone stays, since it is the only text left.
TEST_F(AtomicWriterTest, OnlyTheUsersOwnCompleteCopiesArePutBack) {
  const long dead = deadPid();
  const std::string planted = temporaryName("OUT.TXT", dead, 0, TemporaryKind::Complete);
  const std::string orphan = temporaryName("GONE.TXT", dead, 0, TemporaryKind::Complete);
  dir.write("OUT.TXT", "mine\r\n");
  dir.write(planted, "planted\r\n");
  dir.write(orphan, "only copy\r\n");
  ASSERT_EQ(::chown((dir.path() + planted).c_str(), kNobody, kNobody), 0);
  EXPECT_TRUE(tidyTemporaries(dir.path()).empty());
  EXPECT_FALSE(restoreInterruptedSave(target()));
  EXPECT_EQ(dir.read("OUT.TXT"), "mine\r\n");
  EXPECT_EQ(dir.read(orphan), "only copy\r\n");
  EXPECT_TRUE(dir.exists(planted));
}

}  // namespace
}  // namespace navilot
