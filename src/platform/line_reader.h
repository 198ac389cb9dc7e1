#pragma once

// Reading text files as the program reads them: only regular files, line by line (at
// most 255 bytes a line, the rest skipped; CR LF and a lone LF end a line).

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

// Opens a file for reading without waiting on it: only a regular file is read, so a
// named pipe or a device in place of a file cannot hang the program; anything else is
// refused as access denied. Returns the descriptor, or -1 with errno set.
int openRegularFile(const std::string& path);

// The text of one line as read: `raw` is the line's bytes before its LF; a CR that ends
// it belongs to the line end, and of the rest the first 255 bytes are kept.
std::string_view lineText(std::string_view raw);

// Reads a file line by line. Opening throws IoError when the file cannot be opened.
class LineReader {
 public:
  static constexpr std::size_t kMaxLine = 255;

  explicit LineReader(const std::string& path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // True when no byte is left to read.
  bool eof();
  // The next line without its end, cut to 255 bytes; an empty text at the end of the
  // file. Throws IoError on a read error.
  std::string readLine() { return std::string(readLineView()); }
  // The same line without a copy; it stays valid until the next call of readLine or
  // readLineView (eof keeps it).
  std::string_view readLineView();

 private:
  static constexpr std::size_t kBlock = 65536;
  int fill();  // reads the next block; returns the number of bytes read

  int fd_ = -1;
  // Blocks are read into the two halves in turn, so a line handed out from one half
  // outlives the refill that eof may do.
  char blocks_[2][kBlock];
  char* buffer_ = blocks_[0];
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool atEnd_ = false;
  std::string spanning_;  // a line that crosses the end of the buffer
};

// Reads the whole file and splits it into lines by the reader's rules.
std::string readWholeFile(const std::string& path);

// Runs `read`, which reads a file; when it cannot get the memory the file needs (a
// file larger than memory), that is reported like any read error, as IoError 8 (the
// DOS code for too little memory), and the program goes on.
template <typename Read>
decltype(auto) withinMemory(Read&& read) {
  try {
    return read();
  } catch (const std::bad_alloc&) {
    throw IoError(kDosNotEnoughMemory);
  }
}

}  // namespace navilot
