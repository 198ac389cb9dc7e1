#include "platform/text_file.h"

#include <cerrno>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ansi.h"
#include "platform/texts.h"

namespace navilot {

IoError::IoError(int code, std::string detail)
    : std::runtime_error(ansi::toUtf8(dosErrorText(code) + (detail.empty() ? "" : ". " + detail))),
      code_(code),
      detail_(std::move(detail)) {}

ConversionError::ConversionError(const std::string& text) : ConversionError(kNotAnIntegerText.with(text)) {}

ConversionError::ConversionError(const UiText& message)
    : std::runtime_error(ansi::toUtf8(ansi::fromUtf8(message))), message_(ansi::fromUtf8(message)) {}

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
      return ansi::fromUtf8(kOtherIoErrorText.with(std::to_string(code)));
  }
}

namespace faults {
namespace {
struct Armed {
  int nth = 0;
  int err = 0;
  void (*action)() = nullptr;
};
std::map<Step, Armed>& armed() {
  static std::map<Step, Armed> a;
  return a;
}
}  // namespace

void arm(Step step, int nth, int err) { armed()[step] = Armed{nth, err}; }
void armAction(Step step, int nth, void (*action)()) { armed()[step] = Armed{nth, 0, action}; }
void reset() { armed().clear(); }
int check(Step step) {
  auto it = armed().find(step);
  if (it == armed().end()) return 0;
  if (--it->second.nth > 0) return 0;
  const Armed hit = it->second;
  armed().erase(it);
  if (hit.action) hit.action();
  return hit.err;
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
  const int fd = openRegularFile(path);
  if (fd < 0) throw IoError(dosCodeFromErrno(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } const closer{fd};
  return withinMemory([fd] {
    std::string out;
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw IoError(dosCodeFromErrno(errno));
      if (n == 0) break;
      if (faults::check(faults::Step::Memory)) throw std::bad_alloc();
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  });
}

// ---- Writers ----

namespace {
FileStamp stampOf(const struct stat& st) {
  return FileStamp{true,
                   static_cast<std::uint64_t>(st.st_dev),
                   static_cast<std::uint64_t>(st.st_ino),
                   static_cast<std::int64_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec),
                   static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}
}  // namespace

FileStamp stampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileStamp{};
  return stampOf(st);
}

namespace {

[[noreturn]] void fail(int err) { throw IoError(dosCodeFromErrno(err)); }

std::string directoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The kernel's rule for links in a sticky folder that anyone may write (/tmp, a shared
// folder): a link there is followed only when it belongs to the user or to the folder's
// owner, so a link that another user planted never leads a write into the user's own
// files. The program follows links itself, so it keeps the rule itself.
bool mayFollow(const std::string& link) {
  struct stat st {};
  if (::lstat(link.c_str(), &st) != 0) return true;  // gone: nothing is followed
  if (st.st_uid == ::geteuid()) return true;
  const std::string dir = directoryOf(link);
  struct stat folder {};
  if (::stat(dir.empty() ? "." : dir.c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || st.st_uid == folder.st_uid;
}

std::string resolveLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    char target[PATH_MAX];
    ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
    if (n < 0) return current;
    if (!mayFollow(current)) fail(EACCES);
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

mode_t newFileMode() {
  mode_t m = ::umask(0);
  ::umask(m);
  return 0666 & ~m;
}

std::string baseNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

constexpr const char* kTemporaryPrefix = ".nv";
constexpr const char* kCompletePrefix = ".nvkeep";
constexpr std::size_t kHashDigits = 8;

const char* prefixOf(TemporaryKind kind) {
  return kind == TemporaryKind::Complete ? kCompletePrefix : kTemporaryPrefix;
}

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

// What a directory entry's name says when it is a temporary's name: its kind, the
// writer's pid and serial, and the target's name as far as it was kept.
struct TemporaryEntry {
  TemporaryKind kind;
  long pid;
  unsigned serial;
  std::string_view kept;
};

std::optional<TemporaryEntry> parseTemporary(std::string_view entry) {
  for (TemporaryKind kind : {TemporaryKind::Complete, TemporaryKind::Partial}) {
    const std::string_view prefix = prefixOf(kind);
    if (entry.substr(0, prefix.size()) != prefix || entry.size() < prefix.size() + kHashDigits + 1) continue;
    const std::string_view hash = entry.substr(prefix.size(), kHashDigits);
    if (hash.find_first_not_of("0123456789abcdef") != std::string_view::npos) continue;
    const char* p = entry.data() + prefix.size() + kHashDigits;
    const char* end = entry.data() + entry.size();
    if (*p != '.') continue;
    long pid = 0;
    unsigned serial = 0;
    auto r = std::from_chars(p + 1, end, pid);
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != '.' || pid <= 0) continue;
    r = std::from_chars(r.ptr + 1, end, serial);
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != '.') continue;
    return TemporaryEntry{kind, pid, serial, std::string_view(r.ptr + 1, static_cast<std::size_t>(end - r.ptr - 1))};
  }
  return std::nullopt;
}

// Whether `entry` is a temporary of `name`: exactly the name this name gives, so no
// other file's temporary and nothing of the user's can match.
bool isTemporaryOf(std::string_view entry, const TemporaryEntry& t, std::string_view name) {
  return entry == temporaryName(name, t.pid, t.serial, t.kind);
}

// A temporary that its writer will not finish: the writer no longer runs, or it is
// this process and the file is none of its open ones.
bool abandoned(const std::string& path, const TemporaryEntry& t) {
  return !processRuns(t.pid) && liveTemporaries().count(path) == 0;
}

std::vector<std::string> entriesOf(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return names;
  while (const dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
  ::closedir(d);
  return names;
}

// ---- the signal handler's table of this process's temporaries ----

enum SlotState : int { kFree = 0, kClaimed, kRemoveOnSignal, kKeepOnSignal };
struct Slot {
  std::atomic<int> state;
  char path[PATH_MAX];
};
constexpr int kSlots = 32;
Slot registered[kSlots];
constexpr int kCleanedSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction earlierActions[std::size(kCleanedSignals)];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

extern "C" void removeTemporariesAndEnd(int sig) {
  const int savedErrno = errno;
  removeOwnTemporaries();
  for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
    if (kCleanedSignals[i] == sig) ::sigaction(sig, &earlierActions[i], nullptr);
  }
  // Blocked while this handler runs, the signal comes again, to its earlier disposition,
  // as soon as the handler returns.
  ::raise(sig);
  errno = savedErrno;
}

void setSignalHandlers() {
  for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
    struct sigaction earlier {};
    if (::sigaction(kCleanedSignals[i], nullptr, &earlier) != 0) continue;
    // A signal the program's starter chose to ignore (nohup) stays ignored.
    if (!(earlier.sa_flags & SA_SIGINFO) && earlier.sa_handler == SIG_IGN) continue;
    earlierActions[i] = earlier;
    struct sigaction mine {};
    mine.sa_handler = removeTemporariesAndEnd;
    ::sigemptyset(&mine.sa_mask);
    for (int other : kCleanedSignals) ::sigaddset(&mine.sa_mask, other);
    mine.sa_flags = SA_RESTART;
    ::sigaction(kCleanedSignals[i], &mine, nullptr);
  }
}

// Enters `path` into the table; the slot, or -1 when the table is full.
int registerTemporary(const std::string& path) {
  static std::once_flag handlers;
  std::call_once(handlers, setSignalHandlers);
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kSlots; ++i) {
    int expected = kFree;
    if (!registered[i].state.compare_exchange_strong(expected, kClaimed)) continue;
    std::memcpy(registered[i].path, path.c_str(), path.size() + 1);
    registered[i].state.store(kRemoveOnSignal);
    return i;
  }
  return -1;
}

void setSlot(int slot, SlotState state) {
  if (slot >= 0) registered[slot].state.store(state);
}

// Creates a fresh temporary of `target`, never following a link; -1 with errno.
int createTemporary(const std::string& target, std::string& temp, unsigned& serialUsed) {
  static unsigned serial = 0;
  const std::string dir = directoryOf(target);
  const std::string name = baseNameOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    serialUsed = serial++;
    temp = dir + temporaryName(name, static_cast<long>(::getpid()), serialUsed);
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

void syncDirectoryOf(const std::string& path) {
  const std::string dir = directoryOf(path);
  const Descriptor d{::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd < 0) fail(errno);
  syncToDisk(d.fd);
}

// Writes all of `from` into `to` from its first byte, after cutting `to` to nothing,
// and flushes it to the disk.
void copyWhole(int from, int to) {
  if (::ftruncate(to, 0) != 0) fail(errno);
  std::vector<char> buf(65536);
  for (off_t at = 0;;) {
    ssize_t n = ::pread(from, buf.data(), buf.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno);
    if (n == 0) break;
    writeAll(to, std::string_view(buf.data(), static_cast<std::size_t>(n)));
    at += n;
  }
  if (int err = faults::check(faults::Step::Flush)) fail(err);
  syncToDisk(to);
}

// Reads up to `size` bytes at `at`; the number read, or -1.
ssize_t readAt(int fd, char* buf, std::size_t size, off_t at) {
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::pread(fd, buf + got, size - got, at + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

bool sameBytes(int a, int b) {
  struct stat sa {
  }, sb{};
  if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0 || sa.st_size != sb.st_size) return false;
  std::vector<char> ba(65536), bb(65536);
  for (off_t at = 0; at < sa.st_size;) {
    const ssize_t n = readAt(a, ba.data(), ba.size(), at);
    if (n <= 0 || readAt(b, bb.data(), bb.size(), at) != n || std::memcmp(ba.data(), bb.data(), n) != 0) return false;
    at += n;
  }
  return true;
}

enum class PutBack { Changed, Same, Failed };

// Puts the complete copy `copyPath` back into `targetPath`, in place, and removes the
// copy once the file holds it whole. Only a copy of this user's own is taken: one
// planted by another user in a shared folder is never written into the user's file.
PutBack putBack(const std::string& copyPath, const std::string& targetPath) {
  const Descriptor in{::open(copyPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  struct stat st {};
  if (in.fd < 0 || ::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    return PutBack::Failed;
  }
  const Descriptor out{::open(targetPath.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (out.fd < 0 || ::fstat(out.fd, &st) != 0 || !S_ISREG(st.st_mode)) return PutBack::Failed;
  PutBack result = PutBack::Same;
  try {
    if (!sameBytes(in.fd, out.fd)) {
      copyWhole(in.fd, out.fd);
      result = PutBack::Changed;
    }
  } catch (const IoError&) {
    return PutBack::Failed;
  }
  ::unlink(copyPath.c_str());
  return result;
}

// The abandoned temporaries of `kind` of the file `name` among a directory's entries.
std::vector<std::string> abandonedOf(const std::string& dir, const std::string& name,
                                     const std::vector<std::string>& entries, TemporaryKind kind) {
  std::vector<std::string> out;
  for (const std::string& e : entries) {
    const auto t = parseTemporary(e);
    if (t && t->kind == kind && isTemporaryOf(e, *t, name) && abandoned(dir + e, *t)) out.push_back(e);
  }
  return out;
}

void removeAbandoned(const std::string& targetPath, TemporaryKind kind) {
  const std::string dir = directoryOf(targetPath);
  // A directory that cannot be listed is no reason to refuse the save; creating the
  // temporary file will tell whether it can be written.
  for (const std::string& e : abandonedOf(dir, baseNameOf(targetPath), entriesOf(dir), kind)) {
    // Another process may have removed it first; either way it is gone.
    ::unlink((dir + e).c_str());
  }
}

// Puts back the newest abandoned complete copy of `dir` + `name`; the older ones go
// once it is back. True when the file's text changed.
bool restoreIn(const std::string& dir, const std::string& name, const std::vector<std::string>& entries) {
  std::vector<std::string> copies = abandonedOf(dir, name, entries, TemporaryKind::Complete);
  if (copies.empty()) return false;
  auto modified = [&](const std::string& e) {
    struct stat st {};
    ::lstat((dir + e).c_str(), &st);
    return std::pair{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  };
  std::sort(copies.begin(), copies.end(), [&](const auto& a, const auto& b) { return modified(a) > modified(b); });
  const PutBack result = putBack(dir + copies.front(), dir + name);
  if (result == PutBack::Failed) return false;
  for (std::size_t i = 1; i < copies.size(); ++i) ::unlink((dir + copies[i]).c_str());
  return result == PutBack::Changed;
}

}  // namespace

bool sameFileBytes(const std::string& a, const std::string& b) {
  const Descriptor fa{openRegularFile(a)}, fb{openRegularFile(b)};
  return fa.fd >= 0 && fb.fd >= 0 && sameBytes(fa.fd, fb.fd);
}

std::string temporaryName(std::string_view targetName, long pid, unsigned serial, TemporaryKind kind) {
  char hash[kHashDigits + 1];
  std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(nameHash(targetName)));
  std::string out = std::string(prefixOf(kind)) + hash + "." + std::to_string(pid) + "." + std::to_string(serial) + ".";
  std::size_t cut = std::min(targetName.size(), kMaxFileName - std::min(out.size(), kMaxFileName));
  // Not inside a UTF-8 sequence, so the name stays valid text.
  while (cut > 0 && cut < targetName.size() && (static_cast<unsigned char>(targetName[cut]) & 0xC0) == 0x80) --cut;
  return out.append(targetName.substr(0, cut));
}

void removeStaleTemporaries(const std::string& targetPath) { removeAbandoned(targetPath, TemporaryKind::Partial); }

bool restoreInterruptedSave(const std::string& targetPath) {
  try {
    const std::string target = resolveLinks(targetPath);
    const std::string dir = directoryOf(target);
    return restoreIn(dir, baseNameOf(target), entriesOf(dir));
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<std::string> tidyTemporaries(const std::string& folder) {
  std::vector<std::string> restored;
  try {
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const std::vector<std::string> entries = entriesOf(dir);
    std::set<std::string> withCopies;
    for (const std::string& e : entries) {
      const auto t = parseTemporary(e);
      if (!t || !abandoned(dir + e, *t)) continue;
      // The target's name, where the temporary kept it whole or a file of the folder
      // is the one it was cut from.
      std::string name(t->kept);
      if (!isTemporaryOf(e, *t, name)) {
        auto of = std::find_if(entries.begin(), entries.end(), [&](const std::string& n) {
          return n.size() > t->kept.size() && n.compare(0, t->kept.size(), t->kept) == 0 && isTemporaryOf(e, *t, n);
        });
        if (of == entries.end()) continue;
        name = *of;
      }
      if (t->kind == TemporaryKind::Partial) {
        ::unlink((dir + e).c_str());
      } else {
        withCopies.insert(name);
      }
    }
    for (const std::string& name : withCopies) {
      if (restoreIn(dir, name, entries)) restored.push_back(dir + name);
    }
  } catch (const std::exception&) {
    // What could not be tidied stays for the next start.
  }
  return restored;
}

void removeOwnTemporaries() {
  for (Slot& slot : registered) {
    if (slot.state.load() == kRemoveOnSignal) ::unlink(slot.path);
  }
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
  fd_ = createTemporary(target_, temp_, serial_);
  if (fd_ < 0) {
    const int err = errno;
    // The file may be writable, but the folder takes no new file beside it, and a save
    // needs one: a file rewritten in place without its complete copy beside it would
    // be lost to a crash in the middle.
    if (err == EACCES || err == EPERM || err == EROFS) {
      std::string folder = directoryOf(target_);
      if (folder.size() > 1) folder.pop_back();
      throw IoError(dosCodeFromErrno(err), ansi::fromUtf8(kFolderWriteProtected.with(ansi::fromUtf8(folder))));
    }
    fail(err);
  }
  slot_ = registerTemporary(temp_);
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
  // A complete copy of a file that was cut stays for the next start to put back.
  if (!keepCopy_) ::unlink(temp_.c_str());
  setSlot(slot_, kFree);
  slot_ = -1;
  liveTemporaries().erase(temp_);
  temp_.clear();
}

FileStamp ReplacementFile::commit() {
  if (int err = faults::check(faults::Step::Flush)) fail(err);
  syncToDisk(fd_);
  FileStamp stamp;
  if (inPlace_) {
    stamp = copyInPlace();
    discard();
  } else {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) fail(errno);
    stamp = stampOf(st);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
    if (int err = faults::check(faults::Step::Rename)) fail(err);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(errno);
    setSlot(slot_, kFree);
    slot_ = -1;
    liveTemporaries().erase(temp_);
    temp_.clear();
  }
  // The file is whole with the newest text: complete copies of saves that did not end
  // are needed no more.
  removeAbandoned(target_, TemporaryKind::Complete);
  return stamp;
}

FileStamp ReplacementFile::copyInPlace() {
  if (int err = faults::check(faults::Step::Rename)) fail(err);
  const Descriptor out{::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (out.fd < 0) fail(errno);
  struct stat st {};
  if (::fstat(out.fd, &st) != 0 || !S_ISREG(st.st_mode)) fail(EACCES);
  // Before the old text is given up, the new one, complete on the disk, takes a name
  // that no cleanup of partial temporaries removes and that a signal leaves as well.
  const std::string copy =
      directoryOf(target_) + temporaryName(baseNameOf(target_), ::getpid(), serial_, TemporaryKind::Complete);
  setSlot(slot_, kKeepOnSignal);
  if (::rename(temp_.c_str(), copy.c_str()) != 0) {
    const int err = errno;
    setSlot(slot_, kRemoveOnSignal);
    fail(err);
  }
  liveTemporaries().erase(temp_);
  temp_ = copy;
  liveTemporaries().insert(temp_);
  syncDirectoryOf(copy);
  // From the cut on, the copy is the only whole text until the file holds it again.
  keepCopy_ = true;
  copyWhole(fd_, out.fd);
  keepCopy_ = false;
  if (::fstat(out.fd, &st) != 0) fail(errno);
  return stampOf(st);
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

FileStamp AtomicFileWriter::commit() {
  put(buffer_);
  buffer_.clear();
  return file_.commit();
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
