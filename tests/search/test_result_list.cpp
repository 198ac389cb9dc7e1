/*
 * Holds a custom list view to the behaviour of Qt's own QListView, then bounds its cost on a huge
 * model. The fixture puts both views on one shared string model, and the first test applies each
 * step to both before comparing their state and pixels. Steps build on one another, so selection
 * and scroll position carry over from one to the next. The second test uses a counting model to
 * show that adding a million lines does not lead to an index request for each.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fonts_ui.h"
#include "platform/widget_kit_ui.h"
#include "search/result_list_ui.h"

namespace navilot {
namespace {

// Lines of one model in the result list's view and in Qt's list view with lines of one
// size, set up alike as the main window sets up its list.
class ResultListAgainstListView : public ::testing::Test {
 protected:
  void SetUp() override {
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
      lines << QStringLiteral("Anbieter %1").arg(i, 4) + QString(40, QLatin1Char(' ')) + "KW";
    model_.setStringList(lines);
    // Only Qt's view is told this: it may then measure one line and use that size for the rest.
    list_.setUniformItemSizes(true);
    for (QListView* view : views()) {
      view->setModel(&model_);
      view->setFont(fixedPitchFont());
      view->setSelectionMode(QAbstractItemView::SingleSelection);
      view->setEditTriggers(QAbstractItemView::NoEditTriggers);
      view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      kit::drawControlsAsBlanks(*view, 16);
      view->resize(621, 161);
      view->show();
      // This has to follow setModel, which gives the view a new selection model and so drops an
      // earlier current line.
      view->setCurrentIndex(model_.index(0));
      view->setFocus();
    }
    QApplication::processEvents();
  }

  std::vector<QListView*> views() { return {&result_, &list_}; }

  // The two views after a step: the same current line, scroll bar and pixels.
  void expectAlike(const std::string& step) {
    // The scroll bars come and go with a layout of their own after the lines'.
    QApplication::processEvents();
    QApplication::processEvents();
    SCOPED_TRACE(step);
    EXPECT_EQ(result_.currentIndex().row(), list_.currentIndex().row());
    EXPECT_EQ(result_.verticalScrollBar()->value(), list_.verticalScrollBar()->value());
    EXPECT_EQ(result_.verticalScrollBar()->maximum(), list_.verticalScrollBar()->maximum());
    EXPECT_EQ(result_.verticalScrollBar()->pageStep(), list_.verticalScrollBar()->pageStep());
    // Indexes are equal only if they belong to the same model, so this comparison and those of
    // indexAt work because both views share model_.
    EXPECT_EQ(result_.selectionModel()->selectedIndexes(), list_.selectionModel()->selectedIndexes());
    // A point below the last line gives an invalid index; two of those are equal, so the views
    // must also agree on where the lines end.
    for (const QPoint p : {QPoint(5, 5), QPoint(300, 40), QPoint(600, 150), QPoint(5, 158)}) {
      EXPECT_EQ(result_.indexAt(p), list_.indexAt(p)) << p.x() << "," << p.y();
    }
    const QModelIndex shown = result_.indexAt(QPoint(5, 40));
    EXPECT_EQ(result_.visualRect(shown), list_.visualRect(shown));
    EXPECT_EQ(drawn(result_), drawn(list_));
  }

  // The view as drawn with the keyboard focus, which only one window has at a time.
  static QImage drawn(QListView& view) {
    view.activateWindow();
    view.setFocus();
    // Activation and focus changes may arrive as events, so they are handled before the grab;
    // otherwise the current line could be drawn as unfocused.
    QApplication::processEvents();
    return view.grab().toImage();
  }

  // Declared before the views and so destroyed after them: a view does not own its model, and both
  // point to this one until they are gone.
  QStringListModel model_;
  ResultListView result_;
  QListView list_;
};

TEST_F(ResultListAgainstListView, KeysClicksAndScrollingGiveTheListViewsLinesAndPixels) {
  expectAlike("shown");
  const struct {
    std::string name;
    std::function<void(QListView&)> step;
  } steps[] = {
      {"Down", [](QListView& v) { QTest::keyClick(&v, Qt::Key_Down); }},
      {"Page Down three times",
       [](QListView& v) {
         for (int i = 0; i < 3; ++i) QTest::keyClick(&v, Qt::Key_PageDown);
       }},
      {"Up", [](QListView& v) { QTest::keyClick(&v, Qt::Key_Up); }},
      {"Page Up", [](QListView& v) { QTest::keyClick(&v, Qt::Key_PageUp); }},
      {"Right and Left",
       [](QListView& v) {
         QTest::keyClick(&v, Qt::Key_Right);
         QTest::keyClick(&v, Qt::Key_Left);
       }},
      {"End", [](QListView& v) { QTest::keyClick(&v, Qt::Key_End); }},
      {"Page Down at the end", [](QListView& v) { QTest::keyClick(&v, Qt::Key_PageDown); }},
      {"click on the fourth line",
       [](QListView& v) {
         QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, {40, 56});
       }},
      {"Home", [](QListView& v) { QTest::keyClick(&v, Qt::Key_Home); }},
      {"click below the lines' middle",
       [](QListView& v) {
         QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, {500, 130});
       }},
      {"scrolled to a line at the centre",
       [](QListView& v) { v.scrollTo(v.model()->index(500, 0), QAbstractItemView::PositionAtCenter); }},
      {"scrolled to a line at the bottom",
       [](QListView& v) { v.scrollTo(v.model()->index(700, 0), QAbstractItemView::PositionAtBottom); }},
      {"scrolled to a line above", [](QListView& v) { v.scrollTo(v.model()->index(650, 0)); }},
      {"scroll bar moved", [](QListView& v) { v.verticalScrollBar()->setValue(321); }},
      {"Page Down after scrolling", [](QListView& v) { QTest::keyClick(&v, Qt::Key_PageDown); }},
      {"fewer lines than fit",
       [](QListView& v) {
         auto* m = static_cast<QStringListModel*>(v.model());
         // The step runs once for each view, but the model is shared: the first call removes rows
         // 5 to the end, 995 of the 1000, and the second finds 5 rows and only sets the current
         // line.
         if (m->rowCount() > 5) m->removeRows(5, m->rowCount() - 5);
         v.setCurrentIndex(m->index(4, 0));
       }},
      {"End with fewer lines", [](QListView& v) { QTest::keyClick(&v, Qt::Key_End); }},
  };
  // The order matters: each step starts where the last one left both views, and the one that cuts
  // the model down comes late because the scrolling steps need rows up to 700.
  for (const auto& s : steps) {
    for (QListView* view : views()) s.step(*view);
    expectAlike(s.name);
  }
}

// A model of many lines that counts what a view asks of it.
class CountingModel : public QAbstractListModel {
 public:
  explicit CountingModel(int lines) : lines_(lines) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : lines_; }
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override {
    // Counted here because a view needs an index before it can ask for a row's data; a pass over
    // all rows would show up as one count per row.
    ++asked;
    return QAbstractListModel::index(row, column, parent);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    return role == Qt::DisplayRole ? QVariant(QStringLiteral("Zeile %1").arg(index.row())) : QVariant();
  }
  void grow(int more) {
    // The last row is inclusive: growing 100 lines by 1,000,000 announces rows 100 to 1,000,099.
    // This needs more to be at least 1, and lines_ may change only between the begin and end
    // calls.
    beginInsertRows(QModelIndex(), lines_, lines_ + more - 1);
    lines_ += more;
    endInsertRows();
  }
  // Mutable because index is const and still has to count.
  mutable long asked = 0;

 private:
  int lines_;
};

TEST(ResultListView, ShowsAMillionMoreLinesWithoutAskingTheModelForEach) {
  CountingModel model(100);
  ResultListView view;
  view.setModel(&model);
  view.resize(621, 161);
  view.show();
  QApplication::processEvents();
  // Drops what the first 100 lines cost, so the count covers only the growth and the scrolling.
  model.asked = 0;
  model.grow(1'000'000);
  QApplication::processEvents();
  // A scroll bar clamps its value to its maximum, so the events after the growth must be handled
  // first, or this would stop at the old range.
  view.verticalScrollBar()->setValue(500'000);
  QApplication::processEvents();
  // The bar counts in lines: its maximum is the top line of the last page, so adding one page
  // gives the full 1,000,100.
  EXPECT_EQ(view.verticalScrollBar()->maximum() + view.verticalScrollBar()->pageStep(), 1'000'100);
  EXPECT_EQ(view.indexAt(QPoint(5, 20)).row(), 500'001);
  EXPECT_LT(model.asked, 1000);
}

}  // namespace
}  // namespace navilot
