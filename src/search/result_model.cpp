/*
 * Serves search hits to a list view as row numbers whose text is made on request. Appended rows
 * stay hidden from the view until a flush raises the shown count to the number collected, and the
 * view's questions are answered from that count alone. A walk therefore has to finish with a plain
 * flush, or its last lines may stay unseen.
 */
#include "search/result_model.h"

#include "platform/ansi.h"
#include "search/search_core.h"

namespace navilot {
namespace {

// More lines than a result list shows at once, even maximized.
constexpr int kScreenful = 128;

}  // namespace

ResultModel::ResultModel(const ProviderTable& table, QObject* parent) : QAbstractListModel(parent), table_(table) {}

int ResultModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

QModelIndex ResultModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || row >= shown_ || column != 0 || parent.isValid()) return {};
  return createIndex(row, column);
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shown_) return {};
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  int r = rows_[static_cast<std::size_t>(index.row())];
  // A row number beyond the table's present end gives an empty answer instead of reading past it.
  if (r >= table_.rowCount()) return {};
  return ansi::toQString(resultLine(table_.view(r)));
}

void ResultModel::clear() {
  beginResetModel();
  rows_.clear();
  shown_ = 0;
  endResetModel();
}

void ResultModel::flush() {
  int total = static_cast<int>(rows_.size());
  if (total == shown_) return;
  // Qt wants the last new row, not the count: going from 10 to 15 lines announces rows 10 to 14.
  // The shown count must change between the begin and end calls.
  beginInsertRows(QModelIndex(), shown_, total - 1);
  shown_ = total;
  endInsertRows();
}

void ResultModel::flushGrowing(bool frameDue) {
  const auto total = static_cast<int>(rows_.size());
  // With 200 lines shown, a due frame passes on 50 new ones but holds back 49.
  if (shown_ < kScreenful || (frameDue && total - shown_ >= shown_ / 4)) flush();
}

// Includes lines not yet flushed to the view.
std::vector<std::string> ResultModel::lines() const {
  std::vector<std::string> out;
  out.reserve(rows_.size());
  for (int r : rows_) out.push_back(resultLine(table_.view(r)));
  return out;
}

}  // namespace navilot
