// Directories, attributes, file search and deletion, free space: the DOS file services
// the installer needs, carried out on the host directories the drives map to.

#include <cctype>
#include <cerrno>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/dos.h"

namespace navilot::dos {
namespace {

char upperLetter(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Holds the figure put there by setFreeSpace; while it is empty, diskFree asks the host file
// system instead.
std::optional<std::int64_t>& freeSpaceFigure() {
  static std::optional<std::int64_t> figure;
  return figure;
}

std::optional<struct stat> statOf(const std::string& hostPath) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) return std::nullopt;
  return st;
}

// The mask can only be read by replacing it, so it is set to 0 and put back at once.
mode_t currentUmask() {
  mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

// A file or directory counts as read-only when none of these three bits is set; a single one makes
// it writable.
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

}  // namespace

// Splits the path into components and rebuilds it from a list, so "." and ".." are gone from the
// result. With \NAVILOT as the directory of C:, "C:DATA\..\X.TXT" collects NAVILOT and DATA, drops
// DATA again and yields \NAVILOT\X.TXT. An empty path, a drive that is no letter and a drive
// without a root give nullopt.
std::optional<DosPath> absolutePath(std::string_view dosPath) {
  if (dosPath.empty()) return std::nullopt;
  DosPath out;
  out.drive = currentDrive();
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(dosPath[0]))) return std::nullopt;
    out.drive = upperLetter(dosPath[0]);
    dosPath.remove_prefix(2);
  }
  if (!driveRoot(out.drive)) return std::nullopt;
  std::vector<std::string> parts;
  auto addComponents = [&parts](std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t end = i;
      while (end < text.size() && !isSeparator(text[end])) ++end;
      std::string_view part = text.substr(i, end - i);
      if (part == "..") {
        // At the root there is nothing to drop, so "\..\A" is the same as "\A".
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.emplace_back(part);
      }
      // Steps over the separator; two in a row give an empty part, which is skipped above.
      i = end + 1;
    }
  };
  // A relative path starts from the directory of the drive it names, which need not be the current
  // drive.
  if (dosPath.empty() || !isSeparator(dosPath.front())) addComponents(currentDirectory(out.drive));
  addComponents(dosPath);
  std::string path;
  for (const auto& p : parts) path.append(1, '\\').append(p);
  if (!path.empty()) out.path = std::move(path);
  return out;
}

std::optional<std::string> hostPathOf(std::string_view dosPath) {
  auto abs = absolutePath(dosPath);
  if (!abs) return std::nullopt;
  return toHostPath(abs->text());
}

std::string currentPath() {
  char drive = currentDrive();
  return DosPath{drive, currentDirectory(drive)}.text();
}

// Both setters run only after the host directory is confirmed, so a failure leaves drive and
// directory as they were. A path naming another drive also makes that drive the current one.
bool changeDirectory(std::string_view dosPath) {
  auto abs = absolutePath(dosPath);
  if (!abs) return false;
  auto host = toHostPath(abs->text());
  auto st = host ? statOf(*host) : std::nullopt;
  if (!st || !S_ISDIR(st->st_mode)) return false;
  setCurrentDrive(abs->drive);
  setCurrentDirectory(abs->drive, abs->path);
  return true;
}

bool makeDirectory(std::string_view dosPath) {
  auto abs = absolutePath(dosPath);
  if (!abs || abs->path == "\\") return false;
  auto host = toHostPath(abs->text());
  // mkdir makes the last component only: a missing parent or an existing name gives false. The
  // process's umask narrows the 0777.
  return host && ::mkdir(host->c_str(), 0777) == 0;
}

// Number 0 is the current drive and 1 is A, so 3 gives 'A' + 3 - 1 = 'C'. Every failure is -1,
// which keeps it apart from a full disk's 0.
std::int64_t diskFree(int driveNumber) {
  if (driveNumber < 0 || driveNumber > 26) return -1;
  char letter = driveNumber == 0 ? currentDrive() : static_cast<char>('A' + driveNumber - 1);
  auto root = driveRoot(letter);
  if (!root) return -1;
  // Asked after the drive check, so a drive without a root fails even with a figure set.
  if (freeSpaceFigure()) return *freeSpaceFigure();
  struct statvfs vfs {};
  if (::statvfs(root->c_str(), &vfs) != 0) return -1;
  return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
}

void setFreeSpace(std::optional<std::int64_t> bytes) { freeSpaceFigure() = bytes; }

bool isWriteProtected(const std::string& hostPath) {
  auto st = statOf(hostPath);
  return st && (st->st_mode & kWriteBits) == 0;
}

unsigned programFileMode(std::string_view name, unsigned mode) {
  static constexpr std::string_view kProgramExtensions[] = {".EXE", ".COM", ".BAT"};
  for (std::string_view ext : kProgramExtensions) {
    if (name.size() >= ext.size() &&
        ::strncasecmp(name.data() + name.size() - ext.size(), ext.data(), ext.size()) == 0) {
      // Each read bit moved two places down is the execute bit of the same class: 0644 gives 0444
      // >> 2 = 0111 and so 0755, while 0640 becomes 0750.
      return mode | ((mode & 0444) >> 2);
    }
  }
  return mode;
}

std::optional<int> fileAttributes(std::string_view dosPath) {
  auto host = hostPathOf(dosPath);
  auto st = host ? statOf(*host) : std::nullopt;
  if (!st) return std::nullopt;
  int attributes = 0;
  if ((st->st_mode & kWriteBits) == 0) attributes |= kReadOnly;
  if (S_ISDIR(st->st_mode)) attributes |= kDirectory;
  return attributes;
}

bool setFileAttributes(std::string_view dosPath, int attributes) {
  auto host = hostPathOf(dosPath);
  auto st = host ? statOf(*host) : std::nullopt;
  if (!st) return false;
  // Keeps the permission bits and drops the file type that st_mode also carries.
  mode_t mode = st->st_mode & 07777;
  // A file that still has one write bit keeps its mode when read-only is not asked. With a umask
  // of 022, 0444 gains 0200 and becomes 0644.
  if (attributes & kReadOnly) {
    mode &= ~kWriteBits;
  } else if ((mode & kWriteBits) == 0) {
    // Writable again as a new file would be, at least for its owner.
    mode |= S_IWUSR | (kWriteBits & ~currentUmask());
  }
  return ::chmod(host->c_str(), mode) == 0;
}

bool findFile(std::string_view dosPath, int attributes) {
  // These endings name no file; "C:" would otherwise resolve to the drive's current directory and
  // could be found as one.
  if (dosPath.empty() || isSeparator(dosPath.back()) || dosPath.back() == ':') return false;
  auto host = hostPathOf(dosPath);
  auto st = host ? statOf(*host) : std::nullopt;
  if (!st) return false;
  // A plain file matches whatever attributes are asked, a directory only when kDirectory is among
  // them.
  return !S_ISDIR(st->st_mode) || (attributes & kDirectory);
}

bool deleteFile(std::string_view dosPath) {
  auto host = hostPathOf(dosPath);
  auto st = host ? statOf(*host) : std::nullopt;
  // unlink looks at the permissions of the directory, not of the file, so a read-only file has to
  // be refused here.
  if (!st || S_ISDIR(st->st_mode) || (st->st_mode & kWriteBits) == 0) return false;
  return ::unlink(host->c_str()) == 0;
}

}  // namespace navilot::dos
