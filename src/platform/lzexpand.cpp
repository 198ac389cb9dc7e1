/*
 * Copies files through integer handles that live in one process-wide map until they are closed.
 * LZOpenFile turns a DOS path into a host path and stores either an open source descriptor or a
 * ReplacementFile, whose temporary file collects the new content. LZCopy looks at the source's
 * first bytes, expands or copies into that temporary file, asks the caller's callback and only
 * then commits it. A failure at any stage comes back as a negative code, and LZClose or LZDone
 * frees what a handle still holds.
 */
#include "platform/lzexpand.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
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

// A Read handle has an open fd and no target; a Create handle has a target and keeps fd at -1.
struct Handle {
  OpenMode mode = OpenMode::Read;
  std::string host;  // the source
  int fd = -1;
  std::unique_ptr<ReplacementFile> target;  // the copy, until it is in place
  // Set as a copy starts, not when it succeeds, so a failed copy uses up the handle too.
  bool used = false;
};

std::map<int, Handle>& handles() {
  static std::map<int, Handle> h;
  return h;
}

// Numbers start at 1 and are not reused after a close, so a stale handle is not found instead of
// reaching a newer file.
int& nextHandle() {
  static int n = 1;
  return n;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name.
std::string baseName(const std::string& host) { return host.substr(host.rfind('/') + 1); }

// May run twice on one handle, as after a failed LZCopy followed by LZClose: fd and target are
// emptied the first time.
void release(Handle& h) {
  if (h.fd >= 0) ::close(h.fd);
  h.fd = -1;
  h.target.reset();
}

int add(Handle h) {
  int id = nextHandle()++;
  handles()[id] = std::move(h);
  return id;
}

int openSource(const std::string& host) {
  int fd = openRegularFile(host);
  if (fd < 0) return kBadInHandle;
  return add(Handle{OpenMode::Read, host, fd, nullptr, false});
}

// An IoError from creating the temporary file or from setting its mode ends as the same code.
int openTarget(const std::string& host) {
  try {
    auto target = std::make_unique<ReplacementFile>(host, ReplacementFile::Links::Replace);
    target->setMode(dos::programFileMode(baseName(host), target->mode()));
    return add(Handle{OpenMode::Create, host, -1, std::move(target), false});
  } catch (const IoError&) {
    return kBadOutHandle;
  }
}

// A file of fewer than eight bytes gives a short read and so counts as plain.
bool isPacked(int fd) {
  unsigned char head[sizeof kSzddMagic];
  return ::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head) &&
         std::memcmp(head, kSzddMagic, sizeof head) == 0;
}

// Reads at its own offset with pread, so the descriptor's position plays no part and one source
// can be copied again. A source of 100000 bytes is read as 65536, then 34464, then 0, which ends
// the loop.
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
    // write may take only part of the block; the loop goes on from the first byte not yet written.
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
    case MSPACK_ERR_WRITE:
      return kWriteError;
    case MSPACK_ERR_NOMEMORY:
      return kOutOfMemory;
    default:
      return kReadError;
  }
}

// The library opens both files itself by path, so the descriptors of the two handles are not used
// here. The header must be closed before the decompressor that made it is destroyed.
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
std::int64_t finish(ReplacementFile& target, std::int64_t written) {
  try {
    target.commit();
    return written;
  } catch (const IoError&) {
    return kWriteError;
  }
}

}  // namespace

int LZStart() { return 1; }

// LZClose erases the entry, so the first one is fetched afresh each time instead of stepping an
// iterator.
void LZDone() {
  while (!handles().empty()) LZClose(handles().begin()->first);
}

int LZOpenFile(std::string_view dosPath, OpenMode mode) {
  const int failure = mode == OpenMode::Read ? kBadInHandle : kBadOutHandle;
  auto host = dos::hostPathOf(dosPath);
  if (!host) return failure;
  return mode == OpenMode::Read ? openSource(*host) : openTarget(*host);
}

std::int64_t LZCopy(int source, int target, const std::function<bool(const std::string&)>& beforePlacing) {
  auto s = handles().find(source);
  if (s == handles().end() || s->second.mode != OpenMode::Read) return kBadInHandle;
  auto t = handles().find(target);
  if (t == handles().end() || t->second.mode != OpenMode::Create || t->second.used) return kBadOutHandle;
  Handle& out = t->second;
  out.used = true;
  ReplacementFile& file = *out.target;
  // From here on a negative count is an error code and 0 is a success: an empty source is copied
  // and put in place like any other.
  std::int64_t written =
      isPacked(s->second.fd) ? expand(s->second.host, file.tempPath()) : copyPlain(s->second.fd, file.fd());
  if (written >= 0 && beforePlacing && !beforePlacing(file.tempPath())) written = kWriteError;
  if (written >= 0) written = finish(file, written);
  // Drops the target at once but leaves the entry in the map until LZClose; the used flag keeps a
  // later LZCopy from reaching the emptied pointer.
  if (written < 0) release(out);
  return written;
}

void LZClose(int handle) {
  auto it = handles().find(handle);
  if (it == handles().end()) return;
  release(it->second);
  handles().erase(it);
}

}  // namespace navilot::lzexpand
