#include "database/provider_table.h"

#include <algorithm>
#include <cstring>

#include "platform/code_page.h"

namespace navilot {
namespace {

// Rows per block of the table's storage: the first block, and the most (2 MiB of rows).
constexpr std::size_t kFirstBlock = 16;
constexpr std::size_t kLargestBlock = (std::size_t{2} << 20) / sizeof(ProviderRow);

}  // namespace

ProviderTable::ProviderTable() { rows_.push_back({newRow(), kNoResult}); }

ProviderRow* ProviderTable::newRow() {
  if (!spare_.empty()) {
    ProviderRow* row = spare_.back();
    spare_.pop_back();
    return row;
  }
  if (blockUsed_ == blockSize_) {
    // Small tables get small blocks; large ones 2 MiB blocks.
    blockSize_ = std::clamp<std::size_t>(rows_.size(), kFirstBlock, kLargestBlock);
    blocks_.push_back(std::make_unique<ProviderRow[]>(blockSize_));
    blockUsed_ = 0;
  }
  return &blocks_.back()[blockUsed_++];
}

void ProviderTable::releaseRow(ProviderRow* row) {
  *row = ProviderRow{};
  spare_.push_back(row);
}

void ProviderTable::setRowCount(int count) {
  count = std::max(count, 1);
  auto n = static_cast<std::size_t>(count);
  bool grows = n > rows_.size();
  if (n < rows_.size()) {
    for (std::size_t r = n; r < rows_.size(); ++r) releaseRow(rows_[r].row);
    rows_.resize(n);
    if (outOfPlace_ >= count) outOfPlace_ = -1;
  } else {
    while (rows_.size() < n) rows_.push_back({newRow(), kNoResult});
  }
  folded_.valid = false;
  if (grows) recheckOrder();
}

bool ProviderTable::fitsInOrder(int r) const {
  const std::string& name = field(r, kName);
  if (r > 0 && compareNames(field(r - 1, kName), name) > 0) return false;
  if (r + 1 < rowCount() && compareNames(name, field(r + 1, kName)) > 0) return false;
  return true;
}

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

void ProviderTable::setField(int row, int f, std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  Slot& slot = rows_[static_cast<std::size_t>(row)];
  (*slot.row)[static_cast<std::size_t>(f)] = std::move(text);
  if (f == kResultPos) slot.result = kResultAsText;
  if (f != kName) return;
  nameChanged(row);
  if (!inOrder_) return;
  if (outOfPlace_ == row) {
    if (fitsInOrder(row)) outOfPlace_ = -1;
  } else if (outOfPlace_ >= 0) {
    // A second row changes while one is out of place: the order is no longer known.
    inOrder_ = false;
  } else if (!fitsInOrder(row)) {
    outOfPlace_ = row;
  }
}

int ProviderTable::nameOrderPosition(std::string_view name) const {
  if (knownInNameOrder()) {
    auto it = std::lower_bound(rows_.begin(), rows_.end(), name, [](const Slot& slot, std::string_view n) {
      return compareNames((*slot.row)[kName], n) < 0;
    });
    return static_cast<int>(it - rows_.begin());
  }
  for (int r = 0; r < rowCount(); ++r) {
    if (compareNames(field(r, kName), name) >= 0) return r;
  }
  return rowCount();
}

void ProviderTable::prefetchAhead(int r, int f) const {
  // First the rows themselves, then, once they are near, the bytes of field f.
  constexpr int kRowsAhead = 32;
  constexpr int kTextAhead = 16;
  const auto n = static_cast<int>(rows_.size());
  if (r + kRowsAhead < n) {
    const ProviderRow& ahead = *rows_[static_cast<std::size_t>(r + kRowsAhead)].row;
    __builtin_prefetch(&ahead[kName]);
    __builtin_prefetch(&ahead[kKeywords]);
    __builtin_prefetch(&ahead[static_cast<std::size_t>(f)]);
  }
  if (r + kTextAhead < n) {
    __builtin_prefetch((*rows_[static_cast<std::size_t>(r + kTextAhead)].row)[static_cast<std::size_t>(f)].data());
  }
}

void ProviderTable::insertRow(int p) {
  p = std::clamp(p, 0, rowCount());
  rows_.insert(rows_.begin() + p, Slot{newRow(), kNoResult});
  folded_.valid = false;
  if (!inOrder_) return;
  if (outOfPlace_ >= 0) {
    inOrder_ = false;
  } else if (!fitsInOrder(p)) {
    outOfPlace_ = p;
  }
}

void ProviderTable::removeRow(int p) {
  if (p < 0 || p >= rowCount()) return;
  folded_.valid = false;
  if (rowCount() == 1) {
    *rows_[0].row = ProviderRow{};
    rows_[0].result = kNoResult;
    outOfPlace_ = -1;
    inOrder_ = true;
    return;
  }
  releaseRow(rows_[static_cast<std::size_t>(p)].row);
  rows_.erase(rows_.begin() + p);
  if (outOfPlace_ == p) {
    outOfPlace_ = -1;
  } else if (outOfPlace_ > p) {
    --outOfPlace_;
  }
}

void ProviderTable::insertInNameOrder(std::vector<ProviderRow> rows) {
  if (rows.empty()) return;
  const bool wasInOrder = knownInNameOrder();
  // Inserted one by one, a row lands before the first row of the table as it was that
  // compares greater or equal, and among the other new rows headed for the same place
  // before the first of equal or greater name: so each such group stands in name
  // order, equal names in reverse order of arrival.
  struct Arrival {
    int place;
    std::size_t index;
  };
  std::vector<Arrival> order;
  order.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::string& text : rows[i]) {
      if (text.size() > kMaxText) text.resize(kMaxText);
    }
    order.push_back({nameOrderPosition(rows[i][kName]), i});
  }
  std::sort(order.begin(), order.end(), [&rows](const Arrival& a, const Arrival& b) {
    if (a.place != b.place) return a.place < b.place;
    const int c = compareNames(rows[a.index][kName], rows[b.index][kName]);
    return c != 0 ? c < 0 : a.index > b.index;
  });

  std::vector<Slot> merged;
  merged.reserve(rows_.size() + rows.size());
  auto next = order.begin();
  for (std::size_t r = 0; r <= rows_.size(); ++r) {
    for (; next != order.end() && next->place == static_cast<int>(r); ++next) {
      ProviderRow* row = newRow();
      *row = std::move(rows[next->index]);
      merged.push_back({row, kResultAsText});
    }
    if (r < rows_.size()) merged.push_back(rows_[r]);
  }
  rows_ = std::move(merged);
  folded_.valid = false;
  // Rows put where the ordered walk would put them keep an ordered table in order.
  if (!wasInOrder) recheckOrder();
}

void ProviderTable::assign(std::vector<ProviderRow> rows) {
  startFilling();
  rows_.reserve(rows.size());
  for (auto& r : rows) appendRow() = std::move(r);
  finishFilling();
}

void ProviderTable::startFilling() {
  rows_.clear();
  folded_.valid = false;
  spare_.clear();
  blocks_.clear();
  blockSize_ = 0;
  blockUsed_ = 0;
  inOrder_ = true;
  outOfPlace_ = -1;
}

ProviderRow& ProviderTable::appendRow() {
  // The caller fills the row's texts, field 0 too, so field 0 keeps its text itself.
  rows_.push_back({newRow(), kResultAsText});
  return *rows_.back().row;
}

void ProviderTable::finishFilling() {
  if (rows_.empty()) rows_.push_back({newRow(), kNoResult});
  folded_.valid = false;
  recheckOrder();
}

void ProviderTable::writeResultText(const Slot& slot) {
  std::string& text = (*slot.row)[kResultPos];
  if (slot.result == kNoResult) {
    text.clear();
  } else if (slot.result != kResultAsText) {
    text = std::to_string(slot.result);
  }
}

void ProviderTable::clearResultPositions(int from, int to) {
  for (int r = from; r < to; ++r) rows_[static_cast<std::size_t>(r)].result = kNoResult;
}

int ProviderTable::rowOfResultPosition(int position) const {
  if (position < 0) return -1;
  const std::string wanted = std::to_string(position);
  for (int r = 0; r < rowCount(); ++r) {
    const Slot& slot = rows_[static_cast<std::size_t>(r)];
    if (slot.result == position) return r;
    if (slot.result == kResultAsText && (*slot.row)[kResultPos] == wanted) return r;
  }
  return -1;
}

// ---------------------------------------------------------------- folded names

void ProviderTable::nameChanged(int row) {
  if (!folded_.valid) return;
  const std::string& name = (*rows_[static_cast<std::size_t>(row)].row)[kName];
  const std::size_t at = folded_.start[static_cast<std::size_t>(row)];
  if (folded_.start[static_cast<std::size_t>(row) + 1] - at != name.size()) {
    folded_.valid = false;  // made anew when next needed
    return;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    folded_.bytes[at + i] = static_cast<char>(kFold.umlaut[static_cast<unsigned char>(name[i])]);
  }
}

const ProviderTable::FoldedNames& ProviderTable::foldedNames() const {
  if (folded_.valid) return folded_;
  folded_.bytes.clear();
  folded_.start.clear();
  folded_.start.reserve(rows_.size() + 1);
  for (const Slot& slot : rows_) {
    folded_.start.push_back(folded_.bytes.size());
    for (char c : (*slot.row)[kName]) folded_.bytes.push_back(static_cast<char>(kFold.umlaut[static_cast<unsigned char>(c)]));
  }
  folded_.start.push_back(folded_.bytes.size());
  folded_.valid = true;
  return folded_;
}

int ProviderTable::nextNameContaining(int from, int to, std::string_view needle) const {
  if (needle.empty() || from >= to) return to;
  const FoldedNames& names = foldedNames();
  const char* bytes = names.bytes.data();
  const auto& start = names.start;
  auto r = static_cast<std::size_t>(from);
  std::size_t pos = start[r];
  const std::size_t end = start[static_cast<std::size_t>(to)];
  while (pos + needle.size() <= end) {
    const void* hit = memmem(bytes + pos, end - pos, needle.data(), needle.size());
    if (hit == nullptr) break;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes);
    while (start[r + 1] <= at) ++r;  // the row whose name holds the hit's first byte
    if (at + needle.size() <= start[r + 1]) return static_cast<int>(r);
    pos = at + 1;  // the hit ran on into the next names
  }
  return to;
}

}  // namespace navilot
