#include "platform/text_file.h"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ansi.h"

namespace navilot {

IoError::IoError(int code) : std::runtime_error(ansi::toUtf8(dosErrorText(code))), code_(code) {}

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + ansi::toUtf8(text) + "' ist kein gültiger Integerwert") {}

int dosCodeFromErrno(int err) {
  switch (err) {
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return kDosPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return kDosAccessDenied;
    case ENOSPC:
    case EDQUOT: return kDosDiskFull;
    default: return kDosOtherIo;
  }
}

std::string dosErrorText(int code) {
  switch (code) {
    case kDosFileNotFound: return ansi::fromUtf8("Datei nicht gefunden");
    case kDosPathNotFound: return ansi::fromUtf8("Ungültiger Dateiname");
    case kDosTooManyFiles: return ansi::fromUtf8("Zu viele Dateien geöffnet");
    case kDosAccessDenied: return ansi::fromUtf8("Dateizugriff verweigert");
    case kDosInvalidDrive: return ansi::fromUtf8("Ungültiges Laufwerk");
    case kDosReadPastEof: return ansi::fromUtf8("Lesen nach Dateiende (EOF)");
    case kDosDiskFull: return ansi::fromUtf8("Kapazität des Datenträgers erschöpft");
    case kDosInvalidNumber: return ansi::fromUtf8("Ungültige numerische Eingabe");
    default: return "I/O-Fehler " + std::to_string(code);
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

namespace {

// A CR directly before the line end belongs to the line end; of the rest, 255 bytes are
// kept. (One byte beyond the limit is looked at for that CR: in a line too long to
// keep, the byte dropped there would be cut off anyway.)
std::string_view trimLine(std::string_view line) {
  line = line.substr(0, LineReader::kMaxLine + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.substr(0, LineReader::kMaxLine);
}

}  // namespace

std::string_view LineReader::readLineView() {
  if (pos_ >= len_ && fill() == 0) return {};
  // Most lines lie wholly in the buffer and are handed out from there.
  if (const void* lf = std::memchr(buffer_ + pos_, '\n', len_ - pos_)) {
    std::size_t start = pos_;
    pos_ = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_) + 1;
    return trimLine(std::string_view(buffer_ + start, pos_ - 1 - start));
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
  return trimLine(spanning_);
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

// ---- AtomicFileWriter ----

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

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path) : target_(resolveLinks(path)) {
  struct stat st {};
  mode_t mode = 0666 & ~[] {
    mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  if (::stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) fail(EISDIR);
    // Read-only means no write bit at all; that holds for root as well.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) fail(EACCES);
    mode = st.st_mode & 07777;
  }
  if (int err = faults::check(faults::Step::Create)) fail(err);
  auto slash = target_.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  temp_ = dir + "." + name + ".XXXXXX";
  fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
  if (fd_ < 0) fail(errno);
  if (::fchmod(fd_, mode) != 0) {
    int err = errno;
    discard();
    fail(err);
  }
  buffer_.reserve(65536);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (!committed_) discard();
}

void AtomicFileWriter::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void AtomicFileWriter::flushBuffer() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    if (int err = faults::check(faults::Step::Write)) fail(err);
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno);
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void AtomicFileWriter::write(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= 65536) flushBuffer();
}

void AtomicFileWriter::commit() {
  if (!buffer_.empty()) flushBuffer();
  if (int err = faults::check(faults::Step::Flush)) fail(err);
  if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) fail(errno);
  if (::close(fd_) != 0) {
    fd_ = -1;
    fail(errno);
  }
  fd_ = -1;
  if (int err = faults::check(faults::Step::Rename)) fail(err);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(errno);
  temp_.clear();
  committed_ = true;
}

}  // namespace navilot
