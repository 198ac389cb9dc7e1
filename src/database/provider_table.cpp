#include "database/provider_table.h"

#include <algorithm>

#include "platform/ansi.h"

namespace navilot {
namespace {

// Rows per block of the table's storage: the first block, and the most (2 MiB of rows).
constexpr std::size_t kFirstBlock = 16;
constexpr std::size_t kLargestBlock = (std::size_t{2} << 20) / sizeof(ProviderRow);

}  // namespace

unsigned char upCaseUmlautByte(unsigned char c) { return kFold.umlaut[c]; }

std::string UpCaseUmlaut(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(kFold.umlaut[static_cast<unsigned char>(c)]);
  return out;
}

std::string upCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(kFold.ascii[static_cast<unsigned char>(c)]);
  return out;
}

int compareNames(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;  // names in order share long beginnings
    unsigned char x = kFold.ascii[static_cast<unsigned char>(a[i])];
    unsigned char y = kFold.ascii[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

ProviderTable::ProviderTable() { rows_.push_back(newRow()); }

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
    for (std::size_t r = n; r < rows_.size(); ++r) releaseRow(rows_[r]);
    rows_.resize(n);
    if (outOfPlace_ >= count) outOfPlace_ = -1;
  } else {
    while (rows_.size() < n) rows_.push_back(newRow());
  }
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
  if (text.size() > ansi::kMaxText) text.resize(ansi::kMaxText);
  (*rows_[static_cast<std::size_t>(row)])[static_cast<std::size_t>(f)] = std::move(text);
  if (f != kName || !inOrder_) return;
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
    auto it = std::lower_bound(rows_.begin(), rows_.end(), name, [](const auto& row, std::string_view n) {
      return compareNames((*row)[kName], n) < 0;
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
    const ProviderRow& ahead = *rows_[static_cast<std::size_t>(r + kRowsAhead)];
    __builtin_prefetch(&ahead[kName]);
    __builtin_prefetch(&ahead[kKeywords]);
    __builtin_prefetch(&ahead[static_cast<std::size_t>(f)]);
  }
  if (r + kTextAhead < n) __builtin_prefetch((*rows_[static_cast<std::size_t>(r + kTextAhead)])[static_cast<std::size_t>(f)].data());
}

void ProviderTable::insertRow(int p) {
  p = std::clamp(p, 0, rowCount());
  rows_.insert(rows_.begin() + p, newRow());
  if (!inOrder_) return;
  if (outOfPlace_ >= 0) {
    inOrder_ = false;
  } else if (!fitsInOrder(p)) {
    outOfPlace_ = p;
  }
}

void ProviderTable::removeRow(int p) {
  if (p < 0 || p >= rowCount()) return;
  if (rowCount() == 1) {
    *rows_[0] = ProviderRow{};
    outOfPlace_ = -1;
    inOrder_ = true;
    return;
  }
  releaseRow(rows_[static_cast<std::size_t>(p)]);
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
      if (text.size() > ansi::kMaxText) text.resize(ansi::kMaxText);
    }
    order.push_back({nameOrderPosition(rows[i][kName]), i});
  }
  std::sort(order.begin(), order.end(), [&rows](const Arrival& a, const Arrival& b) {
    if (a.place != b.place) return a.place < b.place;
    const int c = compareNames(rows[a.index][kName], rows[b.index][kName]);
    return c != 0 ? c < 0 : a.index > b.index;
  });

  std::vector<ProviderRow*> merged;
  merged.reserve(rows_.size() + rows.size());
  auto next = order.begin();
  for (std::size_t r = 0; r <= rows_.size(); ++r) {
    for (; next != order.end() && next->place == static_cast<int>(r); ++next) {
      ProviderRow* row = newRow();
      *row = std::move(rows[next->index]);
      merged.push_back(row);
    }
    if (r < rows_.size()) merged.push_back(rows_[r]);
  }
  rows_ = std::move(merged);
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
  spare_.clear();
  blocks_.clear();
  blockSize_ = 0;
  blockUsed_ = 0;
  inOrder_ = true;
  outOfPlace_ = -1;
}

ProviderRow& ProviderTable::appendRow() {
  rows_.push_back(newRow());
  return *rows_.back();
}

void ProviderTable::finishFilling() {
  if (rows_.empty()) rows_.push_back(newRow());
  recheckOrder();
}

}  // namespace navilot
