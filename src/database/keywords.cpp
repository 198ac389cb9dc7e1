/*
 * Splits a keywords text at its semicolons and picks one part by length. Both public functions
 * rely on the same choice, so the part one returns is exactly the part the other leaves out.
 */
#include "database/keywords.h"

namespace navilot {
namespace {

// The part of `keywords` that GetMinKennwort chooses, as [begin, length) and its index.
struct Choice {
  std::size_t begin = 0;
  std::size_t length = 0;
  std::size_t index = 0;
};

template <typename F>
void forEachPart(std::string_view k, F&& f) {
  std::size_t start = 0;
  std::size_t index = 0;
  for (;;) {
    std::size_t semi = k.find(';', start);
    std::size_t end = semi == std::string_view::npos ? k.size() : semi;
    f(start, end - start, index++);
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
}

Choice chooseShortest(std::string_view k) {
  Choice c;
  bool haveChoice = false;
  forEachPart(k, [&](std::size_t b, std::size_t len, std::size_t i) {
    // Strictly shorter, so "ABC;DE;FG" moves the choice from part 0 to part 1 and leaves it there.
    if (!haveChoice || c.length == 0 || len < c.length) {
      c = Choice{b, len, i};
      haveChoice = true;
    }
  });
  return c;
}

}  // namespace

std::string GetMinKennwort(std::string_view keywords) {
  Choice c = chooseShortest(keywords);
  return std::string(keywords.substr(c.begin, c.length));
}

std::string GetWeitereKennworte(std::string_view keywords) {
  Choice c = chooseShortest(keywords);
  std::string out;
  bool first = true;
  forEachPart(keywords, [&](std::size_t b, std::size_t len, std::size_t i) {
    // Skipped by index, not by text: a second copy of the chosen keyword stays in the list.
    if (i == c.index) return;
    if (!first) out += "; ";
    out.append(keywords.substr(b, len));
    first = false;
  });
  // Blanks after a semicolon belong to the part, so one can lead the joined text.
  std::size_t lead = out.find_first_not_of(' ');
  return lead == std::string::npos ? std::string() : out.substr(lead);
}

}  // namespace navilot
