#include "platform/lzexpand.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mspack.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos.h"
#include "platform/text_file.h"

namespace navilot::lzexpand {
namespace {

// The first eight bytes of a file packed by the Microsoft compression tool.
constexpr unsigned char kSzddMagic[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};

struct Handle {
  OpenMode mode = OpenMode::Read;
  std::string host;  // the source, or the target the copy goes to
  int fd = -1;
  std::string temp;  // a target's temporary file, until the copy is in place
  bool used = false;
};

std::map<int, Handle>& handles() {
  static std::map<int, Handle> h;
  return h;
}

int& nextHandle() {
  static int n = 1;
  return n;
}

mode_t newFileMode() {
  mode_t m = ::umask(0);
  ::umask(m);
  return 0666 & ~m;
}

std::string baseName(const std::string& host) { return host.substr(host.rfind('/') + 1); }

void dropTemp(Handle& h) {
  if (h.fd >= 0) ::close(h.fd);
  h.fd = -1;
  if (!h.temp.empty()) ::unlink(h.temp.c_str());
  h.temp.clear();
}

int add(Handle h) {
  int id = nextHandle()++;
  handles()[id] = std::move(h);
  return id;
}

int openSource(const std::string& host) {
  int fd = openRegularFile(host);
  if (fd < 0) return kBadInHandle;
  return add(Handle{OpenMode::Read, host, fd, {}, false});
}

int openTarget(const std::string& host) {
  mode_t mode = newFileMode();
  struct stat st {};
  if (::stat(host.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || dos::isWriteProtected(host)) return kBadOutHandle;
    mode = st.st_mode & 07777;
  }
  mode = static_cast<mode_t>(dos::programFileMode(baseName(host), mode));
  if (faults::check(faults::Step::Create)) return kBadOutHandle;
  std::string temp = host.substr(0, host.rfind('/') + 1) + "." + baseName(host) + ".XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return kBadOutHandle;
  if (::fchmod(fd, mode) != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    return kBadOutHandle;
  }
  return add(Handle{OpenMode::Create, host, fd, temp, false});
}

bool isPacked(int fd) {
  unsigned char head[sizeof kSzddMagic];
  return ::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head) &&
         std::memcmp(head, kSzddMagic, sizeof head) == 0;
}

std::int64_t copyPlain(int from, int to) {
  char buf[65536];
  std::int64_t total = 0;
  off_t at = 0;
  for (;;) {
    ssize_t n = ::pread(from, buf, sizeof buf, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return kReadError;
    if (n == 0) return total;
    at += n;
    for (ssize_t done = 0; done < n;) {
      if (faults::check(faults::Step::Write)) return kWriteError;
      ssize_t w = ::write(to, buf + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return kWriteError;
      done += w;
    }
    total += n;
  }
}

int expandError(int mspackError) {
  switch (mspackError) {
    case MSPACK_ERR_WRITE: return kWriteError;
    case MSPACK_ERR_NOMEMORY: return kOutOfMemory;
    default: return kReadError;
  }
}

std::int64_t expand(const std::string& source, const std::string& temp) {
  msszdd_decompressor* d = mspack_create_szdd_decompressor(nullptr);
  if (!d) return kOutOfMemory;
  std::int64_t result;
  msszddd_header* header = d->open(d, source.c_str());
  if (!header) {
    result = expandError(d->last_error(d));
  } else {
    int err = d->extract(d, header, temp.c_str());
    struct stat st {};
    if (err != MSPACK_ERR_OK) {
      result = expandError(err);
    } else if (::stat(temp.c_str(), &st) != 0 || st.st_size != header->length) {
      // A packed file cut short expands without complaint, only shorter.
      result = kReadError;
    } else {
      result = header->length;
    }
    d->close(d, header);
  }
  mspack_destroy_szdd_decompressor(d);
  return result;
}

// Puts a complete copy in place of the target.
std::int64_t finish(Handle& target, std::int64_t written) {
  if (::fsync(target.fd) != 0 && errno != EINVAL && errno != EROFS) return kWriteError;
  int fd = target.fd;
  target.fd = -1;
  if (::close(fd) != 0) return kWriteError;
  if (faults::check(faults::Step::Rename)) return kWriteError;
  if (::rename(target.temp.c_str(), target.host.c_str()) != 0) return kWriteError;
  target.temp.clear();
  return written;
}

}  // namespace

int LZStart() { return 1; }

void LZDone() {
  while (!handles().empty()) LZClose(handles().begin()->first);
}

int LZOpenFile(std::string_view dosPath, OpenMode mode) {
  const int failure = mode == OpenMode::Read ? kBadInHandle : kBadOutHandle;
  auto host = dos::hostPathOf(dosPath);
  if (!host) return failure;
  return mode == OpenMode::Read ? openSource(*host) : openTarget(*host);
}

std::int64_t LZCopy(int source, int target) {
  auto s = handles().find(source);
  if (s == handles().end() || s->second.mode != OpenMode::Read) return kBadInHandle;
  auto t = handles().find(target);
  if (t == handles().end() || t->second.mode != OpenMode::Create || t->second.used) return kBadOutHandle;
  Handle& out = t->second;
  out.used = true;
  std::int64_t written = isPacked(s->second.fd) ? expand(s->second.host, out.temp) : copyPlain(s->second.fd, out.fd);
  if (written >= 0) written = finish(out, written);
  if (written < 0) dropTemp(out);
  return written;
}

void LZClose(int handle) {
  auto it = handles().find(handle);
  if (it == handles().end()) return;
  dropTemp(it->second);
  handles().erase(it);
}

}  // namespace navilot::lzexpand
