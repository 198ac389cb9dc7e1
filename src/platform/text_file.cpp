#include "platform/text_file.h"

#include <cerrno>
#include <algorithm>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ansi.h"
#include "platform/texts.h"

namespace navilot {

IoError::IoError(int code) : std::runtime_error(ansi::toUtf8(dosErrorText(code))), code_(code) {}

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + ansi::toUtf8(text) + kNotAnIntegerText) {}

int dosCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kDosPathNotFound;
    case EMFILE:
    case ENFILE:
      return kDosTooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kDosAccessDenied;
    case ENOSPC:
    case EDQUOT:
      return kDosDiskFull;
    default:
      return kDosOtherIo;
  }
}

std::string dosErrorText(int code) {
  switch (code) {
    case kDosFileNotFound:
      return ansi::fromUtf8(kFileNotFoundText);
    case kDosPathNotFound:
      return ansi::fromUtf8(kPathNotFoundText);
    case kDosTooManyFiles:
      return ansi::fromUtf8(kTooManyFilesText);
    case kDosAccessDenied:
      return ansi::fromUtf8(kAccessDeniedText);
    case kDosInvalidDrive:
      return ansi::fromUtf8(kInvalidDriveText);
    case kDosReadPastEof:
      return ansi::fromUtf8(kReadPastEofText);
    case kDosDiskFull:
      return ansi::fromUtf8(kDiskFullText);
    case kDosInvalidNumber:
      return ansi::fromUtf8(kInvalidNumberText);
    default:
      return kOtherIoErrorText + std::to_string(code);
  }
}

namespace faults {
namespace {
struct Armed {
  int nth = 0;
  int err = 0;
};
std::map<Step, Armed>& armed() {
  static std::map<Step, Armed> a;
  return a;
}
}  // namespace

void arm(Step step, int nth, int err) { armed()[step] = Armed{nth, err}; }
void reset() { armed().clear(); }
int check(Step step) {
  auto it = armed().find(step);
  if (it == armed().end()) return 0;
  if (--it->second.nth > 0) return 0;
  int err = it->second.err;
  armed().erase(it);
  return err;
}
}  // namespace faults

// ---- LineReader ----

int openRegularFile(const std::string& path) {
  if (int err = faults::check(faults::Step::Open)) {
    errno = err;
    return -1;
  }
  // Without O_NONBLOCK the open of a named pipe waits for a writer, for good.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  return fd;
}

LineReader::LineReader(const std::string& path) {
  fd_ = openRegularFile(path);
  if (fd_ < 0) throw IoError(dosCodeFromErrno(errno));
}

LineReader::~LineReader() {
  if (fd_ >= 0) ::close(fd_);
}

int LineReader::fill() {
  pos_ = 0;
  len_ = 0;
  if (atEnd_) return 0;
  if (int err = faults::check(faults::Step::Read)) throw IoError(dosCodeFromErrno(err));
  buffer_ = buffer_ == blocks_[0] ? blocks_[1] : blocks_[0];
  ssize_t n;
  do {
    n = ::read(fd_, buffer_, kBlock);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw IoError(dosCodeFromErrno(errno));
  if (n == 0) atEnd_ = true;
  len_ = static_cast<std::size_t>(n);
  return static_cast<int>(n);
}

bool LineReader::eof() {
  if (pos_ < len_) return false;
  return fill() == 0;
}

// A CR directly before the line end belongs to the line end; of the rest, 255 bytes are
// kept. (One byte beyond the limit is looked at for that CR: in a line too long to
// keep, the byte dropped there would be cut off anyway.)
std::string_view lineText(std::string_view line) {
  line = line.substr(0, LineReader::kMaxLine + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.substr(0, LineReader::kMaxLine);
}

std::string_view LineReader::readLineView() {
  if (pos_ >= len_ && fill() == 0) return {};
  // Most lines lie wholly in the buffer and are handed out from there.
  if (const void* lf = std::memchr(buffer_ + pos_, '\n', len_ - pos_)) {
    std::size_t start = pos_;
    pos_ = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_) + 1;
    return lineText(std::string_view(buffer_ + start, pos_ - 1 - start));
  }
  spanning_.clear();
  for (;;) {
    std::size_t start = pos_;
    const void* lf = std::memchr(buffer_ + pos_, '\n', len_ - pos_);
    pos_ = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_) : len_;
    std::size_t room = kMaxLine + 1 - std::min(spanning_.size(), kMaxLine + 1);
    spanning_.append(buffer_ + start, std::min(pos_ - start, room));
    if (lf) {
      ++pos_;  // the LF
      break;
    }
    if (fill() == 0) break;
  }
  return lineText(spanning_);
}

std::string readWholeFile(const std::string& path) {
  int fd = openRegularFile(path);
  if (fd < 0) throw IoError(dosCodeFromErrno(errno));
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      throw IoError(dosCodeFromErrno(err));
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

// ---- Writers ----

namespace {

std::string resolveLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    char target[PATH_MAX];
    ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
    if (n < 0) return current;
    target[n] = '\0';
    std::string t(target);
    if (!t.empty() && t[0] == '/') {
      current = t;
    } else {
      auto slash = current.rfind('/');
      current = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + t;
    }
  }
  return current;
}

[[noreturn]] void fail(int err) { throw IoError(dosCodeFromErrno(err)); }

mode_t newFileMode() {
  mode_t m = ::umask(0);
  ::umask(m);
  return 0666 & ~m;
}

std::string directoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

constexpr const char* kTemporaryPrefix = ".nv";

// FNV-1a: short, stable across runs and builds, and good enough to keep the
// temporaries of two names in one directory apart.
std::uint32_t nameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// The temporary files this process has open; one of them is never stale, even when a
// pid was reused and an old one bears the same id.
std::set<std::string>& liveTemporaries() {
  static std::set<std::string> live;
  return live;
}

bool processRuns(long pid) {
  if (pid == static_cast<long>(::getpid())) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The pid and serial of a temporary of `name`, when `entry` is one.
std::optional<std::pair<long, unsigned>> temporaryOf(std::string_view entry, std::string_view name) {
  const std::string head = temporaryName(name, 0, 0).substr(0, std::strlen(kTemporaryPrefix) + 9);
  if (entry.substr(0, head.size()) != head) return std::nullopt;
  long pid = 0;
  unsigned serial = 0;
  const char* p = entry.data() + head.size();
  const char* end = entry.data() + entry.size();
  auto r = std::from_chars(p, end, pid);
  if (r.ec != std::errc() || r.ptr == end || *r.ptr != '.' || pid <= 0) return std::nullopt;
  r = std::from_chars(r.ptr + 1, end, serial);
  if (r.ec != std::errc()) return std::nullopt;
  // The rest must be exactly what this name gives, so no other file's temporary and
  // nothing of the user's can match.
  if (entry != temporaryName(name, pid, serial)) return std::nullopt;
  return std::pair{pid, serial};
}

// Creates a fresh temporary of `target`, never following a link; -1 with errno.
int createTemporary(const std::string& target, std::string& temp) {
  static unsigned serial = 0;
  const std::string dir = directoryOf(target);
  const std::string name = baseNameOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = dir + temporaryName(name, static_cast<long>(::getpid()), serial++);
    int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) {
      if (fd < 0) temp.clear();
      return fd;
    }
  }
  temp.clear();
  errno = EEXIST;
  return -1;
}

// Why an existing file may not be replaced by this user, as an errno; 0 when it may.
int replaceRefusal(const std::string& path, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return EACCES;
  // Read-only means no write bit at all; that holds for root as well.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  // Others may write only what they could write in place.
  if (::geteuid() != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  return 0;
}

// Writes all of `bytes`, each write through the fault seam.
void writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (int err = faults::check(faults::Step::Write)) fail(err);
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno);
    done += static_cast<std::size_t>(n);
  }
}

void syncToDisk(int fd) {
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) fail(errno);
}

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string temporaryName(std::string_view targetName, long pid, unsigned serial) {
  char hash[9];
  std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(nameHash(targetName)));
  std::string out =
      std::string(kTemporaryPrefix) + hash + "." + std::to_string(pid) + "." + std::to_string(serial) + ".";
  std::size_t cut = std::min(targetName.size(), kMaxFileName - std::min(out.size(), kMaxFileName));
  // Not inside a UTF-8 sequence, so the name stays valid text.
  while (cut > 0 && cut < targetName.size() && (static_cast<unsigned char>(targetName[cut]) & 0xC0) == 0x80) --cut;
  return out.append(targetName.substr(0, cut));
}

void removeStaleTemporaries(const std::string& targetPath) {
  const std::string dir = directoryOf(targetPath);
  const std::string name = baseNameOf(targetPath);
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  // A directory that cannot be listed is no reason to refuse the save; creating the
  // temporary file will tell whether it can be written.
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    auto owner = temporaryOf(e->d_name, name);
    if (!owner || processRuns(owner->first) || liveTemporaries().count(dir + e->d_name)) continue;
    // Another process may have removed it first; either way it is gone.
    ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

// ---- ReplacementFile ----

ReplacementFile::ReplacementFile(const std::string& path, Links links)
    : target_(links == Links::Follow ? resolveLinks(path) : path) {
  struct stat st {};
  // A link that is not followed is simply replaced, like a missing file.
  const bool exists = ::lstat(target_.c_str(), &st) == 0 && !S_ISLNK(st.st_mode);
  if (exists) {
    if (int err = replaceRefusal(target_, st)) fail(err);
  }
  mode_ = exists ? st.st_mode & 07777 : newFileMode();
  if (int err = faults::check(faults::Step::Create)) fail(err);
  removeStaleTemporaries(target_);
  fd_ = createTemporary(target_, temp_);
  if (fd_ < 0) fail(errno);
  liveTemporaries().insert(temp_);
  try {
    if (exists) keepOwner(st.st_uid, st.st_gid);
    setMode(mode_);
  } catch (...) {
    discard();
    throw;
  }
}

ReplacementFile::~ReplacementFile() { discard(); }

void ReplacementFile::keepOwner(uid_t uid, gid_t gid) {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) fail(errno);
  if (st.st_uid == uid && st.st_gid == gid) return;
  if (::fchown(fd_, uid, gid) == 0) return;
  if (errno != EPERM) fail(errno);
  // The user may write the file but not give a new one its owner or group: the file
  // is written in place, as it could have been anyway, and so keeps them.
  inPlace_ = true;
}

void ReplacementFile::setMode(unsigned mode) {
  mode_ = mode;
  if (inPlace_) return;
  if (::fchmod(fd_, static_cast<mode_t>(mode)) != 0) fail(errno);
}

void ReplacementFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (temp_.empty()) return;
  ::unlink(temp_.c_str());
  liveTemporaries().erase(temp_);
  temp_.clear();
}

void ReplacementFile::commit() {
  if (int err = faults::check(faults::Step::Flush)) fail(err);
  syncToDisk(fd_);
  if (inPlace_) {
    copyInPlace();
    discard();
    return;
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) fail(errno);
  if (int err = faults::check(faults::Step::Rename)) fail(err);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(errno);
  liveTemporaries().erase(temp_);
  temp_.clear();
}

void ReplacementFile::copyInPlace() {
  if (int err = faults::check(faults::Step::Rename)) fail(err);
  Descriptor out{::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (out.fd < 0) fail(errno);
  struct stat st {};
  if (::fstat(out.fd, &st) != 0 || !S_ISREG(st.st_mode)) fail(EACCES);
  // Only now is the old text given up: the new one is complete on the disk already.
  if (::ftruncate(out.fd, 0) != 0) fail(errno);
  char buf[65536];
  for (off_t at = 0;;) {
    ssize_t n = ::pread(fd_, buf, sizeof buf, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno);
    if (n == 0) break;
    writeAll(out.fd, std::string_view(buf, static_cast<std::size_t>(n)));
    at += n;
  }
  syncToDisk(out.fd);
}

// ---- AtomicFileWriter ----

void AtomicFileWriter::put(std::string_view bytes) {
  writeAll(file_.fd(), bytes);
  written_ += bytes.size();
  if (written_ - handedOn_ < kWritebackStretch) return;
  // The disk starts on what is written while the rest is still being written, so the
  // flush of commit waits for the last stretch only. A head start and nothing more:
  // its failure is no error of the save, the flush still waits for every byte and
  // reports what went wrong.
  ::sync_file_range(file_.fd(), static_cast<off_t>(handedOn_), static_cast<off_t>(written_ - handedOn_),
                    SYNC_FILE_RANGE_WRITE);
  handedOn_ = written_;
}

void AtomicFileWriter::write(std::string_view bytes) {
  // The file goes out in blocks of the buffer's size; a long run of bytes is written
  // from where it stands, block by block, without a copy.
  while (!bytes.empty()) {
    if (buffer_.empty() && bytes.size() >= kBuffer) {
      put(bytes.substr(0, kBuffer));
      bytes.remove_prefix(kBuffer);
      continue;
    }
    const std::size_t take = std::min(kBuffer - buffer_.size(), bytes.size());
    buffer_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (buffer_.size() < kBuffer) return;
    put(buffer_);
    buffer_.clear();
  }
}

void AtomicFileWriter::commit() {
  put(buffer_);
  buffer_.clear();
  file_.commit();
}

// ---- ScratchFileWriter ----

ScratchFileWriter::ScratchFileWriter(const std::string& path) : path_(path) {
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) fail(errno);
  if (int err = faults::check(faults::Step::Create)) fail(err);
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) fail(errno);
}

ScratchFileWriter::~ScratchFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(path_.c_str());
}

void ScratchFileWriter::commit() {
  writeAll(fd_, buffer_);
  buffer_.clear();
  if (int err = faults::check(faults::Step::Flush)) fail(err);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) fail(errno);
  committed_ = true;
}

}  // namespace navilot
