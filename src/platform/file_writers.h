#pragma once

// Writing files so that a failed save never destroys the old one: the stamp that tells
// a changed file, the temporary files and their tidying, and the three writers (the
// replacement that keeps owner and mode, the atomic writer of CR LF lines, the scratch
// file).

#include <cstdint>
#include <cstdio>
#include <new>
#include <sys/types.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_error.h"

namespace navilot {

// What tells whether a file changed since it was read or written: the file itself
// (device and inode), its size and the time of its last change. No file at all has
// `exists` false and compares equal to no file.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of the file `path` names, links followed.
FileStamp stampOf(const std::string& path);

// Whether two files hold the same bytes; false when either cannot be read.
bool sameFileBytes(const std::string& a, const std::string& b);

// Temporary files beside a target are named ".nv<hash>.<pid>.<n>.<name>": the hash of
// the target's name ties them to it, the writing process's id tells a stale one from a
// live one, and the name, cut to fit, lets a person see what they were for. Any name
// of up to 255 bytes gets a temporary name of at most 255 bytes. A temporary that is
// complete and must outlive a crash (the copy kept while a file is rewritten in place)
// is renamed to ".nvkeep<hash>.<pid>.<n>.<name>".
inline constexpr std::size_t kMaxFileName = 255;
enum class TemporaryKind { Partial, Complete };
std::string temporaryName(std::string_view targetName, long pid, unsigned serial,
                          TemporaryKind kind = TemporaryKind::Partial);

// Removes the partial temporary files that writers of `targetPath` left behind in its
// directory when their process died (a crash, a kill during a save). Those of a
// process that still runs, and this process's own open ones, stay; so does every
// complete copy, which only `restoreInterruptedSave` or a finished save of the same
// file removes.
void removeStaleTemporaries(const std::string& targetPath);

// After a crash: where a process that no longer runs was rewriting `targetPath` in
// place (links followed as a save follows them), its complete copy of the new text is
// put back into the file, which the crash may have left cut, and then removed. Only
// copies of this user's own are taken. Answers true when the file's text was changed
// by that (a copy equal to the file is removed without a word). A copy that cannot be
// put back (the file is gone or refused) stays where it is. Throws nothing.
bool restoreInterruptedSave(const std::string& targetPath);

// The same for a whole folder, for a program's start: every partial temporary of a
// process that no longer runs is removed from `folder`, and every complete copy there
// is put back into its file. Answers the paths of the files whose text was put back.
std::vector<std::string> tidyTemporaries(const std::string& folder);

// Signals: every temporary this process has open is kept in a fixed table (32 at once;
// more are written but not seen by the handler). The first temporary sets a handler
// for SIGTERM, SIGHUP and SIGINT (those not ignored at that time) that removes the
// partial temporaries of that table, leaves the complete copies for the next start,
// and then ends the process with the disposition the signal had before (by default:
// the process ends by the signal). A program that handles these signals itself sets
// its handler after its first save would replace this one: it then calls
// `removeOwnTemporaries` from its handler, which is async-signal-safe.
void removeOwnTemporaries();

// The new contents of a file, written into a temporary file beside it and then put in
// its place whole. The user's own data files are written through a symbolic link to
// the file it points to; other files (the installer's copies) replace a link that
// stands under their name, and never write where it points. An existing
// target must be a regular file that the effective user may write (root: any file with
// a write bit; a file without one is read-only for everyone, as on the old system),
// else access is denied. The replacement keeps the old file's mode, owner and group;
// where this user may not give it the old owner or group, the complete temporary file
// is copied into the old file in place instead, so that the file never changes hands.
// Until `commit` has succeeded the old file stays as it was; destroyed without commit,
// the temporary file is removed. Throws IoError.
//
// Copying in place is made crash-safe: once the temporary file is complete on the disk
// it is renamed to its complete-copy name before the old file is cut, and removed only
// when the old file holds the whole new text. A crash or a signal in between leaves the
// copy, which `restoreInterruptedSave` or `tidyTemporaries` puts back at the next start;
// a failed copy (a full disk) leaves it as well, and the next successful save of the
// file removes it.
class ReplacementFile {
 public:
  enum class Links { Follow, Replace };
  explicit ReplacementFile(const std::string& path, Links links = Links::Follow);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  int fd() const { return fd_; }
  const std::string& tempPath() const { return temp_; }
  const std::string& targetPath() const { return target_; }
  unsigned mode() const { return mode_; }
  void setMode(unsigned mode);
  // Flushes the temporary file to the disk and puts it in place; answers the stamp of
  // the file as this commit left it.
  FileStamp commit();

 private:
  void keepOwner(uid_t uid, gid_t gid);
  FileStamp copyInPlace();
  void discard();

  std::string target_;
  std::string temp_;
  int fd_ = -1;
  unsigned mode_ = 0;
  unsigned serial_ = 0;
  int slot_ = -1;  // the temporary's place in the signal handler's table, or -1
  bool inPlace_ = false;
  bool keepCopy_ = false;  // the old file was cut: the complete copy must stay
};

// Writes a file anew through a ReplacementFile, buffered, with CR LF line ends.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& path) : file_(path) { buffer_.reserve(kBuffer); }
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void write(std::string_view bytes);
  void writeLine(std::string_view line) {
    write(line);
    write("\r\n");
  }
  FileStamp commit();

  const std::string& targetPath() const { return file_.targetPath(); }

 private:
  static constexpr std::size_t kBuffer = 65536;
  // How much is written before the disk is asked to start on it.
  static constexpr std::uint64_t kWritebackStretch = std::uint64_t{4} << 20;
  void put(std::string_view bytes);

  ReplacementFile file_;
  std::string buffer_;
  std::uint64_t written_ = 0;
  std::uint64_t handedOn_ = 0;
};

// A scratch file of the program's own (the viewer's QXTEMP.TXT): whatever stands under
// its name, a file or a symbolic link, is removed first, and the file is created anew
// and exclusively, so nothing is ever written through a link planted there. A writer
// destroyed without commit removes the file again. Throws IoError.
class ScratchFileWriter {
 public:
  explicit ScratchFileWriter(const std::string& path);
  ~ScratchFileWriter();
  ScratchFileWriter(const ScratchFileWriter&) = delete;
  ScratchFileWriter& operator=(const ScratchFileWriter&) = delete;

  void write(std::string_view bytes) { buffer_.append(bytes); }
  void writeLine(std::string_view line) {
    write(line);
    write("\r\n");
  }
  void commit();

 private:
  std::string path_;
  int fd_ = -1;
  std::string buffer_;
  bool committed_ = false;
};

}  // namespace navilot
