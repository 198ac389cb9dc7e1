#pragma once

// The provider entry form's data, free of widgets: reading a provider's row into the
// fields the user edits, the checks before a save, and composing the row that the save
// puts at its place in name order.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/provider_table.h"
#include "database/vocabularies.h"
#include "platform/ui_text.h"

namespace navilot {

inline constexpr std::size_t kMaxNameLength = 45;
inline constexpr std::size_t kMaxInfoLength = 60;
inline constexpr int kMaxCategories = 5;

// Entry modes of the form (the program-wide entry-form mode).
inline constexpr std::uint8_t kModeChange = 0;
inline constexpr std::uint8_t kModeNew = 1;

using CategorySelection = std::array<bool, kCategoryCount>;

// One provider as the entry form holds it.
struct ProviderEntry {
  std::string name;
  std::vector<std::string> keywords;  // in the keyword list's (sorted) order
  CategorySelection categories{};
  int region = 0;  // position in the region vocabulary
  std::string info;
  std::string profile;  // carried through an edit unchanged
};

// The keywords of a keywords field, one per ";"-separated part (";;" gives an empty
// one; a ";" at the end gives none).
std::vector<std::string> splitKeywords(std::string_view field);
// The keywords joined by ";", cut to 255, without a ";" at its end.
std::string joinKeywords(const std::vector<std::string>& keywords);

// Where `keyword` goes in a list kept in the order of the sorted list boxes: after the
// entries that sort equal to it, so duplicates keep the order they came in.
std::size_t sortedPosition(const std::vector<std::string>& list, const std::string& keyword);
void insertSorted(std::vector<std::string>& list, const std::string& keyword);

// The categories a field carries, by whole codes (GERE is Gesundheit and Reise only).
CategorySelection categoriesOfField(std::string_view categories);
int selectedCategoryCount(const CategorySelection& selection);
// The codes of the selected categories in vocabulary order, run together.
std::string composeCategories(const CategorySelection& selection);

// The region whose code occurs in the field (the last such one), else the first.
int regionOfField(std::string_view region);

// The form's fields filled from a row (a change of that provider).
ProviderEntry entryOfRow(const ProviderRow& row);
// The row a save stores: result position and G field empty, info cut to 60.
ProviderRow composeRow(const ProviderEntry& entry);

// The message of the first check the entry fails, or nothing when it may be saved. More than five categories can only
// come from a row read with that many; the save refuses them instead of dropping all of the provider's categories.
std::optional<UiText> entryCheckFailure(const ProviderEntry& entry);

// The row whose result position is `line` in decimal, or -1 (also for line -1).
int rowOfResultLine(const ProviderTable& table, int line);

// Makes the row a save writes into: removes `oldRow` (when >= 0) and inserts an empty
// row at the name-order position of `name`. Returns that row.
int makeRoomForEntry(ProviderTable& table, int oldRow, std::string_view name);
// Writes all eight fields of `row` into table row `r`.
void writeRow(ProviderTable& table, int r, const ProviderRow& row);
// Both steps of a save. Returns the row the entry now stands in.
int storeEntry(ProviderTable& table, int oldRow, const ProviderEntry& entry);

// Deletes the provider in `row` (-1: none) and gives back the profile names it was
// listed under, for the profile list to count it out of each, so that the counts (and
// the ten-member limit) stay true.
std::vector<std::string> removeProvider(ProviderTable& table, int row);

}  // namespace navilot
