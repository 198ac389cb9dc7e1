#pragma once

// The Provider table: every provider of the database as one row of eight text fields.
// It always has at least one row; a table without providers has one empty row.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace navilot {

enum ProviderField : int {
  kResultPos = 0,   // position in the current result list, set by the search only
  kName = 1,        // "N:"
  kKeywords = 2,    // "A:" keywords joined by ";"
  kCategories = 3,  // "B:" two-letter category codes run together (and the import's mark)
  kRegion = 4,      // "S:" one-letter region code
  kInfo = 5,        // "I:"
  kGField = 6,      // "G:" carried unchanged
  kProfile = 7,     // "P:" profile names, each followed by one blank
};
inline constexpr int kFieldCount = 8;

using ProviderRow = std::array<std::string, kFieldCount>;

class ProviderTable {
 public:
  ProviderTable();
  ProviderTable(const ProviderTable&) = delete;
  ProviderTable& operator=(const ProviderTable&) = delete;
  ProviderTable(ProviderTable&&) = default;
  ProviderTable& operator=(ProviderTable&&) = default;

  int rowCount() const { return static_cast<int>(rows_.size()); }
  // A value below 1 gives 1; rows beyond the new count are dropped, new rows are empty.
  void setRowCount(int count);

  const std::string& field(int row, int f) const {
    const Slot& slot = rows_[static_cast<std::size_t>(row)];
    if (f == kResultPos) writeResultText(slot);
    return (*slot.row)[static_cast<std::size_t>(f)];
  }
  // Texts are cut to 255 bytes.
  void setField(int row, int f, std::string text);
  const ProviderRow& row(int r) const {
    const Slot& slot = rows_[static_cast<std::size_t>(r)];
    writeResultText(slot);
    return *slot.row;
  }

  // The search's result positions, kept as numbers: the text of field 0 is made only
  // when it is read. -1 is the empty text.
  void setResultPosition(int row, int position) { rows_[static_cast<std::size_t>(row)].result = position; }
  void clearResultPositions(int from, int to);
  // The first row whose result position is `position` in decimal, or -1.
  int rowOfResultPosition(int position) const;

  // The first row in [from, to) whose name, folded by UpCaseUmlaut, contains
  // `foldedNeedle`, or `to`; an empty needle is contained in no name. It scans a folded
  // copy of all names, made when first needed after the names changed.
  int nextNameContaining(int from, int to, std::string_view foldedNeedle) const;

  // The first row whose name compares greater than or equal to `name`, or the row count
  // when every name compares less.
  int nameOrderPosition(std::string_view name) const;
  // A walk over the rows that is at row r and reads the name, the keywords and field f
  // of every row asks for the rows ahead to be fetched into the cache, so that on a
  // large table it waits less for memory. Only a hint: it changes nothing.
  void prefetchAhead(int r, int f) const;

  // Moves the rows from p on down by one and leaves row p empty (0 <= p <= row count).
  void insertRow(int p);
  // Moves the rows below p up by one; a table of one row keeps it, emptied.
  void removeRow(int p);

  // Inserts `rows` in the order given, each at the name-order position of its name,
  // exactly as inserting them one by one would (a row goes before the rows of equal
  // name already there, its predecessors among `rows` included), but in one pass over
  // the table. Texts are cut to 255 bytes.
  void insertInNameOrder(std::vector<ProviderRow> rows);

  // Replaces the whole table (an empty vector gives one empty row).
  void assign(std::vector<ProviderRow> rows);

  // Replacing the table row by row, as reading a file does: `startFilling` empties it
  // (the only time it has no row), `appendRow` adds an empty row at the end for the
  // caller to fill, `finishFilling` gives back the one empty row when none was
  // appended and works out whether the rows stand in name order.
  void startFilling();
  ProviderRow& appendRow();
  void finishFilling();

  // True while the rows are known to stand in name order, which lets the name-order
  // position use binary search with the linear walk's result.
  bool knownInNameOrder() const { return inOrder_ && outOfPlace_ < 0; }

 private:
  bool fitsInOrder(int r) const;
  void recheckOrder();
  // An empty row of the table's own blocks, and giving one back.
  ProviderRow* newRow();
  void releaseRow(ProviderRow* row);

  // Result positions as numbers; kResultAsText: field 0 holds its text itself (as set
  // through setField or filled in by a reader).
  static constexpr int kNoResult = -1;
  static constexpr int kResultAsText = -2;
  struct Slot {
    ProviderRow* row;
    int result;
  };
  static void writeResultText(const Slot& slot);

  // The names folded by UpCaseUmlaut and run together in row order; row r's name is
  // [start[r], start[r + 1]).
  struct FoldedNames {
    bool valid = false;
    std::string bytes;
    std::vector<std::size_t> start;
  };
  const FoldedNames& foldedNames() const;
  void nameChanged(int row);

  // Pointers, so that an insert or removal moves one slot a row instead of eight texts.
  std::vector<Slot> rows_;
  mutable FoldedNames folded_;
  // The rows themselves live in blocks, allocated a block at a time and in the order
  // they are read, so that a large table costs no allocation per row and the walk goes
  // through memory in order. Rows given back wait in `spare_` for reuse.
  std::vector<std::unique_ptr<ProviderRow[]>> blocks_;
  std::size_t blockSize_ = 0;
  std::size_t blockUsed_ = 0;
  std::vector<ProviderRow*> spare_;
  bool inOrder_ = true;
  // The one row that may stand out of name order in an otherwise ordered table (the
  // row just inserted and not yet named), or -1.
  int outOfPlace_ = -1;
};

}  // namespace navilot
