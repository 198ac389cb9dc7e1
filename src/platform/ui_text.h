#pragma once

// A text of the program for its user: one of its own UTF-8 literals (umlauts, ß), which
// stand in the `texts.h` of their folder, with at most one value put in where the literal
// says "%1" (a name, a folder, a number), for instance
//   inline constexpr UiText kCannotWrite = "Kann nicht nach %1 schreiben";
//   kCannotWrite.with(ansi::fromUtf8(path))
// The value is Windows-1252 bytes, as every text of the program's data. Core code turns
// a UiText into Windows-1252 bytes with `ansi::fromUtf8`, the windows into a QString
// with `kit::uiText`; the message boxes and the widget kit take it as it is. A rule that
// refuses a step answers `std::optional<UiText>`: the message to show, or nothing when
// the step may go on. An array of them is `const`, not `constexpr`: g++ 12 takes no
// constexpr array of this class under -fsanitize=undefined (a struct holding one is fine).

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace navilot {

class UiText {
 public:
  // Only from a literal, so that nothing typed or read from a file passes for one of the
  // program's texts.
  template <std::size_t N>
  consteval UiText(const char (&utf8)[N]) : utf8_(utf8, N - 1) {}

  // This text with `value` (Windows-1252 bytes) in place of its "%1". The value is not
  // read for a "%1" of its own.
  UiText with(std::string value) const {
    UiText composed = *this;
    composed.value_ = std::move(value);
    return composed;
  }

  // The literal as it stands in the source, "%1" included.
  constexpr std::string_view literal() const { return utf8_; }
  // The text in three parts: the literal up to its "%1", the value, the literal after
  // it. Without a value the whole literal comes before.
  std::string_view before() const { return value_ ? utf8_.substr(0, place()) : utf8_; }
  std::string_view value() const { return value_ ? std::string_view(*value_) : std::string_view(); }
  std::string_view after() const {
    return value_ && place() < utf8_.size() ? utf8_.substr(place() + kPlace.size()) : std::string_view();
  }

  friend bool operator==(const UiText&, const UiText&) = default;

 private:
  static constexpr std::string_view kPlace = "%1";
  std::size_t place() const {
    const std::size_t p = utf8_.find(kPlace);
    return p == std::string_view::npos ? utf8_.size() : p;
  }

  std::string_view utf8_;
  std::optional<std::string> value_;
};

// In UTF-8, for test diagnostics.
std::ostream& operator<<(std::ostream& out, const UiText& text);

}  // namespace navilot
