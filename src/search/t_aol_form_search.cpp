// The search: choosing a criterion, running the walk over the Provider table while
// letting window messages through, and the details pane of the selected line.

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>

#include <optional>

#include "database/keywords.h"
#include "database/vocabularies.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/messages_ui.h"
#include "platform/widget_kit_ui.h"
#include "search/result_list_ui.h"
#include "search/result_model.h"
#include "search/search_walk.h"
#include "search/t_aol_form.h"

namespace navilot {
namespace {

// Window messages are let through at most this often during a walk: often enough that
// typing stays smooth and a keystroke restarts the walk at once, rarely enough that a
// large table is not walked at the pace of the event loop.
constexpr qint64 kEventIntervalNs = 1'000'000;

std::vector<std::string> letterEntries() {
  std::vector<std::string> out;
  for (int i = 0; i < kLetterSelections; ++i) out.push_back(letterSelection(i));
  return out;
}

std::vector<std::string> fromQStrings(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& s : list) out.push_back(ansi::fromQString(s));
  return out;
}

qint64 monotonicNs() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.nsecsElapsed();
}

}  // namespace

void TAOLForm::showPair(bool selection, bool searchString) {
  Label2->setVisible(selection);
  ComboBox2->setVisible(selection);
  Label3->setVisible(searchString);
  Edit1->setVisible(searchString);
}

void TAOLForm::fillSelection(const std::vector<std::string>& entries) {
  const QSignalBlocker block(ComboBox2);
  ComboBox2->clear();
  for (const auto& e : entries) ComboBox2->addItem(ansi::toQString(e));
  ComboBox2->setCurrentIndex(entries.empty() ? -1 : 0);
}

void TAOLForm::onComboTextEdited(QComboBox* box, const QString& text) {
  // Typed text selects the entry it names; any other text leaves no selected position,
  // and the typed text stays as it is.
  int index = box->findText(text, Qt::MatchFixedString);
  if (index == box->currentIndex()) return;
  {
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
    box->setEditText(text);
  }
  if (box == ComboBox1) {
    ComboBox1Change();
  } else {
    ComboBox2Change();
  }
}

void TAOLForm::emptyResults() {
  model_->clear();
  emptyDetails();
}

void TAOLForm::emptyDetails() {
  ListBox2->clear();
  ListBox2->doItemsLayout();
}

void TAOLForm::CopyPrivCombo(QComboBox& target, const std::string& preselect) {
  const std::vector<std::string> names = PrivCombo.names();
  const QSignalBlocker block(&target);
  target.clear();
  for (const auto& n : names) target.addItem(ansi::toQString(n));
  target.setCurrentIndex(ProfileList::preselectIndex(names, preselect));
}

void TAOLForm::ComboBox1Change() {
  emptyResults();
  setFavouritesState(false);
  showPair(false, false);
  fillSelection({});
  switch (ComboBox1->currentIndex()) {
    case kCritAtoZ:
      showPair(true, false);
      fillSelection(letterEntries());
      FormActivate();
      break;
    case kCritName:
    case kCritKennwort:
      showPair(false, true);
      break;
    case kCritBranche:
      showPair(true, false);
      fillSelection(fromQStrings(BranchString));
      FormActivate();
      break;
    case kCritRegion:
      showPair(true, false);
      fillSelection(fromQStrings(RegionString));
      FormActivate();
      break;
    case kCritInfos:
      showPair(false, true);
      FormActivate();
      break;
    case kCritNeu:
      FormActivate();
      break;
    case kCritFavoriten:
      setFavouritesState(true);
      showPair(true, false);
      CopyPrivCombo(*ComboBox2, kStandardProfile);
      FormActivate();
      break;
    default:
      break;  // typed text that names no criterion
  }
}

void TAOLForm::ComboBox2Change() { FormActivate(); }

void TAOLForm::Edit1Change() { FormActivate(SearchCause::Typing); }

SearchQuery TAOLForm::currentQuery() const {
  SearchQuery q;
  q.criterion = ComboBox1->currentIndex();
  q.selection = ComboBox2->currentIndex();
  if (q.selection >= 0) q.selectionText = ansi::fromQString(ComboBox2->itemText(q.selection));
  q.searchText = ansi::fromQString(Edit1->text());
  return q;
}

bool TAOLForm::processPendingMessages() {
  const qint64 now = monotonicNs();
  if (!eventsEveryRow_ && now - lastEvents_ < kEventIntervalNs) return false;
  // Commands come only through window messages, so the lock needs to be seen only from
  // the first time the walk lets them through: a walk that ends before that leaves the
  // toolbar and the menus as they were instead of drawing them twice.
  if (!lockShown_) {
    setSearchLock(true);
    emptyDetails();
    lockShown_ = true;
  }
  // Beyond its first screenful the list hears of new lines once a frame: each time it
  // hears, it lays out all its lines again.
  const bool frameDue = now - lastFlush_ >= kit::kFrameNs;
  if (frameDue) lastFlush_ = now;
  model_->flushGrowing(frameDue);
  static_cast<ResultListView*>(ListBox1)->layOutNow();
  QApplication::processEvents(QEventLoop::AllEvents);
  lastEvents_ = monotonicNs();
  return true;
}

// The walk's view of the window: it lists into the result model and, in its pauses, lets
// the window's messages through and reads the search controls again.
class TAOLForm::WalkWindow final : public WalkHost {
 public:
  explicit WalkWindow(TAOLForm& w) : w_(w) {}

  // The search as the controls show it; a change from here on restarts the walk.
  PreparedQuery start() {
    w_.Edit1->setModified(false);
    criterion_ = w_.ComboBox1->currentIndex();
    selection_ = w_.ComboBox2->currentIndex();
    return PreparedQuery(w_.currentQuery());
  }

  void listed(int row) override { w_.model_->append(row); }

  WalkTurn pause(PreparedQuery& query) override {
    if (!w_.processPendingMessages()) return WalkTurn::Continue;
    if (w_.closing_) return WalkTurn::Stop;
    if (!changed()) return WalkTurn::Continue;
    query = start();
    w_.emptyResults();
    return WalkTurn::Restart;
  }

 private:
  bool changed() const {
    return w_.Edit1->isModified() || criterion_ != w_.ComboBox1->currentIndex() ||
           selection_ != w_.ComboBox2->currentIndex();
  }

  TAOLForm& w_;
  int criterion_ = -1;
  int selection_ = -1;
};

void TAOLForm::FormActivate(SearchCause cause) {
  if (values_.busy == 1) return;  // the running walk notices the change itself
  values_.busy = 1;
  std::optional<WaitCursor> hourglass;
  if (cause != SearchCause::Typing) hourglass.emplace();
  // The details pane keeps the last search's lines until the window can draw (the walk
  // empties it then): a search that ends first on the provider shown leaves it as drawn.
  model_->clear();
  WalkWindow walk(*this);
  PreparedQuery query = walk.start();
  lastEvents_ = monotonicNs();
  lastFlush_ = lastEvents_;
  if (!closing_) walkProviders(table_, std::move(query), walk, eventsEveryRow_ ? WalkPace{1, true} : WalkPace{});
  model_->flush();

  if (model_->rowCount() > 0) ListBox1->setCurrentIndex(model_->index(0));
  ListBox1Click();
  hourglass.reset();
  if (lockShown_) {
    setSearchLock(false);
    lockShown_ = false;
  }
  setFavouritesState(ComboBox1->currentIndex() == kCritFavoriten);
  values_.busy = 0;
}

void TAOLForm::ListBox1Click() { showDetails(detailsOfSelection()); }

QStringList TAOLForm::detailsOfSelection() const {
  int line = selectedLine();
  if (line < 0) return {};
  int r = model_->rowList()[static_cast<std::size_t>(line)];
  if (r >= table_.rowCount()) return {};
  const ProviderRowView row = table_.view(r);
  return {
      ansi::toQString(cut255(kDetailKeywordsLabel + GetWeitereKennworte(row[kKeywords]))),
      ansi::toQString(cut255(kDetailRegionLabel + regionNameOfField(row[kRegion]))),
      ansi::toQString(cut255(kDetailInfoLabel + std::string(row[kInfo]))),
  };
}

void TAOLForm::showDetails(const QStringList& lines) {
  bool same = ListBox2->count() == lines.size();
  for (int i = 0; same && i < ListBox2->count(); ++i) same = ListBox2->item(i)->text() == lines[i];
  if (!same) {
    ListBox2->clear();
    ListBox2->addItems(lines);
    ListBox2->doItemsLayout();
    return;
  }
  // Left as drawn, in the state a refilled pane has: nothing current, nothing selected.
  ListBox2->selectionModel()->clear();
  ListBox2->scrollToTop();
}

int TAOLForm::selectedLine() const {
  QModelIndex current = ListBox1->currentIndex();
  if (!current.isValid() || current.row() >= model_->rowCount()) return -1;
  return current.row();
}

int TAOLForm::selectedRowByRowList() const {
  int line = selectedLine();
  return line < 0 ? -1 : model_->rowList()[static_cast<std::size_t>(line)];
}

int TAOLForm::selectedRowByResultPosition() const { return table_.rowOfResultPosition(selectedLine()); }

const std::vector<int>& TAOLForm::rowList() const { return model_->rowList(); }

std::vector<std::string> TAOLForm::resultLines() const { return model_->lines(); }

std::vector<std::string> TAOLForm::detailLines() const {
  std::vector<std::string> out;
  for (int i = 0; i < ListBox2->count(); ++i) out.push_back(ansi::fromQString(ListBox2->item(i)->text()));
  return out;
}

}  // namespace navilot
