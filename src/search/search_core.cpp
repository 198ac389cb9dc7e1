/*
 * Turns a search into a test on single table rows and builds the texts shown for a hit. A
 * PreparedQuery folds or looks up its needle once, when it is built; the walk then calls matches()
 * for row after row, which drops empty rows and leaves the rest to matchesFields(). Searches by
 * name skip matches() in the walk and scan the table's folded names with the same needle. Nothing
 * here changes a row, and a query keeps no state between rows.
 */
#include "search/search_core.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "database/keywords.h"
#include "database/membership.h"
#include "database/profile_field.h"
#include "database/vocabularies.h"
#include "platform/code_page.h"

namespace navilot {
namespace {

constexpr std::size_t kNameColumn = 46;
constexpr std::size_t kKeywordColumn = 50;

}  // namespace

const std::string& criterionName(int position) {
  static const std::array<std::string, kCriterionCount> names = {"A - Z",       "Name",  "Kennwort", "Branche",
                                                                 "Land/Region", "Infos", "Neu",      "Priv. Favoriten"};
  // The cast turns a negative position into a huge index, so at() throws for -1 just as it does
  // for 8.
  return names.at(static_cast<std::size_t>(position));
}

std::string letterSelection(int position) {
  if (position == kOtherLetters) return "Sonstige";
  return std::string(1, static_cast<char>('A' + position)) + "..";
}

bool containsFolded(std::string_view hay, std::string_view needle) {
  // The length test also keeps the unsigned subtraction below from wrapping round.
  if (needle.empty() || needle.size() > hay.size()) return false;
  const auto first = static_cast<unsigned char>(needle[0]);
  const std::size_t last = hay.size() - needle.size();
  const auto* h = reinterpret_cast<const unsigned char*>(hay.data());
  const auto* n = reinterpret_cast<const unsigned char*>(needle.data());
  for (std::size_t i = 0; i <= last; ++i) {
    // Only the hay is folded here, byte by byte; a needle that still holds lower-case letters
    // would not be found.
    if (kFold.umlaut[h[i]] != first) continue;
    std::size_t j = 1;
    while (j < needle.size() && kFold.umlaut[h[i + j]] == n[j]) ++j;
    if (j == needle.size()) return true;
  }
  return false;
}

PreparedQuery::PreparedQuery(const SearchQuery& q) : criterion_(q.criterion), selection_(q.selection) {
  switch (criterion_) {
    case kCritName:
    case kCritKennwort:
    case kCritInfos:
      needle_ = UpCaseUmlaut(q.searchText);
      break;
    case kCritBranche:
      // An out-of-range selection leaves the needle empty, and matchesFields() then lists no row
      // for this criterion or for the region.
      if (selection_ >= 0 && selection_ < kCategoryCount) needle_ = categoryCode(selection_);
      break;
    case kCritRegion:
      if (selection_ >= 0 && selection_ < kRegionCount) needle_ = regionCode(selection_);
      break;
    case kCritFavoriten:
      if (selection_ >= 0) needle_ = upCaseAscii(q.selectionText);
      break;
    default:
      break;
  }
}

bool PreparedQuery::matchesFields(ProviderRowView row) const {
  switch (criterion_) {
    case kCritAtoZ: {
      if (selection_ < 0 || selection_ >= kLetterSelections) return false;
      const std::string_view name = row[kName];
      if (selection_ == kOtherLetters) {
        // A row without a name but with keywords is listed here; one lacking both was already
        // dropped by matches().
        if (name.empty()) return true;
        unsigned char c = kFold.umlaut[static_cast<unsigned char>(name[0])];
        return (c < 'A' || c > 'Z') && c != kUpperAe && c != kUpperOe && c != kUpperUe;
      }
      if (name.empty()) return false;
      unsigned char c = kFold.umlaut[static_cast<unsigned char>(name[0])];
      auto letter = static_cast<unsigned char>('A' + selection_);
      // Umlauts are listed under their base letter: selection 14 gives 'O', which also takes names
      // starting with Ö.
      return c == letter || (letter == 'A' && c == kUpperAe) || (letter == 'O' && c == kUpperOe) ||
             (letter == 'U' && c == kUpperUe);
    }
    case kCritName:
      return containsFolded(row[kName], needle_);
    case kCritKennwort: {
      // Keywords, one blank and the categories, cut to 255 like every text. A text that
      // lies within the keywords is found there; the joined text is searched only from
      // where a text would reach beyond them, on a copy of that end of it.
      const std::string_view k = row[kKeywords];
      if (containsFolded(k, needle_)) return true;
      // Must come before the subtraction below: with an empty needle `from` would be one past the
      // end of the keywords and substr would throw.
      if (needle_.empty()) return false;
      // With 10 bytes of keywords and a needle of 4, `from` is 7: the last 3 bytes are kept, so a
      // hit must reach at least the blank.
      const std::size_t from = k.size() >= needle_.size() ? k.size() - needle_.size() + 1 : 0;
      const std::string_view tail = k.substr(from);
      const std::string_view b = row[kCategories];
      char joined[2 * kMaxText + 1];
      std::memcpy(joined, tail.data(), tail.size());
      joined[tail.size()] = ' ';
      std::memcpy(joined + tail.size() + 1, b.data(), b.size());
      // The limit counts from the start of the whole text, so the skipped `from` bytes are taken
      // off it.
      return containsFolded({joined, std::min(tail.size() + 1 + b.size(), kMaxText - from)}, needle_);
    }
    case kCritBranche:
      return !needle_.empty() && hasCategory(row[kCategories], needle_);
    case kCritRegion:
      return !needle_.empty() && row[kRegion].find(needle_) != std::string::npos;
    case kCritInfos:
      return containsFolded(row[kInfo], needle_);
    case kCritNeu:
      // The providers of the latest import: they carry the import's mark.
      return hasNewProviderMark(row[kCategories]);
    case kCritFavoriten: {
      // Most providers are in no profile: their empty field is known from the row.
      const std::string_view profiles = row[kProfile];
      return !profiles.empty() && namesUpperProfile(profiles, needle_);
    }
    default:
      return false;
  }
}

// The walk hands this to prefetchAhead only; which rows match is decided by matchesFields() alone.
int PreparedQuery::field() const {
  switch (criterion_) {
    case kCritKennwort:
      return kKeywords;
    case kCritBranche:
    case kCritNeu:
      return kCategories;
    case kCritRegion:
      return kRegion;
    case kCritInfos:
      return kInfo;
    case kCritFavoriten:
      return kProfile;
    default:
      return kName;
  }
}

bool PreparedQuery::matches(ProviderRowView row) const {
  if (row[kName].empty() && row[kKeywords].empty()) return false;
  return matchesFields(row);
}

std::string resultLine(ProviderRowView row) {
  const std::string_view name = row[kName];
  std::string line(name.substr(0, std::min(name.size(), kNameColumn)));
  // A name of 60 bytes is cut to 46 and gets 4 blanks, one of 5 gets 45, so the keyword starts at
  // the same column in each line.
  line.resize(kKeywordColumn, ' ');
  line += GetMinKennwort(row[kKeywords]);
  return cut255(std::move(line));
}

std::string regionNameOfField(std::string_view field) {
  std::string name;
  if (field.empty()) return name;
  for (int i = 0; i < kRegionCount; ++i) {
    // The loop runs on after a hit, so when several codes contain the field the last one gives the
    // name; with no hit the name stays empty.
    if (regionCode(i).find(field) != std::string::npos) name = regionName(i);
  }
  return name;
}

}  // namespace navilot
