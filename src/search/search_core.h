#pragma once

// The search's matching rules and the texts it shows, free of widgets.

#include <string>
#include <string_view>

#include "database/provider_table.h"

namespace navilot {

enum Criterion : int {
  kCritAtoZ = 0,
  kCritName = 1,
  kCritKennwort = 2,
  kCritBranche = 3,
  kCritRegion = 4,
  kCritInfos = 5,
  kCritNeu = 6,
  kCritFavoriten = 7,
};
inline constexpr int kCriterionCount = 8;
// "A - Z", "Name", ... in criterion order (Windows-1252).
const std::string& criterionName(int position);

// "A.." to "Z.." and "Sonstige".
inline constexpr int kLetterSelections = 27;
inline constexpr int kOtherLetters = 26;
std::string letterSelection(int position);

// One search as the walk applies it to each row.
struct SearchQuery {
  int criterion = -1;         // -1: typed text that is no criterion
  int selection = -1;         // selected position of the search selection, -1 for none
  std::string selectionText;  // its text (the profile name of "Priv. Favoriten")
  std::string searchText;     // the search string
};

// The query with its texts folded once, so the walk folds only the row's fields.
class PreparedQuery {
 public:
  explicit PreparedQuery(const SearchQuery& query);
  // Whether row `row` is listed: its fields match and it is not an empty row.
  bool matches(ProviderRowView row) const;
  // The field the criterion looks at (besides name and keywords, which every row's
  // test reads).
  int field() const;
  // Whether the criterion is "Name": then a row matches exactly when the table's
  // folded names hold `needle()` in that row, which the walk finds by scanning them.
  bool searchesNames() const { return criterion_ == kCritName; }
  // The field that a row must have filled to match, or -1 when a row may match with it
  // empty: the walk passes over the rows that leave it empty without testing them.
  int filledField() const { return criterion_ == kCritFavoriten ? kProfile : -1; }
  const std::string& needle() const { return needle_; }

 private:
  bool matchesFields(ProviderRowView row) const;

  int criterion_;
  int selection_;
  std::string needle_;  // folded search text, code, or profile name
};

// Whether the folded `needle` occurs in `haystack` folded by UpCaseUmlaut; an empty
// needle occurs nowhere.
bool containsFolded(std::string_view haystack, std::string_view foldedNeedle);

// The result line: the first 46 bytes of the name, blanks to 50, the shortest keyword.
std::string resultLine(ProviderRowView row);

// The three lines of the details pane, each cut to 255.
inline constexpr const char* kDetailKeywordsLabel = "Weitere Kennw.: ";
inline constexpr const char* kDetailRegionLabel = "Land/Region   : ";
inline constexpr const char* kDetailInfoLabel = "Infos         : ";
std::string regionNameOfField(std::string_view regionField);

}  // namespace navilot
