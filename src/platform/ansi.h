#pragma once

// Texts of the program are std::string holding Windows-1252 bytes, so files stay
// byte-exact. These helpers convert at the edges: to QString for widgets, and from
// UTF-8 source literals for the program's own constant texts.

#include <QString>
#include <string>
#include <string_view>

#include "platform/ui_text.h"

namespace navilot::ansi {

// Windows-1252 bytes to Unicode. The five bytes that the code page leaves undefined map
// to the C1 control of the same number, so every byte survives a round trip.
QString toQString(std::string_view bytes);

// Unicode to Windows-1252. A character the code page cannot hold becomes '?'; the edit
// fields use `AnsiValidator`, so that happens only for text that did not come from them.
std::string fromQString(const QString& text);

// UTF-8 (a host file name, say) as Windows-1252 bytes.
std::string fromUtf8(std::string_view utf8);
// One of the program's texts as Windows-1252 bytes, its value put in.
std::string fromUtf8(const UiText& text);
// A literal goes as the text it spells (without this, both of the above would take it).
template <std::size_t N>
std::string fromUtf8(const char (&utf8)[N]) {
  return fromUtf8(std::string_view(utf8, N - 1));
}

// Windows-1252 bytes to UTF-8 (for test diagnostics and the like).
std::string toUtf8(std::string_view bytes);

bool representable(QChar c);

// Whether two host file names (UTF-8) name the same file to the old system: equal once
// the letters of the code page are upper-cased, so Müller is MÜLLER and café is CAFÉ.
bool sameFileName(std::string_view utf8a, std::string_view utf8b);

}  // namespace navilot::ansi
