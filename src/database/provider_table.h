#pragma once

// The Provider table: every provider of the database as one row of eight text fields.
// It always has at least one row; a table without providers has one empty row.
//
// provider_table.cpp holds the table's operations, provider_table_names.cpp the folded
// names and the scan over them, provider_table_merge.cpp the import's one-pass insert.
// Every change keeps these true:
// - Rows are 16 bytes and hold no text: an empty row; a file row, an offset into the
//   file's bytes and the seven field lengths, with the written bit when its record
//   stands there exactly as the writer writes it (a save then copies those bytes); or
//   a loose row, whose fields each point into the file's bytes or the arena.
// - The file's bytes are kept unchanged for as long as rows point into them; only
//   filling the table anew (reading, `assign`) lets them go.
// - The arena takes every changed or new text and never moves or frees one until the
//   table is filled anew, so every view `field` has handed out stays valid.
// - The marked rows (`markedRows`) are, in row order, exactly the rows whose categories
//   field holds the import's mark letters; every insert, removal and change of a
//   categories field keeps them so.
// - The folded names stand in blocks of 65,536 rows; a block that is folded holds every
//   name of its rows folded by UpCaseUmlaut, run together in row order. A name changed
//   to another length forgets its block, an insert or a removal at row p (and a change
//   of the row count) forgets the blocks from p's on; the name scan folds a block when
//   it first reads it, so that a search meets a fold of one block at a time.
// - The order flags: while `inOrder_` holds, the rows stand in name order but for at
//   most the one row `outOfPlace_` (inserted and not yet named), and the name-order
//   position may search by halves.
// - Result positions are numbers in the rows (-1 none, -2 a text set in field 0); the
//   number texts are made once per position, in the arena. While `positionsKnown_`,
//   `positioned_` lists every row given a position since the last clearing of all.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/file_buffer.h"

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

// The import's mark of a new provider at the end of the categories field: two letters
// and their blank.
inline constexpr const char* kNewProviderMark = "NE ";
// The mark's letters, by which "Neu" and the next import find it.
inline constexpr std::string_view kNewProviderLetters = std::string_view(kNewProviderMark).substr(0, 2);
static_assert(kNewProviderLetters.size() == 2);

// The name scan looks at 32 bytes at once on processors with AVX2, else at 16. Turns
// the wide scan off (false) or back on where available; returns whether it is
// available, so that a test can check both.
bool setWideNameScan(bool wide);

class ProviderTable;

// The fields of one row, read where they stand: a row of a table, or a row of its own.
// It stays valid while the row it looks at is neither moved nor changed.
class ProviderRowView {
 public:
  ProviderRowView(const ProviderTable& table, int row) : table_(&table), row_(row) {}
  ProviderRowView(const ProviderRow& row) : own_(&row) {}  // NOLINT(google-explicit-constructor)
  std::string_view operator[](int f) const;

 private:
  const ProviderTable* table_ = nullptr;
  int row_ = 0;
  const ProviderRow* own_ = nullptr;
};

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

  // The text stays valid, whatever is changed afterwards, until the table is filled
  // anew (read, assigned) or destroyed.
  std::string_view field(int row, int f) const;
  // Texts are cut to 255 bytes.
  void setField(int row, int f, std::string_view text);
  // A copy of the whole row.
  ProviderRow row(int r) const;
  ProviderRowView view(int r) const { return {*this, r}; }

  // The search's result positions, kept as numbers: the text of field 0 is made only
  // when it is read. -1 is the empty text.
  void setResultPosition(int row, int position) {
    rows_[static_cast<std::size_t>(row)].result = position;
    if (positionsKnown_) positioned_.push_back(row);
  }
  void clearResultPositions(int from, int to);
  // Empties the result positions of every row, `rows` rows at a time: true while some
  // are left for the next call. A search gives positions to few rows of a large table,
  // so this empties only the rows given one since the last emptying ended, while no row
  // has been inserted, removed or refilled meanwhile (else every row in turn).
  bool clearResultPositions(std::size_t rows);
  // The first row whose result position is `position` in decimal, or -1.
  int rowOfResultPosition(int position) const;

  // The first row in [from, to) whose name, folded by UpCaseUmlaut, contains
  // `foldedNeedle`, or `to`; an empty needle is contained in no name. It scans a folded
  // copy of the names, made block by block of 65,536 rows when the scan first gets to
  // a block after its names changed: a scan of a few thousand rows folds at most one.
  int nextNameContaining(int from, int to, std::string_view foldedNeedle) const;
  // Appends to `out`, in row order, every row in [from, to) whose folded name contains
  // `foldedNeedle`, found in one scan of the folded copy: the rows nextNameContaining
  // would give one call after the other.
  void rowsWithNameContaining(int from, int to, std::string_view foldedNeedle, std::vector<int>& out) const;
  // The rows whose names stand folded for the scan, so that a test can find a fold
  // partly done.
  int foldedNameRows() const;
  // Appends to `out`, in row order, the rows in [from, to) whose field f (kName to
  // kProfile) is not empty, and asks for their texts to be fetched into the cache. It
  // reads the rows alone, so that a search over a field that few rows fill passes over
  // the others at the pace of memory, and waits for the texts of those it tests only once.
  void rowsWithField(int from, int to, int f, std::vector<int>& out) const;

  // The first row whose name compares greater than or equal to `name`, or the row count
  // when every name compares less.
  int nameOrderPosition(std::string_view name) const;
  // The name-order position of each of `names`, found for many names at once faster
  // than one by one.
  std::vector<int> nameOrderPositions(const std::vector<std::string_view>& names) const;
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

  // Replacing the table row by row, as reading a file does. `startFilling` empties it
  // (the only time it has no row) and takes over the file's bytes, which the rows
  // appended then may point into; `finishFilling` gives back the one empty row when
  // none was appended and works out whether the rows stand in name order.
  void startFilling(FileBuffer bytes = nullptr, std::size_t size = 0);
  // Gives up a filling begun, before any row was appended: the table lets go of the
  // file's bytes and hands them back, and is to be filled anew.
  FileBuffer takeFileBytes();
  std::string_view fileBytes() const { return {file_.get(), fileSize_}; }
  // A row of the texts given (views into the file's bytes are kept as views, other
  // texts are copied; each is cut to 255 bytes).
  void appendRow(const std::array<std::string_view, kFieldCount>& fields);
  // A row that stands in the file's bytes as the program writes it: from `offset` on
  // the lines N: to P: of `lengths` value bytes each, every line but the last ended by
  // `lineEnd` bytes (CR LF or LF).
  static constexpr int kFileFields = kFieldCount - 1;
  void appendFileRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths, int lineEnd);
  // The same for a record known to stand exactly as the writer writes it: its lines
  // ended by CR LF, and the empty line after them.
  void appendWrittenRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths);
  void finishFilling();

  // Rows read on other threads: each thread appends to a part of its own, which only
  // reads the file's bytes (while this thread may go on filling the table), and
  // `appendPart` then appends a part's rows and empties it, exactly as appending them
  // to the table one by one would. A part is made with room for the rows of `bytes`
  // bytes of the file.
  class Part;
  Part startPart(std::size_t bytes) const;
  void appendPart(Part& part);
  // The same, with the rows copied on other threads: `reservePart` (this thread, in
  // the order of the parts) takes a part's marks, loose rows and name order into the
  // table and makes room for its rows at the end, unset; `placePart` (any one thread)
  // then writes them there and empties the part. Until every part reserved is placed,
  // the table may only be reserved into. Making room moves the rows when they do not
  // fit in the room the table has (`fitsPart`), which only a table whose reserved
  // parts are all placed may do.
  class Place;
  bool fitsPart(const Part& part) const;
  Place reservePart(Part& part);
  static void placePart(Part& part, const Place& place);

  // The bytes that the database file's writer writes for row r (its seven lines and
  // the empty line) when they stand exactly so, unchanged, in the file's bytes; else
  // an empty text. Rows written by the program and never changed are written back
  // with one copy of their bytes. Whether a row stands so is known from when it was
  // read, so a save looks at the rows alone, not at the file's bytes.
  std::string_view writtenForm(int r) const {
    const Row& row = rows_[static_cast<std::size_t>(r)];
    if (!standsAsWritten(row)) return {};
    return {file_.get() + row.offset(), recordSize(row)};
  }
  // From row r on, the rows whose written forms follow one another in the file's
  // bytes, up to the first row without name and keywords (which the writer leaves
  // out): their bytes in one text, and in `end` the row after them. An empty text, and
  // `end` unchanged, when row r is no such row.
  std::string_view writtenRun(int r, int& end) const;

  // The rows whose categories field holds the import's mark letters, in row order. Kept
  // in step with every change, so that removing the marks looks at those rows only.
  const std::vector<int>& markedRows() const { return marked_; }

  // True while the rows are known to stand in name order, which lets the name-order
  // position use binary search with the linear walk's result.
  bool knownInNameOrder() const { return inOrder_ && outOfPlace_ < 0; }

 private:
  bool fitsInOrder(int r) const;
  void recheckOrder();
  // Whether the row just appended still leaves the table in name order.
  void followOrder();

  // A row is 16 bytes: an empty row, a row that stands in the file's bytes as the
  // program writes it (an offset and the seven lengths), or a loose row whose fields
  // each point anywhere (the file's bytes or the arena).
  enum Kind : std::uint8_t { kEmptyRow = 0, kFileCrLf = 1, kFileLf = 2, kLooseRow = 3 };
  static constexpr int kKindShift = 6;
  // A file row of CR LF lines whose record ends with the empty line as well stands as
  // the writer writes it.
  static constexpr std::uint8_t kWrittenBit = 1u << 5;
  static constexpr std::uint8_t kOffsetHighMask = kWrittenBit - 1;
  static constexpr std::size_t kLargestOffset = ((std::size_t{kOffsetHighMask} + 1) << 32) - 1;
  struct Row {
    std::uint32_t low = 0;  // file rows: offset bits 0-31; loose rows: index in loose_
    std::uint8_t high = 0;  // the kind in the top two bits, the written bit, offset bits 32-36
    std::uint8_t length[kFileFields] = {};
    std::int32_t result = kNoResult;
    Kind kind() const { return static_cast<Kind>(high >> kKindShift); }
    std::size_t offset() const { return (std::size_t{high} & kOffsetHighMask) << 32 | low; }
  };
  static_assert(sizeof(Row) == 16);
  static bool standsAsWritten(const Row& row) {
    return (row.high & ~kOffsetHighMask) == (kFileCrLf << kKindShift | kWrittenBit);
  }
  // The bytes of a file row of CR LF lines: its seven lines and the empty line.
  static std::size_t recordSize(const Row& row) {
    // Each line's key and end, and the empty line.
    std::size_t size = kFileFields * 4 + 2;
    for (const std::uint8_t length : row.length) size += length;
    return size;
  }
  struct Loose {
    const char* text[kFieldCount];
    std::uint8_t length[kFieldCount];
  };
  std::string_view fileField(const Row& row, int f) const;
  bool endsAsWritten(const Row& row) const;
  // The row of a record that stands in the file's bytes as the program writes it.
  Row fileRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths, int lineEnd) const;
  // The row of a record known to stand exactly as the writer writes it.
  static Row writtenRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths);
  // The fields of a row that stands in the file's bytes as the program writes it.
  std::array<std::string_view, kFieldCount> fieldsAt(std::size_t offset,
                                                     const std::array<std::uint8_t, kFileFields>& lengths,
                                                     int lineEnd) const;
  std::string_view looseField(const Row& row, int f) const;
  std::string_view resultText(const Row& row) const;
  // Makes row r loose (its fields kept), so that a field can point anywhere.
  Loose& loosen(Row& row);
  std::uint32_t newLoose();
  void release(Row& row);
  void clearStorage();

  // Result positions as numbers; kResultAsText: field 0 holds its text itself (as set
  // through setField).
  static constexpr std::int32_t kNoResult = -1;
  static constexpr std::int32_t kResultAsText = -2;

  // Changed and new texts, appended and never moved: a chunk that is full stays as it
  // is and the next text goes into a new one, so every view handed out stays valid.
  class Arena {
   public:
    const char* store(std::string_view text);
    void clear();

   private:
    static constexpr std::size_t kChunk = 65536;
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::size_t used_ = kChunk;
  };

  // The names of one block of rows folded by UpCaseUmlaut and run together in row
  // order; the block's row i has its name at [start[i], start[i + 1]). Not folded while
  // `start` is empty.
  static constexpr int kFoldShift = 16;
  static constexpr std::size_t kFoldRows = std::size_t{1} << kFoldShift;
  struct FoldedBlock {
    std::string bytes;
    std::vector<std::uint32_t> start;
  };
  // Block b, folded now if it was not.
  const FoldedBlock& foldedBlock(std::size_t b) const;
  // Hands `found` each row in [from, to) whose folded name contains the needle, in row
  // order, until it answers false.
  template <typename Found>
  void scanNames(int from, int to, std::string_view foldedNeedle, Found&& found) const;
  void nameChanged(int row);
  // Forgets the folded blocks from the one that holds `row` on.
  void forgetFoldedFrom(std::size_t row) {
    if (folded_.size() > row >> kFoldShift) folded_.resize(row >> kFoldShift);
  }

  // Asked of every row read, so a plain loop over the few letters of the field rather
  // than a search call.
  static bool holdsMark(std::string_view categories) {
    for (std::size_t i = 1; i < categories.size(); ++i) {
      if (categories[i - 1] == kNewProviderLetters[0] && categories[i] == kNewProviderLetters[1]) return true;
    }
    return false;
  }
  bool fileRowHoldsMark(std::string_view categories) const;
  void categoriesChanged(int row);
  // The row just appended, among the marked rows when it holds the mark.
  void followMark();
  // Adds `by` to every marked row from row `from` on.
  void shiftMarks(int from, int by);
  // A loose row of the texts given, stored in the arena.
  Row storedRow(const ProviderRow& row);

  // Growing the rows without a value leaves the new ones unset, so that the reader
  // makes room for rows that other threads write in place without clearing it first;
  // every other way of adding a row gives it its value.
  template <class T>
  struct RowAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = RowAllocator<U>;
    };
    RowAllocator() = default;
    template <class U>
    RowAllocator(const RowAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };
  using Rows = std::vector<Row, RowAllocator<Row>>;

  Rows rows_;
  std::vector<int> marked_;
  std::vector<Loose> loose_;
  std::vector<std::uint32_t> spareLoose_;
  FileBuffer file_;
  std::size_t fileSize_ = 0;
  mutable Arena arena_;
  // The texts of result positions read so far, by position, made in the arena.
  mutable std::vector<const char*> numberTexts_;
  // The folded names, block by block; blocks beyond its end are not folded.
  mutable std::vector<FoldedBlock> folded_;
  // The rows given a result position since the last clearing of all, while
  // `positionsKnown_`: no row has moved and no other change has set a position since.
  std::vector<int> positioned_;
  bool positionsKnown_ = false;
  // Where emptying every row goes on.
  std::size_t clearedRows_ = 0;
  void forgetPositioned() {
    positionsKnown_ = false;
    positioned_.clear();
    clearedRows_ = 0;
  }
  bool inOrder_ = true;
  // The one row that may stand out of name order in an otherwise ordered table (the
  // row just inserted and not yet named), or -1.
  int outOfPlace_ = -1;
  // The name of the last row of the parts appended or reserved so far.
  std::string_view partsLastName_;
};

class ProviderTable::Part {
 public:
  int rowCount() const { return static_cast<int>(rows_.size()); }
  // As the table's own, for texts that all lie in the file's bytes.
  void appendRow(const std::array<std::string_view, kFieldCount>& fields);
  void appendFileRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths, int lineEnd);
  void appendWrittenRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths);

 private:
  friend class ProviderTable;
  explicit Part(const ProviderTable& table) : table_(&table) {}
  void push(const Row& row, std::string_view name, bool marked);

  const ProviderTable* table_;
  Rows rows_;
  std::vector<Loose> loose_;
  std::vector<int> marked_;  // in the part's own row numbers
  bool inOrder_ = true;
  std::string_view firstName_;
  std::string_view lastName_;
};

// Where a part reserved goes: its first row, and the number its loose rows start at.
class ProviderTable::Place {
 private:
  friend class ProviderTable;
  Row* at_ = nullptr;
  std::uint32_t looseBase_ = 0;
};

inline std::string_view ProviderTable::fileField(const Row& row, int f) const {
  // The lines stand one after the other: key, value, line end.
  const std::size_t lineEnd = row.kind() == kFileCrLf ? 2 : 1;
  std::size_t at = row.offset() + 2;
  for (int g = 0; g + 1 < f; ++g) at += row.length[g] + 2 + lineEnd;
  return {file_.get() + at, row.length[f - 1]};
}

inline std::string_view ProviderTable::looseField(const Row& row, int f) const {
  const Loose& loose = loose_[row.low];
  return {loose.text[f], loose.length[f]};
}

inline std::string_view ProviderTable::field(int row, int f) const {
  const Row& r = rows_[static_cast<std::size_t>(row)];
  if (f == kResultPos) return resultText(r);
  switch (r.kind()) {
    case kFileCrLf:
    case kFileLf:
      return fileField(r, f);
    case kLooseRow:
      return looseField(r, f);
    default:
      return {};
  }
}

inline std::string_view ProviderRowView::operator[](int f) const {
  if (own_ != nullptr) return (*own_)[static_cast<std::size_t>(f)];
  return table_->field(row_, f);
}

}  // namespace navilot
