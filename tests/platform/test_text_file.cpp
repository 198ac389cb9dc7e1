/*
 * Checks line reading, the translation of errno into DOS codes and the replacing of files, using
 * real files in a test::ProgramDir. The reader cases go through readAll, which drains a
 * LineReader, and compare its lines with the bytes written before. The writer tests share a
 * fixture whose writeNew runs one full open, write and commit, and faults::arm makes a chosen step
 * of that run fail with a chosen errno. An armed fault outlives the call that armed it, so it is
 * reset before the next round or test. Failures arrive as IoError carrying a DOS code.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ansi.h"
#include "platform/text_file.h"
#include "support/scripted_ui.h"

namespace navilot {
namespace {

// Asks eof() before each read, so an empty file gives an empty vector and not one empty line. A
// missing file throws IoError out of the constructor.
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

// The strings with NUL bytes state their length, because construction from a plain literal would
// stop at the first NUL: a, NUL, b, CR, LF are 5 bytes, and the line is the first 3. Of 300 x the
// reader returns 255 and skips the other 45, so the next result is "next" and not a leftover
// piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    ::testing::Values(
        ReaderCase{"crlf", "a\r\nb\r\n", {"a", "b"}}, ReaderCase{"lone_lf", "a\nb\n", {"a", "b"}},
        ReaderCase{"no_final_end", "a\r\nb", {"a", "b"}}, ReaderCase{"empty_lines", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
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

TEST(DosErrors, ErrnoMapsToTheDosCodes) {
  const std::pair<int, int> cases[] = {{ENOENT, 2},  {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EMFILE, 4},   {EACCES, 5},
                                       {EPERM, 5},   {EROFS, 5},   {EISDIR, 5},       {ENOSPC, 101}, {EDQUOT, 101},
                                       {EIO, 162},   {EBUSY, 162}};
  for (auto [err, code] : cases) EXPECT_EQ(dosCodeFromErrno(err), code) << "errno " << err;
}

TEST(DosErrors, GermanTexts) {
  EXPECT_EQ(ansi::toUtf8(dosErrorText(2)), "Datei nicht gefunden");
  EXPECT_EQ(ansi::toUtf8(dosErrorText(101)), "Kapazität des Datenträgers erschöpft");
  EXPECT_EQ(ansi::toUtf8(dosErrorText(100)), "Lesen nach Dateiende (EOF)");
  EXPECT_EQ(ansi::toUtf8(dosErrorText(162)), "I/O-Fehler 162");
}

// TearDown disarms the faults even when a test leaves early; SecondWriteOfALargeFileCanFail relies
// on it, as it has no reset of its own.
class AtomicWriterTest : public ::testing::Test {
 protected:
  void TearDown() override { faults::reset(); }
  test::ProgramDir dir;
  std::string target() const { return dir.path() + "OUT.TXT"; }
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

// The link is relative, so it resolves within the directory that holds it. lstat looks at the link
// itself: a rename onto the link's own path would have left a regular file there.
TEST_F(AtomicWriterTest, WritesThroughASymbolicLink) {
  dir.write("REAL.TXT", "old\r\n");
  ASSERT_EQ(::symlink("REAL.TXT", target().c_str()), 0);
  writeNew();
  EXPECT_EQ(dir.read("REAL.TXT"), "new\r\n");
  struct stat st {};
  ASSERT_EQ(::lstat(target().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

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

// 20000 lines of 40 characters plus CR LF are 840,000 bytes, enough to need a second write. The
// block covers the commit too, since buffered bytes may still go out there.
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

// Opening a named pipe for reading normally blocks until a writer appears, so a reader that simply
// opened it would hang this test rather than fail it.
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

}  // namespace
}  // namespace navilot
