/*
 * Checks the LZ copy functions on files in a temporary directory mapped as C:. LZOpenFile gives
 * one handle for a source and one for a target, and LZCopy writes the contents, expanding a packed
 * source on the way. Errors come back in the same return value as handles and byte counts. A
 * target on disk changes only when its copy succeeds. The tests need the mscompress tool, and one
 * of them needs the right to change a file's owner.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos.h"
#include "platform/lzexpand.h"
#include "platform/text_file.h"

namespace navilot::lzexpand {
namespace {

class LzExpand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString();
    dos::resetDrives();
    dos::mapDrive('C', root_);
    LZStart();
  }
  // Handles are closed before the drive they lie on is dropped. Resetting the faults keeps one
  // that never struck from failing a later test.
  void TearDown() override {
    LZDone();
    faults::reset();
    dos::resetDrives();
  }
  std::string host(const std::string& name) const { return root_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(host(name), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string read(const std::string& name) const { return readWholeFile(host(name)); }
  // Packs a file with the Microsoft compression tool and keeps it under its own name.
  void pack(const std::string& name) const {
    // A failed assertion here ends only this helper. The calling test runs on with the file as it
    // then is.
    ASSERT_EQ(QProcess::execute("mscompress", {QString::fromStdString(host(name))}), 0);
    // The tool may append an underscore or put it in place of the last character: PACKED.TXT
    // becomes PACKED.TXT_ or PACKED.TX_.
    std::string packed = host(name) + "_";
    if (!QFile::exists(QString::fromStdString(packed))) packed = host(name.substr(0, name.size() - 1) + "_");
    ASSERT_EQ(::rename(packed.c_str(), host(name).c_str()), 0);
    ASSERT_EQ(read(name).substr(0, 4), "SZDD");
  }
  // One copy as the installer makes it; the result of LZCopy.
  std::int64_t copy(const std::string& from, const std::string& to) const {
    // The handles are passed on unchecked: if opening failed, LZCopy receives the error code as a
    // handle and reports the error itself.
    int s = LZOpenFile("C:\\" + from, OpenMode::Read);
    int t = LZOpenFile("C:\\" + to, OpenMode::Create);
    std::int64_t r = LZCopy(s, t);
    LZClose(s);
    LZClose(t);
    return r;
  }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    // Hidden files are included so that a temporary file with a leading dot would be noticed too.
    for (const QString& f : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
      out.push_back(f.toStdString());
    return out;
  }
  // Only the permission bits are returned. For a missing file the structure stays zero and so does
  // the result.
  unsigned mode(const std::string& name) const {
    struct stat st {};
    ::stat(host(name).c_str(), &st);
    return st.st_mode & 0777;
  }

  static std::string sample() {
    std::string s;
    // The three bytes at the end of each line are not valid UTF-8 and the lines end in CR LF, so a
    // copy that treated the contents as text would be noticed.
    for (int i = 0; i < 5000; ++i) s += "Zeile " + std::to_string(i) + " \xE4\xF6\xFC\r\n";
    return s;
  }

  QTemporaryDir dir_;
  std::string root_;
};

TEST_F(LzExpand, CopiesAPlainFileUnchanged) {
  write("SRC.TXT", sample());
  EXPECT_EQ(copy("src.txt", "DST.TXT"), static_cast<std::int64_t>(sample().size()));
  EXPECT_EQ(read("DST.TXT"), sample());
  write("EMPTY", "");
  EXPECT_EQ(copy("EMPTY", "EMPTY2"), 0);
  EXPECT_EQ(read("EMPTY2"), "");
}

TEST_F(LzExpand, ExpandsAPackedFile) {
  write("PACKED.TXT", sample());
  pack("PACKED.TXT");
  ASSERT_NE(read("PACKED.TXT"), sample());
  // The result counts the expanded bytes written, not the packed bytes read.
  EXPECT_EQ(copy("PACKED.TXT", "OUT.TXT"), static_cast<std::int64_t>(sample().size()));
  EXPECT_EQ(read("OUT.TXT"), sample());
}

TEST_F(LzExpand, AFailedCopyLeavesTheTargetAsItWasAndNoFileBehind) {
  write("PACKED.TXT", sample());
  pack("PACKED.TXT");
  // The first 500 bytes keep the packed file's header, so it is still taken as packed and fails
  // only when its data runs out.
  write("CUT.TXT", read("PACKED.TXT").substr(0, 500));
  write("PLAIN.TXT", sample());
  write("OLD.TXT", "old contents");

  EXPECT_EQ(copy("CUT.TXT", "OLD.TXT"), kReadError) << "a packed file cut short";
  EXPECT_EQ(copy("MISSING.TXT", "OLD.TXT"), kBadInHandle);
  faults::arm(faults::Step::Write, 1, ENOSPC);
  EXPECT_EQ(copy("PLAIN.TXT", "OLD.TXT"), kWriteError);
  // A copy that was written in full but cannot take its place under the target's name is reported
  // as a write error as well.
  faults::arm(faults::Step::Rename, 1, EIO);
  EXPECT_EQ(copy("PLAIN.TXT", "OLD.TXT"), kWriteError);
  // One look after four failed copies is enough, since a write by any of them would have replaced
  // the text.
  EXPECT_EQ(read("OLD.TXT"), "old contents");

  EXPECT_EQ(copy("MISSING.TXT", "NEW.TXT"), kBadInHandle);
  EXPECT_EQ(files(), (std::vector<std::string>{"CUT.TXT", "OLD.TXT", "PACKED.TXT", "PLAIN.TXT"}))
      << "neither an empty target nor a temporary file is left";
}

TEST_F(LzExpand, TargetsThatCannotBeWritten) {
  write("SRC.TXT", "new");
  write("RO.TXT", "protected");
  ::chmod(host("RO.TXT").c_str(), 0444);
  // Root may write to the file despite its mode, so opening it would succeed. The missing write
  // permission has to be checked separately.
  EXPECT_EQ(LZOpenFile("C:\\RO.TXT", OpenMode::Create), kBadOutHandle) << "read-only, even for root";
  EXPECT_EQ(read("RO.TXT"), "protected");
  EXPECT_EQ(LZOpenFile("C:\\NODIR\\X.TXT", OpenMode::Create), kBadOutHandle);
  EXPECT_EQ(LZOpenFile("Q:\\X.TXT", OpenMode::Create), kBadOutHandle);
  EXPECT_EQ(LZOpenFile("C:\\", OpenMode::Read), kBadInHandle) << "a directory is no source";

  int s = LZOpenFile("C:\\SRC.TXT", OpenMode::Read);
  int t = LZOpenFile("C:\\OUT.TXT", OpenMode::Create);
  EXPECT_EQ(LZCopy(t, s), kBadInHandle) << "handles the wrong way round";
  // The refused call before this did not use up either handle.
  EXPECT_EQ(LZCopy(s, t), 3);
  EXPECT_EQ(LZCopy(s, t), kBadOutHandle) << "a target takes one copy";
  // The contents are in place once LZCopy returns, before the target is closed.
  EXPECT_EQ(read("OUT.TXT"), "new");
}

TEST_F(LzExpand, ProgramsBecomeExecutableAndExistingTargetsKeepTheirMode) {
  write("SRC", "#!/bin/sh\n");
  ASSERT_EQ(copy("SRC", "NAVILOT.EXE"), 10);
  // The mask can be read only by setting another one, so it is set to 0 here and put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a mask of 022 a new file would get 0644, and the name ending in .EXE raises that to 0755.
  EXPECT_EQ(mode("NAVILOT.EXE"), dos::programFileMode("NAVILOT.EXE", 0666 & ~mask));
  EXPECT_NE(mode("NAVILOT.EXE") & 0100, 0u);
  write("KEEP.TXT", "x");
  ::chmod(host("KEEP.TXT").c_str(), 0600);
  ASSERT_EQ(copy("SRC", "KEEP.TXT"), 10);
  EXPECT_EQ(mode("KEEP.TXT"), 0600u);
  EXPECT_EQ(mode("SRC") & 0111, 0u);
}

TEST_F(LzExpand, DoneClosesWhatIsStillOpen) {
  write("SRC.TXT", "x");
  LZOpenFile("C:\\SRC.TXT", OpenMode::Read);
  LZOpenFile("C:\\HALF.TXT", OpenMode::Create);
  // The target was opened but never copied to, so no HALF.TXT may appear. TearDown calls LZDone
  // once more, which must do no harm.
  LZDone();
  EXPECT_EQ(files(), std::vector<std::string>{"SRC.TXT"});
}

TEST_F(LzExpand, ANamedPipeIsNoSource) {
  ASSERT_EQ(::mkfifo(host("PIPE").c_str(), 0644), 0);
  // Opening a pipe for reading would wait for a writer that never comes, so it has to be refused
  // without waiting.
  EXPECT_EQ(LZOpenFile("C:\\PIPE", OpenMode::Read), kBadInHandle);
}

TEST_F(LzExpand, ATargetNameOfTheHostsLongestLengthIsCopied) {
  // At this length nothing can be added to the target's name to form a temporary one beside it.
  const std::string name(kMaxFileName, 'L');
  write("SRC.TXT", sample());
  EXPECT_EQ(copy("SRC.TXT", name), static_cast<std::int64_t>(sample().size()));
  EXPECT_EQ(read(name), sample());
  EXPECT_EQ(files(), (std::vector<std::string>{name, "SRC.TXT"}));
}

TEST_F(LzExpand, AnExistingTargetKeepsItsOwnerAndALinkIsReplacedNotWrittenThrough) {
  write("SRC.TXT", "new");
  write("OWNED.TXT", "old");
  constexpr uid_t kNobody = 65534;
  // Giving a file to another user needs root rights, without which the test stops here.
  ASSERT_EQ(::chown(host("OWNED.TXT").c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(copy("SRC.TXT", "OWNED.TXT"), 3);
  struct stat st {};
  ASSERT_EQ(::stat(host("OWNED.TXT").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);

  write("ELSEWHERE.TXT", "not ours");
  ASSERT_EQ(::symlink(host("ELSEWHERE.TXT").c_str(), host("LINK.TXT").c_str()), 0);
  ASSERT_EQ(copy("SRC.TXT", "LINK.TXT"), 3);
  EXPECT_EQ(read("ELSEWHERE.TXT"), "not ours");
  // lstat looks at the link itself, where stat would follow it and find a regular file in either
  // case.
  ASSERT_EQ(::lstat(host("LINK.TXT").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(read("LINK.TXT"), "new");
}

}  // namespace
}  // namespace navilot::lzexpand
