// The copy through the expansion layer takes any source. A packed source is expanded
// exactly as the SZDD format says (checked against a small decoder of its own here), a
// plain one is copied unchanged, and a copy that fails leaves the old target as it was
// and no temporary file.

#include <cstring>

#include "fuzz_support.h"
#include "platform/dos.h"
#include "platform/lzexpand.h"

using namespace navilot;
using namespace navilot::lzexpand;

namespace {

constexpr unsigned char kMagic[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr std::size_t kHeaderSize = 14;
const std::string kOld = "old target\r\n";

// LZSS as the compression tool writes it: a flag byte for every eight items, a set bit
// a literal byte, a clear one a pair of 12-bit window position and 4-bit length minus
// three; the 4 KiB window starts filled with blanks, writing at 4096 - 16.
std::string expandReference(const uint8_t* in, size_t size) {
  unsigned char window[4096];
  std::memset(window, ' ', sizeof window);
  unsigned pos = 4096 - 16;
  std::string out;
  size_t i = 0;
  while (i < size) {
    const unsigned flags = in[i++];
    for (unsigned bit = 1; bit & 0xFF; bit <<= 1) {
      if (flags & bit) {
        if (i >= size) return out;
        window[pos] = in[i++];
        out += static_cast<char>(window[pos]);
        pos = (pos + 1) & 4095;
      } else {
        if (i + 1 >= size) return out;
        unsigned match = in[i] | ((in[i + 1] & 0xF0u) << 4);
        unsigned length = (in[i + 1] & 0x0Fu) + 3;
        i += 2;
        while (length--) {
          window[pos] = window[match];
          out += static_cast<char>(window[pos]);
          pos = (pos + 1) & 4095;
          match = (match + 1) & 4095;
        }
      }
    }
  }
  return out;
}

const std::string& drive() {
  static const std::string d = [] {
    const std::string dir = fuzz::scratchDir() + "c";
    ::mkdir(dir.c_str(), 0755);
    dos::mapDrive('C', dir);
    return dir + "/";
  }();
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& dir = drive();
  const std::string source(reinterpret_cast<const char*>(data), size);
  fuzz::writeScratch("c/SOURCE.BI_", data, size);
  fuzz::writeScratch("c/TARGET.BIN", reinterpret_cast<const uint8_t*>(kOld.data()), kOld.size());

  LZStart();
  const int s = LZOpenFile("C:\\SOURCE.BI_", OpenMode::Read);
  const int t = LZOpenFile("C:\\target.bin", OpenMode::Create);
  fuzz::require(s >= 0 && t >= 0);
  const std::int64_t result = LZCopy(s, t);
  LZClose(s);
  LZClose(t);
  LZDone();

  const std::string target = fuzz::readFile(dir + "TARGET.BIN");
  const bool packed = size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0;
  if (!packed) {
    fuzz::require(result == static_cast<std::int64_t>(size) && target == source);
  } else if (size < kHeaderSize || data[8] != 'A') {
    fuzz::require(result < 0 && target == kOld);
  } else {
    // The header's length is what a complete file expands to; a file cut short fails.
    const std::uint32_t length = data[10] | data[11] << 8 | data[12] << 16 | static_cast<std::uint32_t>(data[13]) << 24;
    const std::string expanded = expandReference(data + kHeaderSize, size - kHeaderSize);
    if (expanded.size() == length) {
      fuzz::require(result == static_cast<std::int64_t>(length) && target == expanded);
    } else {
      fuzz::require(result < 0 && target == kOld);
    }
  }
  fuzz::require(fuzz::namesIn(dir) == (std::vector<std::string>{"SOURCE.BI_", "TARGET.BIN"}));
  return 0;
}
