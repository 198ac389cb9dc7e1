#pragma once

// The result list's view: a list view whose lines are all of one height, laid out by
// arithmetic. A list view lays out all of its lines each time it hears of new ones, one
// position per line, so showing the results of a large table cost the window more than
// finding them, and once the results ran to hundreds of thousands the window went
// without answering for as long as that took. This view finds a line's place from its
// number alone: its lines are the height of one line of the model, and the scroll bar
// moves by whole lines, as the list view's does. It draws, selects, scrolls and moves
// the current line with the keyboard as the list view does for lines of one height
// from top to bottom.

#include <QListView>

namespace navilot {

class ResultListView : public QListView {
  Q_OBJECT

 public:
  explicit ResultListView(QWidget* parent = nullptr);

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void doItemsLayout() override;
  // Lays out the lines now where the view has heard of new ones, instead of on its timer,
  // which runs after the window's next drawing and so draws the lines a second time.
  void layOutNow() { executeDelayedItemsLayout(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  int lineCount() const;
  int lineHeight() const { return lineSize_.height() > 0 ? lineSize_.height() : 1; }
  // Lines that fit into the viewport whole, at least one.
  int linesPerPage() const;
  int topLine() const;
  // The line at the viewport's height y, or -1.
  int lineAt(int y) const;
  QModelIndex line(int number) const;
  // A line's rectangle in the viewport.
  QRect lineRect(int number) const;

  // The size of one line, from the model's last line as the list view takes it for lines
  // of one size; measured again with each layout.
  QSize lineSize_;
  QPersistentModelIndex hover_;
};

}  // namespace navilot
