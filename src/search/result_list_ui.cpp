/*
 * Places, finds and paints lines by multiplying or dividing by one line height, with no stored
 * position per line. doItemsLayout() measures a sample line into lineSize_, and updateGeometries()
 * turns that and the line count into scroll ranges. The other methods convert between line numbers
 * and viewport positions, starting from the vertical scroll bar's value, which is the number of
 * the top line. Qt may put a layout off, so visualRect() and indexAt() run a pending one before
 * they rely on the size.
 */
#include "search/result_list_ui.h"

#include <QAccessible>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>

#include <algorithm>

namespace navilot {

ResultListView::ResultListView(QWidget* parent) : QListView(parent) { setUniformItemSizes(true); }

int ResultListView::lineCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

// A line cut off at the bottom is not counted: a height of 210 with lines of 20 gives 10.
int ResultListView::linesPerPage() const { return std::max(1, viewport()->height() / lineHeight()); }

int ResultListView::topLine() const { return verticalScrollBar()->value(); }

int ResultListView::lineAt(int y) const {
  if (y < 0) return -1;
  const int number = topLine() + y / lineHeight();
  return number < lineCount() ? number : -1;
}

QModelIndex ResultListView::line(int number) const {
  return number >= 0 && number < lineCount() ? model()->index(number, modelColumn(), rootIndex()) : QModelIndex();
}

QRect ResultListView::lineRect(int number) const {
  // As wide as the viewport, or as the line where that is wider.
  return {-horizontalOffset(), (number - topLine()) * lineHeight(), std::max(lineSize_.width(), viewport()->width()),
          lineHeight()};
}

void ResultListView::doItemsLayout() {
  // Cleared first, so that an empty model leaves an invalid size, which updateGeometries() takes
  // as nothing to scroll and lineHeight() as 1.
  lineSize_ = {};
  const int count = lineCount();
  if (count > 0 && itemDelegate()) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex sample = line(count - 1);
    lineSize_ = itemDelegateForIndex(sample)->sizeHint(option, sample);
  }
  // The scroll bars and a repaint, without the list view's layout of every line.
  QAbstractItemView::doItemsLayout();
}

void ResultListView::updateGeometries() {
  const int count = lineCount();
  if (geometry().isEmpty() || count == 0 || !lineSize_.isValid()) {
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
  } else {
    // The scroll bar's steps are whole lines; its last value shows the last page. Where
    // all lines fit, the list view's page is one more than the lines.
    const int page = count <= viewport()->height() / lineHeight() ? count + 1 : linesPerPage();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setRange(0, std::max(0, count - page));
    horizontalScrollBar()->setSingleStep(lineSize_.width());
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                           ? 0
                                           : std::max(0, lineSize_.width() - viewport()->width()));
  }
  // Goes past QListView's own version, which would set the scroll bars again from layout data this
  // view does not fill.
  QAbstractItemView::updateGeometries();
}

int ResultListView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int ResultListView::verticalOffset() const { return topLine() * lineHeight(); }

// Moving the bar from 10 to 13 arrives as dy -3, which at a line height of 20 shifts the picture
// up by 60 pixels. The region still waiting for a repaint has to move by the same amount.
void ResultListView::scrollContentsBy(int dx, int dy) {
  // The vertical scroll bar counts lines.
  scrollDirtyRegion(dx, dy * lineHeight());
  viewport()->scroll(dx, dy * lineHeight());
}

QRect ResultListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) return {};
  // A pending layout may change the line height and the scroll range, so it has to run before the
  // rectangle is worked out. The cast is needed because running it is not a const operation.
  const_cast<ResultListView*>(this)->executeDelayedItemsLayout();
  if (index.row() >= lineCount()) return {};
  return lineRect(index.row());
}

QModelIndex ResultListView::indexAt(const QPoint& point) const {
  const_cast<ResultListView*>(this)->executeDelayedItemsLayout();
  const QModelIndex index = line(lineAt(point.y()));
  // lineAt() looks at the height alone; the rectangle test turns away points to the left or right
  // of the line.
  return index.isValid() && lineRect(index.row()).contains(point) ? index : QModelIndex();
}

void ResultListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (index.parent() != rootIndex() || index.column() != modelColumn()) return;
  const QRect rect = visualRect(index);
  if (!rect.isValid()) return;
  const QRect area = viewport()->rect();
  // A line already in full view is only repainted, so the list does not jump under the user.
  if (hint == EnsureVisible && area.contains(rect)) {
    viewport()->update(rect);
    return;
  }
  if (hint == EnsureVisible) {
    if (rect.top() < area.top()) {
      hint = PositionAtTop;
    } else if (rect.bottom() > area.bottom()) {
      hint = PositionAtBottom;
    } else {
      return;  // in view from top to bottom, only wider than the view
    }
  }
  const int row = index.row();
  // Capped at row + 1 so that the values below cannot drop under 0. With a page of 10, row 25 at
  // the bottom gives 25 - 10 + 1 = 16 and centred 25 - 5 = 20; row 3 at the bottom gives fit 4 and
  // value 0.
  const int fit = std::min(linesPerPage(), row + 1);
  switch (hint) {
    case PositionAtTop:
      verticalScrollBar()->setValue(row);
      break;
    case PositionAtBottom:
      verticalScrollBar()->setValue(row - fit + 1);
      break;
    case PositionAtCenter:
      verticalScrollBar()->setValue(row - fit / 2);
      break;
    default:
      break;
  }
}

QModelIndex ResultListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int count = lineCount();
  const QModelIndex current = currentIndex();
  if (count == 0) return {};
  // With no current line, whatever key was pressed leads to the first one, End included.
  if (!current.isValid()) return line(0);
  const int row = current.row();
  // A page moves so that the line that was current stays in view.
  const int page = std::max(1, linesPerPage() - 1);
  switch (action) {
    case MoveUp:
    case MovePrevious:
      return line(std::max(0, row - 1));
    case MoveDown:
    case MoveNext:
      return line(std::min(count - 1, row + 1));
    case MovePageUp:
      return line(std::max(0, row - page));
    case MovePageDown:
      return line(std::min(count - 1, row + page));
    case MoveHome:
      return line(0);
    case MoveEnd:
      return line(count - 1);
    case MoveLeft:
    case MoveRight:
      return current;  // one column of lines: nothing beside it
  }
  return current;
}

void ResultListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (!selectionModel()) return;
  // A click selects the line at its height; a rectangle the lines from the one at its top
  // to the one at its bottom, when both are lines.
  const QModelIndex first = line(lineAt(rect.top()));
  const QModelIndex last = rect.width() == 1 && rect.height() == 1 ? first : line(lineAt(rect.bottom()));
  QItemSelection selection;
  if (first.isValid() && last.isValid()) selection.select(first, last);
  // Called even with an empty selection, so that a clearing command still takes effect when the
  // click lies below the last line.
  selectionModel()->select(selection, command);
}

QRegion ResultListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const int top = topLine();
  // One line more than a full page, to take in a line cut off at the bottom. Ranges are clipped to
  // this span, so a selection of very many lines adds just the part in view.
  const int bottom = top + linesPerPage();
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.parent() != rootIndex()) continue;
    const int first = std::max(range.top(), top);
    const int last = std::min(range.bottom(), bottom);
    if (first <= last) region += lineRect(first).united(lineRect(last));
  }
  return region;
}

bool ResultListView::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
      // Kept here because paintEvent() needs it and the base class does not give out its own hover
      // index. The event still goes on to the base class below.
      hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
      break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
      hover_ = QModelIndex();
      break;
    default:
      break;
  }
  return QListView::viewportEvent(event);
}

void ResultListView::paintEvent(QPaintEvent* event) {
  if (!itemDelegate() || lineCount() == 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QStylePainter painter(viewport());
  const QModelIndex current = currentIndex();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  const QStyle::State state = option.state;
  const bool enabled = (state & QStyle::State_Enabled) != 0;
  const QRect dirty = event->rect();
  const int first = topLine() + std::max(dirty.top(), 0) / lineHeight();
  const int last = std::min(lineCount() - 1, topLine() + dirty.bottom() / lineHeight());
  for (int number = first; number <= last; ++number) {
    const QModelIndex index = line(number);
    // As the list view draws a line: across the viewport, in the model's state for it.
    option.rect = lineRect(number);
    option.rect.setWidth(viewport()->width());
    // The option is reused for all lines, so its state starts afresh each time; otherwise a
    // selected or disabled line would pass its flags on to the next.
    option.state = state;
    if (selectionModel() && selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (enabled) {
      const bool itemEnabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
      if (!itemEnabled) option.state &= ~QStyle::State_Enabled;
      option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
    }
    if (focus && current == index) {
      option.state |= QStyle::State_HasFocus;
      // The local variable named state hides the view's method, hence the explicit this.
      if (this->state() == EditingState) option.state |= QStyle::State_Editing;
    }
    option.state.setFlag(QStyle::State_MouseOver, index == hover_);
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

void ResultListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // What the list view tells assistive tools, with the line's number as its place.
  if (QAccessible::isActive() && current.isValid()) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
  }
  // Passes over QListView's version, which would send a focus event of its own in addition to the
  // one above.
  QAbstractItemView::currentChanged(current, previous);
}

void ResultListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (QAccessible::isActive()) {
    // Sends one event for a change, naming the top line of its first range, however many lines
    // changed. An empty part is not announced.
    const auto tell = [this](const QItemSelection& lines, QAccessible::Event type) {
      if (lines.isEmpty() || !lines.first().isValid()) return;
      QAccessibleEvent event(this, type);
      event.setChild(lines.first().top());
      QAccessible::updateAccessibility(&event);
    };
    tell(selected, QAccessible::SelectionAdd);
    tell(deselected, QAccessible::SelectionRemove);
  }
  // Skips QListView's version for the same reason as in currentChanged().
  QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace navilot
