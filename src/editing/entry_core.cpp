/*
 * Turns a provider's table row into an editable ProviderEntry and back, and puts the result in its
 * place in the table. entryOfRow splits and matches the coded fields, and composeRow writes them
 * out again in vocabulary and list order. storeEntry composes the row first, then takes out the
 * old one, finds the name's place among the rows that remain and writes there. No state is kept
 * here between calls; the table belongs to the caller.
 */
#include "editing/entry_core.h"

#include <algorithm>

#include "database/membership.h"
#include "database/profile_field.h"
#include "editing/texts.h"
#include "platform/code_page.h"

namespace navilot {

std::vector<std::string> splitKeywords(std::string_view field) {
  std::vector<std::string> out;
  // "A;;B;" gives "A", "" and "B": after the last ";" is removed the view is empty, so the loop
  // ends without adding another part.
  while (!field.empty()) {
    std::size_t semi = field.find(';');
    if (semi == std::string_view::npos) {
      out.emplace_back(field);
      break;
    }
    out.emplace_back(field.substr(0, semi));
    field.remove_prefix(semi + 1);
  }
  return out;
}

std::string joinKeywords(const std::vector<std::string>& keywords) {
  std::string joined;
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    if (i > 0) joined += ';';
    joined += keywords[i];
    if (joined.size() > kMaxText) break;
  }
  joined = cut255(std::move(joined));
  // Done after the cut, because the cut itself can leave a separator as the last character. Only
  // one is removed, so "A", "" and "" join to "A;;" and end as "A;".
  if (!joined.empty() && joined.back() == ';') joined.pop_back();
  return joined;
}

std::size_t sortedPosition(const std::vector<std::string>& list, const std::string& keyword) {
  // upper_bound needs a list already in compareListText order. For "B" in "A", "B", "B", "C" it
  // gives position 3, behind both equals.
  auto at = std::upper_bound(list.begin(), list.end(), keyword,
                             [](const std::string& a, const std::string& b) { return compareListText(a, b) < 0; });
  return static_cast<std::size_t>(at - list.begin());
}

void insertSorted(std::vector<std::string>& list, const std::string& keyword) {
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(sortedPosition(list, keyword)), keyword);
}

CategorySelection categoriesOfField(std::string_view categories) {
  CategorySelection out{};
  for (int i = 0; i < kCategoryCount; ++i) out[static_cast<std::size_t>(i)] = hasCategory(categories, categoryCode(i));
  return out;
}

int selectedCategoryCount(const CategorySelection& selection) {
  return static_cast<int>(std::count(selection.begin(), selection.end(), true));
}

std::string composeCategories(const CategorySelection& selection) {
  std::string out;
  for (int i = 0; i < kCategoryCount; ++i) {
    if (selection[static_cast<std::size_t>(i)]) out += categoryCode(i);
  }
  return out;
}

int regionOfField(std::string_view region) {
  int found = 0;
  for (int i = 0; i < kRegionCount; ++i) {
    // The loop runs on after a match, so a later region overrides an earlier one; without a match
    // the result stays 0.
    if (region.find(regionCode(i)) != std::string_view::npos) found = i;
  }
  return found;
}

ProviderEntry entryOfRow(const ProviderRow& row) {
  ProviderEntry e;
  e.name = row[kName];
  for (const std::string& k : splitKeywords(row[kKeywords])) insertSorted(e.keywords, k);
  e.categories = categoriesOfField(row[kCategories]);
  e.region = regionOfField(row[kRegion]);
  e.info = row[kInfo];
  e.profile = row[kProfile];
  return e;
}

ProviderRow composeRow(const ProviderEntry& entry) {
  ProviderRow row{};
  row[kName] = cut255(entry.name);
  row[kKeywords] = joinKeywords(entry.keywords);
  row[kCategories] = composeCategories(entry.categories);
  // The clamp keeps the lookup inside the vocabulary: -1 becomes 0, and 9 becomes 4.
  row[kRegion] = regionCode(std::clamp(entry.region, 0, kHighestRegion));
  row[kInfo] = entry.info.substr(0, kMaxInfoLength);
  row[kProfile] = cut255(entry.profile);
  return row;
}

std::optional<UiText> entryCheckFailure(const ProviderEntry& entry) {
  if (entry.name.empty()) return kNameMissing;
  if (entry.name.size() > kMaxNameLength) return kNameTooLong;
  if (entry.keywords.empty()) return kKeywordMissing;
  if (selectedCategoryCount(entry.categories) > kMaxCategories) return kTooManyCategories;
  return std::nullopt;
}

int rowOfResultLine(const ProviderTable& table, int line) { return table.rowOfResultPosition(line); }

int makeRoomForEntry(ProviderTable& table, int oldRow, std::string_view name) {
  const bool hasOld = oldRow >= 0 && oldRow < table.rowCount();
  if (hasOld && table.rowCount() == 1) {
    // Removing the only row leaves it in place, emptied; inserting beside it would make
    // a change grow the table by an empty row.
    table.removeRow(oldRow);
    return 0;
  }
  if (hasOld) table.removeRow(oldRow);
  // Looked up after the removal, since rows behind the old one may have moved and the old name
  // must not influence the place.
  const int p = table.nameOrderPosition(name);
  table.insertRow(p);
  return p;
}

void writeRow(ProviderTable& table, int r, const ProviderRow& row) {
  for (int f = 0; f < kFieldCount; ++f) table.setField(r, f, row[static_cast<std::size_t>(f)]);
}

int storeEntry(ProviderTable& table, int oldRow, const ProviderEntry& entry) {
  const ProviderRow row = composeRow(entry);
  const int p = makeRoomForEntry(table, oldRow, row[kName]);
  writeRow(table, p, row);
  return p;
}

std::vector<std::string> removeProvider(ProviderTable& table, int row) {
  if (row < 0) return {};
  // The names are read first, because the removal takes this field away with its row.
  std::vector<std::string> profiles = profileNamesOf(table.field(row, kProfile));
  table.removeRow(row);
  return profiles;
}

}  // namespace navilot
