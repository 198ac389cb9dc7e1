/*
 * Checks that a UiText, a UTF-8 literal with an optional value for its %1, comes out right in two
 * encodings: as Windows-1252 bytes through ansi::fromUtf8 and as UTF-8 when streamed. Both results
 * are taken from the same object in a table of cases, where literals and values differ in
 * encoding. A second test pins down equality, which depends on the literal and the value together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "platform/ansi.h"
#include "platform/ui_text.h"

namespace navilot {
namespace {

TEST(UiText, PutsItsValueInPlaceOfItsPlaceholderAsWindows1252Bytes) {
  struct Case {
    const char* name;
    UiText text;
    std::string bytes;
    std::string utf8;
  };
  // A value is handed over in Windows-1252, so ü is the single byte 0xFC here, while the literals
  // around it are UTF-8.
  const std::string umlaut = ansi::fromUtf8("Müller");
  const Case cases[] = {
      {"PlainText", UiText("Bitte wählen Sie"), ansi::fromUtf8("Bitte wählen Sie"), "Bitte wählen Sie"},
      {"PlaceholderWithoutValueStays", UiText("Anbieter %1"), "Anbieter %1", "Anbieter %1"},
      {"ValueInTheMiddle", UiText("Kann nicht nach %1 schreiben").with(umlaut),
       "Kann nicht nach " + umlaut + " schreiben", "Kann nicht nach Müller schreiben"},
      {"ValueFirst", UiText("%1 wird gelöscht").with("AUTO"), ansi::fromUtf8("AUTO wird gelöscht"),
       "AUTO wird gelöscht"},
      {"ValueLast", UiText("Ziellaufwerk %1").with("C"), "Ziellaufwerk C", "Ziellaufwerk C"},
      {"ValueIsNotReadForAPlaceholder", UiText("in %1 gelöscht").with("%1"), ansi::fromUtf8("in %1 gelöscht"),
       "in %1 gelöscht"},
      {"EmptyValue", UiText("es wird%1 verwendet").with(""), "es wird verwendet", "es wird verwendet"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ansi::fromUtf8(c.text), c.bytes) << c.name;
    std::ostringstream printed;
    printed << c.text;
    EXPECT_EQ(printed.str(), c.utf8) << c.name;
  }
}

TEST(UiText, IsEqualWithTheSameLiteralAndValue) {
  constexpr UiText kText = "Anbieter %1 wird eingelesen.";
  EXPECT_EQ(kText, UiText("Anbieter %1 wird eingelesen."));
  EXPECT_EQ(kText.with("3"), kText.with("3"));
  EXPECT_NE(kText.with("3"), kText.with("4"));
  // A text whose %1 is still open differs from the same literal with a value.
  EXPECT_NE(kText.with("3"), kText);
  EXPECT_NE(kText, UiText("Anbieter"));
  const std::optional<UiText> refusal = kText;
  EXPECT_EQ(refusal, kText);
}

}  // namespace
}  // namespace navilot
