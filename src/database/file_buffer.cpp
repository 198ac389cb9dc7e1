#include "database/file_buffer.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

#include "platform/text_file.h"

namespace navilot {
namespace {

// A buffer of the large database is filled once and kept. On small pages the kernel
// spends more time faulting in and zeroing its 25,000 fresh pages than copying the
// file into them, so it asks for huge pages, which need a block aligned to their size.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kMappedFrom = kHugePage;

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

void FileBufferRelease::operator()(char* bytes) const {
  if (mapped == 0) {
    delete[] bytes;
  } else {
    ::munmap(bytes, mapped);
  }
}

FileBuffer allocateFileBuffer(std::size_t size) {
  if (faults::check(faults::Step::Memory)) throw std::bad_alloc();
  if (size < kMappedFrom) return FileBuffer(new char[size]);
  const std::size_t length = roundUp(size, kHugePage);
  // Mapped one huge page longer, so that an aligned block fits; the rest goes back.
  const std::size_t slack = kHugePage;
  void* mapping = ::mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  auto* begin = static_cast<char*>(mapping);
  auto* aligned = reinterpret_cast<char*>(roundUp(reinterpret_cast<std::uintptr_t>(begin), kHugePage));
  if (aligned != begin) ::munmap(begin, static_cast<std::size_t>(aligned - begin));
  if (const std::size_t after = slack - static_cast<std::size_t>(aligned - begin); after > 0) {
    ::munmap(aligned + length, after);
  }
  // Only advice: where the kernel offers no huge pages, the block has small ones.
  ::madvise(aligned, length, MADV_HUGEPAGE);
  return FileBuffer(aligned, FileBufferRelease{length});
}

}  // namespace navilot
