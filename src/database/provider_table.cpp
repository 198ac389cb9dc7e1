/*
 * Stores provider rows as small records that refer to text elsewhere, and keeps the bookkeeping
 * that lets them be searched, changed and saved quickly. A filling starts by emptying the storage,
 * then takes rows one at a time or as parts built on other threads, and ends by making sure at
 * least one row exists. A later text change turns the row into a loose one and points the changed
 * field into the arena. Inserts, removals and changes also update what depends on row numbers or
 * names: marks, folded blocks, order flags and the list of result positions.
 */
#include "database/provider_table.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <sys/mman.h>

#include "platform/code_page.h"

namespace navilot {
namespace {

// Room for as many rows as the file can hold records as the program writes them, so
// that the rows are never moved while they are read.
constexpr std::size_t kShortestRecord = 7 * 4 + 2;

// Rows reserved for a large part of a file are filled once, in order: on small pages
// the kernel faults in and clears each 4 KiB of them on its own. Only advice: the
// whole 2 MiB pages within the block are asked for.
void adviseHugePages(const void* block, std::size_t bytes) {
  // The start is rounded up and the end down to 2 MiB. A block of 5 MiB that begins at address 1
  // MiB gives 2 MiB to 6 MiB, so 4 MiB are advised; a block that holds no whole page gives end <=
  // begin and no call. The result is ignored because nothing depends on the advice being taken.
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto begin = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) / kHugePage * kHugePage;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / kHugePage * kHugePage;
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// The line end of a record as the writer writes it: CR LF.
constexpr int kCrLfBytes = 2;

// Where every empty field points, so that no view ever holds a null pointer.
constexpr const char* kNoText = "";

// Lengths are stored in one byte, so a text must be cut before its size is narrowed: a size of 300
// would otherwise be kept as 44.
std::string_view cut(std::string_view text) { return text.substr(0, std::min(text.size(), kMaxText)); }

// The decimal text of a result position.
std::size_t digitsOf(std::int32_t n) {
  // Starts at one because 0 is written with one digit; 1234 is divided three times and gives 4.
  // Meant for n >= 0.
  std::size_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

}  // namespace

ProviderTable::ProviderTable() { rows_.push_back(Row{}); }

// ---------------------------------------------------------------- storage

const char* ProviderTable::Arena::store(std::string_view text) {
  // Returns before the chunks are looked at, so an empty text takes no room and needs no chunk to
  // exist.
  if (text.empty()) return kNoText;
  // A text is never split: with 65,500 bytes used, one of 100 bytes opens a new chunk and the last
  // 36 bytes stay unused. The text itself must fit in one chunk.
  if (used_ + text.size() > kChunk) {
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(kChunk));
    used_ = 0;
  }
  char* at = chunks_.back().get() + used_;
  std::memcpy(at, text.data(), text.size());
  used_ += text.size();
  return at;
}

void ProviderTable::Arena::clear() {
  chunks_.clear();
  // A "full" chunk that does not exist makes the next store allocate one; with 0 here, store would
  // take the last element of an empty vector.
  used_ = kChunk;
}

// A reused slot still holds the fields of its former row, so the caller must set all of them.
// Adding a slot may move loose_, which ends references to other loose rows.
std::uint32_t ProviderTable::newLoose() {
  if (!spareLoose_.empty()) {
    const std::uint32_t index = spareLoose_.back();
    spareLoose_.pop_back();
    return index;
  }
  loose_.emplace_back();
  return static_cast<std::uint32_t>(loose_.size() - 1);
}

// Returns the existing record of a row that is loose already. Otherwise the fields from the name
// on are carried over as pointers, without copying text, while the result position stays as a
// number in the row. The reference holds until loose_ next grows.
ProviderTable::Loose& ProviderTable::loosen(Row& row) {
  if (row.kind() == kLooseRow) return loose_[row.low];
  const std::uint32_t index = newLoose();
  Loose& loose = loose_[index];
  loose.text[kResultPos] = kNoText;
  loose.length[kResultPos] = 0;
  for (int f = kName; f < kFieldCount; ++f) {
    const std::string_view text = row.kind() == kEmptyRow ? std::string_view() : fileField(row, f);
    loose.text[f] = text.empty() ? kNoText : text.data();
    loose.length[f] = static_cast<std::uint8_t>(text.size());
  }
  // Done after the loop because fileField still needs the offset held in low and high. Replacing
  // high also drops the written bit, so a save no longer copies the old record.
  row.low = index;
  row.high = static_cast<std::uint8_t>(kLooseRow << kKindShift);
  return loose;
}

// Hands a loose row's slot back for reuse and leaves the row empty. Its texts stay in the arena,
// so views already handed out are not affected.
void ProviderTable::release(Row& row) {
  if (row.kind() == kLooseRow) spareLoose_.push_back(row.low);
  row = Row{};
}

// Leaves the table without a row, which other methods do not expect; a filling has to follow and
// end with finishFilling.
void ProviderTable::clearStorage() {
  forgetPositioned();
  rows_.clear();
  loose_.clear();
  spareLoose_.clear();
  file_.reset();
  fileSize_ = 0;
  arena_.clear();
  // These pointers lead into the arena just cleared, so they have to go with it.
  numberTexts_.clear();
  folded_.clear();
  marked_.clear();
  inOrder_ = true;
  outOfPlace_ = -1;
}

// Makes the text of a position on first reading and keeps it for later ones: reading position 12
// first grows the list to 13 entries and stores "12" in the arena. Reading field 0 can therefore
// write to mutable members, unlike reading the other fields.
std::string_view ProviderTable::resultText(const Row& row) const {
  if (row.result == kNoResult) return {};
  if (row.result == kResultAsText) return row.kind() == kLooseRow ? looseField(row, kResultPos) : std::string_view();
  const auto n = static_cast<std::size_t>(row.result);
  if (n >= numberTexts_.size()) numberTexts_.resize(n + 1, nullptr);
  const std::size_t digits = digitsOf(row.result);
  if (numberTexts_[n] == nullptr) {
    char text[16];
    std::to_chars(text, text + sizeof text, row.result);
    numberTexts_[n] = arena_.store(std::string_view(text, digits));
  }
  return {numberTexts_[n], digits};
}

ProviderRow ProviderTable::row(int r) const {
  ProviderRow out;
  for (int f = 0; f < kFieldCount; ++f) out[static_cast<std::size_t>(f)] = std::string(field(r, f));
  return out;
}

void ProviderTable::setRowCount(int count) {
  forgetPositioned();
  count = std::max(count, 1);
  auto n = static_cast<std::size_t>(count);
  bool grows = n > rows_.size();
  // Blocks are forgotten from the first row that is dropped or added, so names before it keep
  // their folds, except for those sharing its block.
  forgetFoldedFrom(std::min(n, rows_.size()));
  if (n < rows_.size()) {
    for (std::size_t r = n; r < rows_.size(); ++r) release(rows_[r]);
    rows_.resize(n);
    // Marks are sorted row numbers, so those of the dropped rows form the tail of the list.
    marked_.erase(std::lower_bound(marked_.begin(), marked_.end(), count), marked_.end());
    if (outOfPlace_ >= count) outOfPlace_ = -1;
  } else {
    // The value must be given: the row allocator leaves rows unset when the vector grows without
    // one.
    rows_.resize(n, Row{});
  }
  // New rows have empty names and follow the old last row, which may break the order. Shrinking
  // needs no check, since dropping rows from the end cannot put the remaining ones out of order.
  if (grows) recheckOrder();
}

// Compares with the direct neighbours alone, which is enough when the other rows are in order.
// Equal names count as ordered.
bool ProviderTable::fitsInOrder(int r) const {
  const std::string_view name = field(r, kName);
  if (r > 0 && compareNames(field(r - 1, kName), name) > 0) return false;
  if (r + 1 < rowCount() && compareNames(name, field(r + 1, kName)) > 0) return false;
  return true;
}

// Walks the whole table up to the first descending pair. A single misplaced row clears inOrder_
// here; it is not recorded in outOfPlace_.
void ProviderTable::recheckOrder() {
  inOrder_ = true;
  outOfPlace_ = -1;
  for (int r = 1; r < rowCount(); ++r) {
    if (compareNames(field(r - 1, kName), field(r, kName)) > 0) {
      inOrder_ = false;
      return;
    }
  }
}

void ProviderTable::setField(int row, int f, std::string_view text) {
  text = cut(text);
  Row& slot = rows_[static_cast<std::size_t>(row)];
  if (f == kResultPos) {
    // This row is not in positioned_, so clearing by that list would miss its text; forgetting the
    // list makes the next clearing go through all rows.
    forgetPositioned();
    Loose& loose = loosen(slot);
    loose.text[kResultPos] = arena_.store(text);
    loose.length[kResultPos] = static_cast<std::uint8_t>(text.size());
    slot.result = kResultAsText;
    return;
  }
  // Storing what is there already costs nothing, and a row read from the file stays
  // as it stands there.
  if (field(row, f) == text) return;
  const char* stored = arena_.store(text);
  Loose& loose = loosen(slot);
  loose.text[f] = stored;
  loose.length[f] = static_cast<std::uint8_t>(text.size());
  // Runs after the new text is in place, because it reads the field back to decide about the mark.
  if (f == kCategories) categoriesChanged(row);
  if (f != kName) return;
  nameChanged(row);
  if (!inOrder_) return;
  if (outOfPlace_ == row) {
    // The usual end of an insert: the empty row gets a name that fits between its neighbours, and
    // the search by halves is allowed again.
    if (fitsInOrder(row)) outOfPlace_ = -1;
  } else if (outOfPlace_ >= 0) {
    // A second row changes while one is out of place: the order is no longer known.
    inOrder_ = false;
  } else if (!fitsInOrder(row)) {
    outOfPlace_ = row;
  }
}

// Finds the first row not less than the name. With four rows, of which row 0 compares less and
// rows 1 and 2 are equal, the range shrinks from 0-4 to 0-2, 0-1 and 1-1, giving row 1, the one
// before its equals.
int ProviderTable::nameOrderPosition(std::string_view name) const {
  if (knownInNameOrder()) {
    int low = 0;
    int high = rowCount();
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (compareNames(field(mid, kName), name) < 0) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    return low;
  }
  // In a table out of order this still gives the first row that is not less, even if lesser names
  // follow; halving could land elsewhere.
  for (int r = 0; r < rowCount(); ++r) {
    if (compareNames(field(r, kName), name) >= 0) return r;
  }
  return rowCount();
}

std::vector<int> ProviderTable::nameOrderPositions(const std::vector<std::string_view>& names) const {
  std::vector<int> low(names.size(), 0);
  if (!knownInNameOrder()) {
    for (std::size_t q = 0; q < names.size(); ++q) low[q] = nameOrderPosition(names[q]);
    return low;
  }
  // The binary searches of nameOrderPosition, run side by side a step at a time: each
  // step first asks for every search's middle row, then for its name, and compares
  // only then. On a large table every step of a lone search waits twice for memory;
  // here the waits of a batch of searches overlap.
  constexpr std::size_t kBatch = 64;
  std::vector<int> high(names.size(), rowCount());
  // The three passes of a step compute the same middle, because low and high change in the last
  // pass alone.
  auto middle = [&](std::size_t q) { return low[q] + (high[q] - low[q]) / 2; };
  for (std::size_t first = 0; first < names.size(); first += kBatch) {
    const std::size_t last = std::min(names.size(), first + kBatch);
    for (bool searching = true; searching;) {
      searching = false;
      for (std::size_t q = first; q < last; ++q) {
        if (low[q] < high[q]) __builtin_prefetch(&rows_[static_cast<std::size_t>(middle(q))]);
      }
      for (std::size_t q = first; q < last; ++q) {
        if (low[q] < high[q]) __builtin_prefetch(field(middle(q), kName).data());
      }
      for (std::size_t q = first; q < last; ++q) {
        // Searches of one batch may end at different steps; a finished one keeps its result while
        // the others go on.
        if (low[q] >= high[q]) continue;
        const int mid = middle(q);
        if (compareNames(field(mid, kName), names[q]) < 0) {
          low[q] = mid + 1;
        } else {
          high[q] = mid;
        }
        searching = searching || low[q] < high[q];
      }
    }
  }
  return low;
}

void ProviderTable::rowsWithField(int from, int to, int f, std::vector<int>& out) const {
  const Row* rows = rows_.data();
  for (int r = from; r < to; ++r) {
    const Row& row = rows[r];
    switch (row.kind()) {
      case kFileCrLf:
      case kFileLf:
        // The lengths in a row begin with the name, hence f - 1; f must not be kResultPos. The
        // continue goes on to the next row, past the push_back below the switch.
        if (row.length[f - 1] == 0) continue;
        __builtin_prefetch(fileField(row, f).data());
        break;
      case kLooseRow: {
        const Loose& loose = loose_[row.low];
        if (loose.length[f] == 0) continue;
        __builtin_prefetch(loose.text[f]);
        break;
      }
      default:
        continue;
    }
    out.push_back(r);
  }
}

void ProviderTable::prefetchAhead(int r, int f) const {
  // Rows and the file's bytes are read in order and fetched ahead by the processor
  // itself; loose rows and the arena's texts lie elsewhere.
  constexpr int kRowsAhead = 32;
  // Nearer than the row distance, so that the loose record asked for 16 rows earlier has had time
  // to arrive before its text pointer is read here.
  constexpr int kTextAhead = 16;
  const auto n = static_cast<int>(rows_.size());
  if (r + kRowsAhead < n) {
    const Row& ahead = rows_[static_cast<std::size_t>(r + kRowsAhead)];
    if (ahead.kind() == kLooseRow) __builtin_prefetch(&loose_[ahead.low]);
  }
  if (r + kTextAhead < n) {
    // An empty field's length stands in the row: nothing of the text will be read.
    const std::string_view text = field(r + kTextAhead, f);
    if (!text.empty()) __builtin_prefetch(text.data());
  }
}

// Leaves an empty row that is probably out of name order until it is named. Name it before
// inserting another, or the order counts as unknown and position searches become linear.
void ProviderTable::insertRow(int p) {
  forgetPositioned();
  p = std::clamp(p, 0, rowCount());
  rows_.insert(rows_.begin() + p, Row{});
  // The new row has no categories, so it needs no mark of its own; the rows from p on have moved
  // down by one.
  shiftMarks(p, 1);
  forgetFoldedFrom(static_cast<std::size_t>(p));
  if (!inOrder_) return;
  if (outOfPlace_ >= 0) {
    inOrder_ = false;
  } else if (!fitsInOrder(p)) {
    outOfPlace_ = p;
  }
}

void ProviderTable::removeRow(int p) {
  forgetPositioned();
  if (p < 0 || p >= rowCount()) return;
  forgetFoldedFrom(static_cast<std::size_t>(p));
  // The last row is emptied, not erased, to keep the rule of at least one row; a single row is in
  // order by itself.
  if (rowCount() == 1) {
    release(rows_[0]);
    marked_.clear();
    outOfPlace_ = -1;
    inOrder_ = true;
    return;
  }
  release(rows_[static_cast<std::size_t>(p)]);
  rows_.erase(rows_.begin() + p);
  const auto mark = std::lower_bound(marked_.begin(), marked_.end(), p);
  // The row's own mark must go before the shift, or it would become a mark on row p - 1. Marks 3,
  // 7 and 9 become 3 and 8 when row 7 is removed.
  if (mark != marked_.end() && *mark == p) marked_.erase(mark);
  shiftMarks(p, -1);
  if (outOfPlace_ == p) {
    // With the one misplaced row gone, the others are in order again.
    outOfPlace_ = -1;
  } else if (outOfPlace_ > p) {
    --outOfPlace_;
  }
}

// The texts must already be cut to 255 bytes, as the lengths are narrowed here without a check.
// The row is not in the table yet, but its loose record is taken.
ProviderTable::Row ProviderTable::storedRow(const ProviderRow& texts) {
  Row row;
  Loose& loose = loosen(row);
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    loose.text[f] = arena_.store(texts[f]);
    loose.length[f] = static_cast<std::uint8_t>(texts[f].size());
  }
  row.result = kResultAsText;
  return row;
}

void ProviderTable::assign(std::vector<ProviderRow> rows) {
  startFilling();
  rows_.reserve(rows.size());
  for (const ProviderRow& row : rows) {
    std::array<std::string_view, kFieldCount> fields;
    // These views into the argument's strings last for the loop step alone; with no file bytes
    // taken over, appendRow copies them into the arena.
    for (std::size_t f = 0; f < kFieldCount; ++f) fields[f] = row[f];
    appendRow(fields);
  }
  finishFilling();
}

void ProviderTable::startFilling(FileBuffer bytes, std::size_t size) {
  clearStorage();
  // This view may point into the file bytes just let go.
  partsLastName_ = {};
  file_ = std::move(bytes);
  fileSize_ = file_ ? size : 0;
  // A file of 3,000 bytes reserves 3000 / 30 + 1 = 101 rows. Records with LF line ends can be
  // shorter than 30 bytes, so the rows may still have to grow.
  rows_.reserve(fileSize_ / kShortestRecord + 1);
}

FileBuffer ProviderTable::takeFileBytes() {
  // Moved out first, since clearStorage frees whatever file_ still holds.
  FileBuffer bytes = std::move(file_);
  clearStorage();
  return bytes;
}

void ProviderTable::appendRow(const std::array<std::string_view, kFieldCount>& fields) {
  forgetPositioned();
  Row row;
  // A row whose texts are all empty stays an empty row and takes no loose record.
  if (std::any_of(fields.begin(), fields.end(), [](std::string_view text) { return !text.empty(); })) {
    const char* const fileBegin = file_.get();
    const char* const fileEnd = fileBegin + fileSize_;
    Loose& loose = loosen(row);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
      const std::string_view text = cut(fields[f]);
      // Only a text of the file's own bytes may stay where it is.
      const bool inFile = !text.empty() && fileBegin != nullptr && std::less_equal<>()(fileBegin, text.data()) &&
                          std::less_equal<>()(text.data() + text.size(), fileEnd);
      loose.text[f] = inFile ? text.data() : arena_.store(text);
      loose.length[f] = static_cast<std::uint8_t>(text.size());
    }
    if (!fields[kResultPos].empty()) row.result = kResultAsText;
  }
  rows_.push_back(row);
  followOrder();
  followMark();
}

void ProviderTable::followOrder() {
  // While the bytes of the row before are still at hand.
  const int r = rowCount() - 1;
  // Appending does not use outOfPlace_: one descending pair makes the order unknown for the rest
  // of the filling.
  if (inOrder_ && r > 0 && compareNames(field(r - 1, kName), field(r, kName)) > 0) inOrder_ = false;
}

ProviderTable::Row ProviderTable::fileRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths,
                                          int lineEnd) const {
  Row row;
  row.low = static_cast<std::uint32_t>(offset);
  // The offset must not exceed kLargestOffset, or its high bits would run into the written bit.
  // Offset 0x100000010 with CR LF gives low 0x10 and high 0x41, or 0x61 once the written bit is
  // set.
  row.high = static_cast<std::uint8_t>((lineEnd == 2 ? kFileCrLf : kFileLf) << kKindShift | (offset >> 32));
  std::copy(lengths.begin(), lengths.end(), row.length);
  if (row.kind() == kFileCrLf && endsAsWritten(row)) row.high |= kWrittenBit;
  return row;
}

ProviderTable::Row ProviderTable::writtenRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths) {
  Row row;
  row.low = static_cast<std::uint32_t>(offset);
  row.high = static_cast<std::uint8_t>(kFileCrLf << kKindShift | kWrittenBit | (offset >> 32));
  std::copy(lengths.begin(), lengths.end(), row.length);
  return row;
}

std::array<std::string_view, kFieldCount> ProviderTable::fieldsAt(std::size_t offset,
                                                                  const std::array<std::uint8_t, kFileFields>& lengths,
                                                                  int lineEnd) const {
  std::array<std::string_view, kFieldCount> fields;
  // Skips the first line's two-byte key; the result position has no line in the file and stays
  // empty. With offset 100, CR LF and a name of 5 bytes, the name starts at 102 and the keywords
  // at 102 + 5 + 2 + 2 = 111.
  std::size_t at = offset + 2;
  for (int f = kName; f < kFieldCount; ++f) {
    fields[static_cast<std::size_t>(f)] = std::string_view(file_.get() + at, lengths[static_cast<std::size_t>(f - 1)]);
    at += lengths[static_cast<std::size_t>(f - 1)] + 2 + static_cast<std::size_t>(lineEnd);
  }
  return fields;
}

void ProviderTable::appendFileRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths,
                                  int lineEnd) {
  // Beyond what a row can address: the row keeps its fields as views.
  if (offset > kLargestOffset) {
    appendRow(fieldsAt(offset, lengths, lineEnd));
    return;
  }
  const Row row = fileRow(offset, lengths, lineEnd);
  rows_.push_back(row);
  followOrder();
  if (fileRowHoldsMark(fileField(row, kCategories))) marked_.push_back(rowCount() - 1);
}

void ProviderTable::appendWrittenRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths) {
  if (offset > kLargestOffset) {
    appendFileRow(offset, lengths, kCrLfBytes);
    return;
  }
  const Row row = writtenRow(offset, lengths);
  rows_.push_back(row);
  followOrder();
  if (fileRowHoldsMark(fileField(row, kCategories))) marked_.push_back(rowCount() - 1);
}

// The part keeps a pointer to this table, so the table must not be moved while the part is in use.
ProviderTable::Part ProviderTable::startPart(std::size_t bytes) const {
  Part part(*this);
  part.rows_.reserve(bytes / kShortestRecord + 1);
  // Advised before any row is written, because memory gets its pages when it is first touched.
  adviseHugePages(part.rows_.data(), part.rows_.capacity() * sizeof(Row));
  return part;
}

// Keeps views and never stores text, since the arena belongs to the table and other threads may be
// running; every text must therefore outlast the part in the file's bytes.
void ProviderTable::Part::appendRow(const std::array<std::string_view, kFieldCount>& fields) {
  Row row;
  if (std::any_of(fields.begin(), fields.end(), [](std::string_view text) { return !text.empty(); })) {
    Loose loose;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
      const std::string_view text = cut(fields[f]);
      loose.text[f] = text.empty() ? kNoText : text.data();
      loose.length[f] = static_cast<std::uint8_t>(text.size());
    }
    if (!fields[kResultPos].empty()) row.result = kResultAsText;
    // The index counts within this part; appendPart or placePart adds the number of loose rows
    // that stand before the part's own.
    row.low = static_cast<std::uint32_t>(loose_.size());
    row.high = static_cast<std::uint8_t>(kLooseRow << kKindShift);
    loose_.push_back(loose);
  }
  const std::string_view categories = cut(fields[kCategories]);
  push(row, cut(fields[kName]), holdsMark(categories));
}

void ProviderTable::Part::appendFileRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths,
                                        int lineEnd) {
  if (offset > kLargestOffset) {
    appendRow(table_->fieldsAt(offset, lengths, lineEnd));
    return;
  }
  const Row row = table_->fileRow(offset, lengths, lineEnd);
  push(row, table_->fileField(row, kName), table_->fileRowHoldsMark(table_->fileField(row, kCategories)));
}

void ProviderTable::Part::appendWrittenRow(std::size_t offset, const std::array<std::uint8_t, kFileFields>& lengths) {
  if (offset > kLargestOffset) {
    appendFileRow(offset, lengths, kCrLfBytes);
    return;
  }
  const Row row = writtenRow(offset, lengths);
  push(row, table_->fileField(row, kName), table_->fileRowHoldsMark(table_->fileField(row, kCategories)));
}

// Tracks order within the part and remembers its first and last names, so that joining two parts
// needs one comparison at the seam.
void ProviderTable::Part::push(const Row& row, std::string_view name, bool marked) {
  if (rows_.empty()) {
    firstName_ = name;
  } else if (inOrder_ && compareNames(lastName_, name) > 0) {
    inOrder_ = false;
  }
  lastName_ = name;
  rows_.push_back(row);
  if (marked) marked_.push_back(rowCount() - 1);
}

void ProviderTable::appendPart(Part& part) {
  forgetPositioned();
  const int base = rowCount();
  // Asked before the rows move: the first part's rows are taken, not copied.
  const bool partHasRows = !part.rows_.empty();
  // Both must be empty: the part's loose indexes start at 0 and can be taken over unchanged only
  // when no loose row stands before them.
  if (rows_.empty() && loose_.empty()) {
    // The first part's rows become the table's: no copy.
    rows_ = std::move(part.rows_);
    loose_ = std::move(part.loose_);
  } else if (part.loose_.empty()) {
    rows_.insert(rows_.end(), part.rows_.begin(), part.rows_.end());
  } else {
    const auto looseBase = static_cast<std::uint32_t>(loose_.size());
    for (Row row : part.rows_) {
      // With 40 loose rows in the table, the part's loose row 3 becomes 43.
      if (row.kind() == kLooseRow) row.low += looseBase;
      rows_.push_back(row);
    }
    loose_.insert(loose_.end(), part.loose_.begin(), part.loose_.end());
  }
  // Each side is known in itself, so the seam alone is compared; base < rowCount() leaves out a
  // part without rows.
  if (inOrder_ && base > 0 && base < rowCount() && compareNames(field(base - 1, kName), field(base, kName)) > 0) {
    inOrder_ = false;
  }
  inOrder_ = inOrder_ && part.inOrder_;
  if (partHasRows) partsLastName_ = part.lastName_;
  for (const int m : part.marked_) marked_.push_back(base + m);
  // Given back at once: a part's rows are large.
  part = Part(*this);
}

bool ProviderTable::fitsPart(const Part& part) const { return rows_.size() + part.rows_.size() <= rows_.capacity(); }

ProviderTable::Place ProviderTable::reservePart(Part& part) {
  forgetPositioned();
  const std::size_t base = rows_.size();
  Place place;
  place.looseBase_ = static_cast<std::uint32_t>(loose_.size());
  // Copied here on the one reserving thread, because growing loose_ may move it; placePart then
  // has nothing but its own rows to write.
  loose_.insert(loose_.end(), part.loose_.begin(), part.loose_.end());
  if (!part.rows_.empty()) {
    // Compares remembered names instead of reading row base - 1, which may be reserved and not yet
    // written by its placePart.
    if (inOrder_ && base > 0 && compareNames(partsLastName_, part.firstName_) > 0) inOrder_ = false;
    partsLastName_ = part.lastName_;
  }
  inOrder_ = inOrder_ && part.inOrder_;
  for (const int m : part.marked_) marked_.push_back(static_cast<int>(base) + m);
  // Unset, for placePart to write.
  rows_.resize(base + part.rows_.size());
  // This pointer holds as long as rows_ is not moved, which is why fitsPart is asked before
  // reserving while other places are open.
  place.at_ = rows_.data() + base;
  return place;
}

// Touches the part and its own stretch of rows and no other member of the table, so different
// parts can be placed at the same time.
void ProviderTable::placePart(Part& part, const Place& place) {
  if (part.loose_.empty()) {
    std::copy(part.rows_.begin(), part.rows_.end(), place.at_);
  } else {
    Row* at = place.at_;
    for (Row row : part.rows_) {
      if (row.kind() == kLooseRow) row.low += place.looseBase_;
      *at++ = row;
    }
  }
  part = Part(*part.table_);
}

void ProviderTable::followMark() {
  const int r = rowCount() - 1;
  if (holdsMark(field(r, kCategories))) marked_.push_back(r);
}

static_assert(std::endian::native == std::endian::little, "the mark test reads a word lowest byte first");

bool ProviderTable::fileRowHoldsMark(std::string_view categories) const {
  // Every row read asks this. Most categories fit in eight bytes, which are looked at
  // at once: a byte's top bit is set where it equals the letter, exactly.
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const auto at = static_cast<std::size_t>(categories.data() - file_.get());
  // Eight bytes are read whatever the field's length, so a field too near the end of the file
  // takes the plain loop.
  if (categories.size() > kWord || at + kWord > fileSize_) return holdsMark(categories);
  // Too short for the pair; a size of 0 would also make the shift count below wrap.
  if (categories.size() < 2) return false;
  std::uint64_t word;
  std::memcpy(&word, categories.data(), kWord);
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Fu;
  // A byte of t is 0 where the letter matches. Adding 0x7F to its low seven bits sets the top bit
  // for anything else and never carries into the next byte: 0x00 ends as 0x80 after the inversion,
  // 0x0B as 0x00.
  auto equal = [&](char c) {
    const std::uint64_t t = word ^ (kOnes * static_cast<unsigned char>(c));
    return ~(((t & kLow) + kLow) | t | kLow);
  };
  // Bytes are read lowest first: byte i's letter pair starts where byte i is the
  // first letter and byte i + 1 the second, within the field.
  const std::uint64_t pairs = equal(kNewProviderLetters[0]) & (equal(kNewProviderLetters[1]) >> 8);
  // Keeps pairs that start before the field's last byte: 4 bytes give a mask of 24 bits, starts 0
  // to 2. "ABNE" matches at byte 2, while an N in the last byte cannot pair with what follows the
  // field.
  const std::uint64_t within =
      categories.size() == kWord ? ~std::uint64_t{0} >> 8 : (std::uint64_t{1} << (8 * (categories.size() - 1))) - 1;
  return (pairs & within) != 0;
}

void ProviderTable::categoriesChanged(int row) {
  const auto at = std::lower_bound(marked_.begin(), marked_.end(), row);
  const bool listed = at != marked_.end() && *at == row;
  const bool holds = holdsMark(field(row, kCategories));
  // The lower bound is also the place to insert, so the list stays sorted without duplicates.
  if (holds && !listed) marked_.insert(at, row);
  if (!holds && listed) marked_.erase(at);
}

void ProviderTable::shiftMarks(int from, int by) {
  for (auto m = std::lower_bound(marked_.begin(), marked_.end(), from); m != marked_.end(); ++m) *m += by;
}

// Name order needs no work here, as the appends and parts have followed it row by row.
void ProviderTable::finishFilling() {
  if (rows_.empty()) rows_.push_back(Row{});
  folded_.clear();
}

std::string_view ProviderTable::writtenRun(int r, int& end) const {
  auto i = static_cast<std::size_t>(r);
  if (i >= rows_.size() || !standsAsWritten(rows_[i])) return {};
  // Looks at the rows alone, 16 bytes each, so a save of a large table streams
  // through them at the pace of the memory.
  // Each row's end is worked out from that row alone, not added up along the run, so
  // that the rows are looked at side by side.
  const std::size_t begin = rows_[i].offset();
  std::size_t at = begin;
  for (; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    // Stops at a changed row, at a gap in the offsets or at a row with neither name nor keywords.
    // Records of 50 bytes at offsets 0, 50 and 120 give bytes 0 to 100 and end = 2.
    if (!standsAsWritten(row) || row.offset() != at || (row.length[kName - 1] | row.length[kKeywords - 1]) == 0) {
      break;
    }
    at = row.offset() + recordSize(row);
  }
  if (at == begin) return {};
  end = static_cast<int>(i);
  return {file_.get() + begin, at - begin};
}

bool ProviderTable::endsAsWritten(const Row& row) const {
  // The last line's end and the empty line.
  constexpr std::string_view kEnding = "\r\n\r\n";
  // A record is at least 30 bytes long, so stepping back four bytes from its end stays within it.
  const std::size_t end = row.offset() + recordSize(row);
  return end <= fileSize_ && std::string_view(file_.get() + end - kEnding.size(), kEnding.size()) == kEnding;
}

// Rows emptied here stay listed in positioned_; emptying them once more later changes nothing.
void ProviderTable::clearResultPositions(int from, int to) {
  for (int r = from; r < to; ++r) rows_[static_cast<std::size_t>(r)].result = kNoResult;
}

bool ProviderTable::clearResultPositions(std::size_t rows) {
  if (positionsKnown_) {
    // Taken from the back, so the shrinking list itself remembers where to go on; a row listed
    // twice is simply emptied twice.
    for (; rows > 0 && !positioned_.empty(); --rows) {
      rows_[static_cast<std::size_t>(positioned_.back())].result = kNoResult;
      positioned_.pop_back();
    }
    return !positioned_.empty();
  }
  // Without a list, every row is visited in steps: 2,500 rows at 1,000 a call return true, true,
  // false. Finish the sweep before giving new positions, or one set on a row already passed would
  // be neither emptied nor listed.
  const std::size_t end = std::min(rows_.size(), clearedRows_ + rows);
  for (std::size_t r = clearedRows_; r < end; ++r) rows_[r].result = kNoResult;
  clearedRows_ = end;
  if (end < rows_.size()) return true;
  clearedRows_ = 0;
  positioned_.clear();
  positionsKnown_ = true;
  return false;
}

int ProviderTable::rowOfResultPosition(int position) const {
  // Negative numbers are markers in the rows: -1 would match the first row without a position.
  if (position < 0) return -1;
  const std::string wanted = std::to_string(position);
  for (int r = 0; r < rowCount(); ++r) {
    const Row& row = rows_[static_cast<std::size_t>(r)];
    if (row.result == position) return r;
    // A text set through setField must match the decimal form exactly, so "07" is not found as 7.
    if (row.result == kResultAsText && resultText(row) == wanted) return r;
  }
  return -1;
}

}  // namespace navilot
