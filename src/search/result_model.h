#pragma once

// The result list's model. The walk appends row numbers as it finds them; the lines
// are made from the table only when the view draws them, and the view learns of new
// lines in batches, so a search of a large table creates no object per line.

#include <QAbstractListModel>
#include <vector>

#include "database/provider_table.h"

namespace navilot {

class ResultModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit ResultModel(const ProviderTable& table, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // Asked twice for every line each time the view lays out its lines: made without the
  // virtual calls of the base class's bounds check.
  QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void clear();
  void append(int tableRow) { rows_.push_back(tableRow); }
  // Tells the view about the lines appended since the last flush.
  void flush();
  // The same during a walk, but only once the new lines are worth it: a list view lays
  // out all its lines each time it hears of more, so telling it of every few lines
  // would make a long walk cost the square of its results. It hears at once while it
  // shows less than a screenful, and later, when `frameDue`, if its lines would grow by
  // a quarter.
  void flushGrowing(bool frameDue);

  // The row list: entry k is the table row of result line k.
  const std::vector<int>& rowList() const { return rows_; }
  // All lines (Windows-1252), for tests and the accessibility of the list.
  std::vector<std::string> lines() const;

 private:
  const ProviderTable& table_;
  std::vector<int> rows_;
  int shown_ = 0;
};

}  // namespace navilot
