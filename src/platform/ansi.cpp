/*
 * Converts text between Unicode, as UTF-8 or QString, and the one-byte code page in which the
 * program keeps it. Both directions rest on one table: toUnicode indexes it and toByte searches
 * it, so a character that toByte accepts comes back unchanged. For a character without a byte,
 * toByte gives -1, which its callers turn into '?', a false or a plain comparison.
 */
#include "platform/ansi.h"

#include <array>
#include <ostream>

#include "platform/code_page.h"

namespace navilot::ansi {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the undefined ones keep their number.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t toUnicode(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) return kHigh[b - 0x80];
  return b;
}

// Returns -1 for a character the code page does not hold.
int toByte(char32_t u) {
  // U+0080 to U+009F must go through the table: U+0081 is found there, but U+0080 is not, since
  // byte 0x80 stands for U+20AC.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == u) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace

QString toQString(std::string_view bytes) {
  QString out(static_cast<qsizetype>(bytes.size()), QChar());
  QChar* d = out.data();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    d[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
  }
  return out;
}

std::string fromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    // This goes by UTF-16 units, so a character beyond U+FFFF, a surrogate pair, gives two '?',
    // where fromUtf8 gives one.
    int b = toByte(c.unicode());
    out.push_back(static_cast<char>(b < 0 ? '?' : b));
  }
  return out;
}

std::string fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The mask strips the length bits of the lead byte. For C3 BC, len is 2, 0xC3 & 0x1F gives 3,
    // and (3 << 6) | 0x3C gives 0xFC, the byte of ü.
    char32_t u = len == 1 ? lead : lead & (0x7F >> len);
    // Keeps the reads below inside the text when it ends within a sequence.
    if (i + len > utf8.size()) len = utf8.size() - i;
    for (std::size_t k = 1; k < len; ++k) u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    int b = toByte(u);
    out.push_back(static_cast<char>(b < 0 ? '?' : b));
    i += len;
  }
  return out;
}

std::string fromUtf8(const UiText& text) {
  // The value already holds code page bytes; decoding it as UTF-8 would garble its umlauts.
  return fromUtf8(text.before()) + std::string(text.value()) + fromUtf8(text.after());
}

std::string toUtf8(std::string_view bytes) { return toQString(bytes).toStdString(); }

bool representable(QChar c) { return toByte(c.unicode()) >= 0; }

bool sameFileName(std::string_view utf8a, std::string_view utf8b) {
  if (utf8a == utf8b) return true;
  const QString a = QString::fromUtf8(utf8a.data(), static_cast<qsizetype>(utf8a.size()));
  const QString b = QString::fromUtf8(utf8b.data(), static_cast<qsizetype>(utf8b.size()));
  // Folding turns one unit into one unit, so names of different length cannot match.
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const int x = toByte(a[i].unicode());
    const int y = toByte(b[i].unicode());
    if (x < 0 || y < 0) {
      // A character the code page cannot hold has no case to the old system.
      if (a[i] != b[i]) return false;
    } else if (upperInCodePage(static_cast<unsigned char>(x)) != upperInCodePage(static_cast<unsigned char>(y))) {
      return false;
    }
  }
  return true;
}

}  // namespace navilot::ansi

namespace navilot {

std::ostream& operator<<(std::ostream& out, const UiText& text) {
  return out << text.before() << ansi::toUtf8(text.value()) << text.after();
}

}  // namespace navilot
