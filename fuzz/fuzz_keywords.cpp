// The result-line, keyword and matching functions take any texts.

#include <algorithm>

#include "database/keywords.h"
#include "database/membership.h"
#include "database/profile_field.h"
#include "fuzz_support.h"
#include "search/search_core.h"

using namespace navilot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 255));
  const std::string min = GetMinKennwort(text);
  // An empty result passes as well, since an empty text is found at 0.
  fuzz::require(text.find(min) != std::string::npos);
  const std::string further = GetWeitereKennworte(text);
  // Allows two extra bytes for each ';': "a;b;c" has 5 bytes and two of them, so the result may
  // have up to 9.
  fuzz::require(further.size() <= text.size() + 2 * static_cast<size_t>(std::count(text.begin(), text.end(), ';')));

  ProviderRow row{};
  const size_t cut = text.size() / 2;
  row[kName] = text.substr(0, cut);
  row[kKeywords] = text.substr(cut);
  row[kCategories] = text;
  row[kProfile] = text;
  const std::string line = resultLine(row);
  fuzz::require(line.size() <= 255 && line.size() >= 50);
  // Starts below the first criterion and ends at the count itself, so numbers out of range are
  // tried too.
  for (int criterion = -1; criterion <= kCriterionCount; ++criterion) {
    // The second value runs from -1 (size 0) to 38 (size 39).
    SearchQuery q{criterion, static_cast<int>(size % 40) - 1, text.substr(0, 8), text.substr(0, 3)};
    (void)PreparedQuery(q).matches(row);
  }
  (void)categoryCodesOf(text);
  (void)isProfileMember(text, text.substr(0, 4));
  return 0;
}
