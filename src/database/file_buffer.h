#pragma once

// The database file's bytes in memory: one block, kept by the table for as long as its
// rows point into it.

#include <cstddef>
#include <memory>

namespace navilot {

// Gives a file buffer back: a large one is a mapping of its own, a small one comes
// from the heap (where the sanitizers watch every byte of it).
struct FileBufferRelease {
  std::size_t mapped = 0;  // the mapping's length; 0 for a buffer from the heap
  void operator()(char* bytes) const;
};
using FileBuffer = std::unique_ptr<char[], FileBufferRelease>;

// Room for `size` bytes, not initialised. Throws std::bad_alloc.
FileBuffer allocateFileBuffer(std::size_t size);

}  // namespace navilot
