#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <optional>

#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/messages_ui.h"
#include "database/t_neue_anb_form.h"
#include "search/navilot_app_ui.h"
#include "search/result_model.h"
#include "search/search_core.h"
#include "support/scripted_ui.h"

namespace navilot {
namespace {

using test::cp;
using test::crlf;
using test::providerRecord;

TEST(ResultLine, NameColumnThenShortestKeyword) {
  ProviderRow row{};
  row[kName] = std::string(50, 'N');
  row[kKeywords] = "LONG;KW";
  // The name is cut to 46 characters and padded to a column of 50; KW follows because it is
  // shorter than LONG.
  EXPECT_EQ(resultLine(row), std::string(46, 'N') + "    KW");
  row[kName] = cp("Öko");
  row[kKeywords] = "";
  // In the ANSI code page the umlaut is one byte, so 3 bytes and 47 blanks fill the column; as
  // UTF-8 the name would count 4.
  EXPECT_EQ(resultLine(row), cp("Öko") + std::string(47, ' '));
  row[kKeywords] = std::string(255, 'K');
  // The column of 50 and a keyword of 255 would make 305, but a line ends at 255.
  EXPECT_EQ(resultLine(row).size(), 255u);
}

// During a walk the list hears of new lines at once until it shows a screenful (128),
// then only when a frame is due and its lines would grow by a quarter; a last flush
// tells it of all.
TEST(ResultModel, TheListHearsOfNewLinesAtOnceUpToAScreenfulThenOncePerFrame) {
  const ProviderTable table;
  ResultModel model(table);
  auto appendLines = [&](int n) {
    for (int i = 0; i < n; ++i) model.append(0);
  };
  // After appending and flushing, heard is the row count the model reports, which may lag behind
  // the lines it holds.
  struct Step {
    int appended;
    bool frameDue;
    int heard;
  };
  // The list shows 10 lines, under 128, so 190 more are told at once. The next 300 wait for a
  // frame and then bring 200 to 500. Another 100 stay below a quarter of 500, which is 125; 25
  // more reach it, giving 625.
  const Step steps[] = {{10, false, 10}, {190, false, 200}, {300, false, 200},
                        {0, true, 500},  {100, true, 500},  {25, true, 625}};
  for (const Step& step : steps) {
    appendLines(step.appended);
    model.flushGrowing(step.frameDue);
    EXPECT_EQ(model.rowCount(), step.heard) << step.appended << " " << step.frameDue;
  }
  appendLines(1);
  model.flush();
  EXPECT_EQ(model.rowCount(), 626);
}

// A table in which each criterion finds something different.
std::string searchDatabase() {
  // The order matters: "Öko-Test", "ZDF online" and "ZDF Sport" must stay neighbours for the cases
  // that look for a match running from one name into the next. The groups AUTO and AUTOS check
  // that one is not taken for the other. Two records have no name, yet only one empty name is
  // expected under "Sonstige".
  return crlf({"[AOL-DATEN]"}) + providerRecord("Abend", "AZ", "MEZE", "D", "Zeitung am Abend") +
         providerRecord(cp("ärger"), "AERGER", "GERE", "D", "") +
         providerRecord(cp("Öko-Test"), "OEKO", "UW", "D", "") +
         providerRecord("ZDF online", "ZDF;ZDFONLINE", "ME", "D", "Fernsehen", "", "STANDARD ") +
         providerRecord("ZDF Sport", "SPORT", "SP", "D", cp("Tore und Ergebnisse"), "", "AUTOS ") +
         providerRecord("1. FC Musterstadt", "FC", "SPVB", "D") + providerRecord(" Blank", "BL", "", "U") +
         providerRecord(cp("ßtadt"), "SS", "ST", "J") + providerRecord(cp("Éclair"), "ECL", "BIME", "F", "") +
         providerRecord("Computerwoche", "CW", "COZE", "A", "", "", "AUTO STANDARD ") +
         providerRecord("Neu GmbH", "NEU", "CO NE ", "D") + providerRecord("Nur Name", "", "", "D") +
         providerRecord("", "NURKENNWORT", "", "D") + providerRecord("", "", "", "");
}

// Types text as key events, umlauts included (QTest's own key clicks take ASCII only).
void typeText(QWidget* target, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    // Sending is synchronous: the search a character starts has run before the next one is typed,
    // and the event may live on the stack.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
  }
}

std::vector<std::string> listedNames(TAOLForm& w) {
  std::vector<std::string> out;
  // Names come in the order of the list, turned from the code page to UTF-8 so that they compare
  // with the literals in this source.
  for (int r : w.rowList()) out.push_back(ansi::toUtf8(w.table().field(r, kName)));
  return out;
}

// Counts the events of one type that the widgets it watches receive.
class EventCounter : public QObject {
 public:
  // The count is held by reference, so it has to be declared before the counter and outlive it.
  EventCounter(QEvent::Type type, int& count) : type_(type), count_(count) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_) ++count_;
    // Returning false passes the event on, so watching a widget does not change how it behaves.
    return false;
  }

 private:
  QEvent::Type type_;
  int& count_;
};

class SearchTest : public ::testing::Test {
 protected:
  // Written in the constructor, since the test bodies build the application as their first step.
  SearchTest() { dir.write("AOLLISTE.TXT", searchDatabase()); }
  test::ProgramDir dir;
  test::ScriptedUi ui;
};

struct SelectionCase {
  int criterion;
  QString selection;  // empty for criteria without a selection
  std::vector<std::string> names;
};

TEST_F(SearchTest, SelectionCriteria) {
  // Ä and Ö are filed under A and O, while a digit, a leading blank, ß, É and an empty name all go
  // to "Sonstige".
  const SelectionCase cases[] = {
      {kCritAtoZ, "A..", {"Abend", "ärger"}},
      {kCritAtoZ, "O..", {"Öko-Test"}},
      {kCritAtoZ, "N..", {"Neu GmbH", "Nur Name"}},
      {kCritAtoZ, "Sonstige", {"1. FC Musterstadt", " Blank", "ßtadt", "Éclair", ""}},
      {kCritBranche, "Sport", {"ZDF Sport", "1. FC Musterstadt"}},
      {kCritBranche, "Erotik", {}},
      {kCritBranche, "Immobilien", {}},
      {kCritBranche, "Computer", {"Computerwoche", "Neu GmbH"}},
      {kCritBranche, "Stadtmagazine", {"ßtadt"}},
      {kCritRegion, QString::fromUtf8("Großbritannien"), {" Blank"}},
      {kCritRegion, "USA/International", {"Computerwoche"}},
      {kCritNeu, "", {"Neu GmbH"}},
      {kCritFavoriten, "STANDARD", {"ZDF online", "Computerwoche"}},
      {kCritFavoriten, "AUTO", {"Computerwoche"}},
      {kCritFavoriten, "AUTOS", {"ZDF Sport"}},
  };
  NavilotApp app;
  TAOLForm& w = app.main();
  for (const auto& c : cases) {
    w.ComboBox1->setCurrentIndex(c.criterion);
    if (!c.selection.isEmpty()) {
      int index = w.ComboBox2->findText(c.selection);
      // A missing entry gives -1, which would clear the selection and make the cases with an empty
      // result pass.
      ASSERT_GE(index, 0) << c.selection.toStdString();
      w.ComboBox2->setCurrentIndex(index);
    }
    EXPECT_EQ(listedNames(w), c.names) << criterionName(c.criterion) << " " << c.selection.toStdString();
  }
}

TEST_F(SearchTest, SelectionsOfEachCriterion) {
  NavilotApp app;
  TAOLForm& w = app.main();
  w.ComboBox1->setCurrentIndex(kCritBranche);
  EXPECT_EQ(w.ComboBox2->count(), 33);
  EXPECT_EQ(w.ComboBox2->itemText(0), "AOL Intern");
  EXPECT_EQ(w.ComboBox2->currentIndex(), 0);
  w.ComboBox1->setCurrentIndex(kCritRegion);
  EXPECT_EQ(w.ComboBox2->count(), 5);
  EXPECT_EQ(w.ComboBox2->itemText(0), "USA/International");
  w.ComboBox1->setCurrentIndex(kCritFavoriten);
  // These are the three groups the records name: STANDARD, AUTO and AUTOS.
  EXPECT_EQ(w.ComboBox2->count(), 3);
  EXPECT_EQ(w.ComboBox2->currentText(), "STANDARD");
  // Under the favourites a provider can be removed but not added; under the other criterion
  // checked below it is the reverse.
  EXPECT_FALSE(w.PersAddButton->isEnabled());
  EXPECT_FALSE(w.PersAddItem->isEnabled());
  EXPECT_TRUE(w.PersSubButton->isEnabled());
  EXPECT_TRUE(w.PrivClearItem->isEnabled());
  w.ComboBox1->setCurrentIndex(kCritNeu);
  // This criterion needs neither a selection nor a text. The window itself is never shown here, so
  // visibility is asked relative to it.
  EXPECT_FALSE(w.ComboBox2->isVisibleTo(&w));
  EXPECT_FALSE(w.Edit1->isVisibleTo(&w));
  EXPECT_TRUE(w.PersAddButton->isEnabled());
  EXPECT_FALSE(w.PersSubItem->isEnabled());
}

struct TextCase {
  int criterion;
  const char* typed;
  std::vector<std::string> names;
};

TEST_F(SearchTest, SearchStringCriteria) {
  // Case is ignored for umlauts too. A keyword search also looks at the marks: no keyword holds
  // "co", so both hits come from the mark CO. Any keyword of a record counts, as "zdfon" finds the
  // second one, ZDFONLINE.
  const TextCase cases[] = {
      {kCritName, "zdf", {"ZDF online", "ZDF Sport"}},
      {kCritName, "Ä", {"ärger"}},
      {kCritName, "ö", {"Öko-Test"}},
      {kCritName, "name", {"Nur Name"}},
      {kCritName, "stz", {}},    // "Öko-Test" then "ZDF online": no name holds it
      {kCritName, "nezdf", {}},  // "ZDF online" then "ZDF Sport"
      {kCritKennwort, "co", {"Computerwoche", "Neu GmbH"}},
      {kCritKennwort, "zdfon", {"ZDF online"}},
      {kCritKennwort, "ne", {"ZDF online", "Neu GmbH"}},  // ZDFONLINE, and the mark NE
      {kCritKennwort, "nurkenn", {""}},
      {kCritInfos, "ERGEB", {"ZDF Sport"}},
      {kCritInfos, "abend", {"Abend"}},
  };
  NavilotApp app;
  TAOLForm& w = app.main();
  for (const auto& c : cases) {
    w.ComboBox1->setCurrentIndex(c.criterion);
    // A change of criterion can keep the old text, so each case has to start from an empty field.
    w.Edit1->clear();
    typeText(w.Edit1, QString::fromUtf8(c.typed));
    EXPECT_EQ(listedNames(w), c.names) << criterionName(c.criterion) << " " << c.typed;
  }
}

TEST_F(SearchTest, ChoosingNameKeepsTheTextAndWaitsForAChange) {
  NavilotApp app;
  TAOLForm& w = app.main();
  w.ComboBox1->setCurrentIndex(kCritInfos);
  QTest::keyClicks(w.Edit1, "zeitung");
  EXPECT_EQ(listedNames(w), std::vector<std::string>{"Abend"});
  w.ComboBox1->setCurrentIndex(kCritName);
  EXPECT_TRUE(w.Edit1->isVisibleTo(&w));
  EXPECT_EQ(w.Edit1->text(), "zeitung");
  // "zeitung" was found in the infos; those lines must go, although no search by name has run yet.
  EXPECT_TRUE(w.resultLines().empty());
  EXPECT_TRUE(w.detailLines().empty());
  // This leaves "zeitun", and the change starts the search by name, which finds nothing.
  QTest::keyClick(w.Edit1, Qt::Key_Backspace);
  EXPECT_TRUE(listedNames(w).empty());
  w.Edit1->selectAll();
  QTest::keyClicks(w.Edit1, "abe");
  EXPECT_EQ(listedNames(w), std::vector<std::string>{"Abend"});
  w.Edit1->selectAll();
  // An empty text lists nothing, rather than every provider.
  QTest::keyClick(w.Edit1, Qt::Key_Delete);
  EXPECT_TRUE(listedNames(w).empty());
}

TEST_F(SearchTest, TypedTextThatIsNoEntryFindsNothing) {
  NavilotApp app;
  TAOLForm& w = app.main();
  w.ComboBox2->lineEdit()->selectAll();
  QTest::keyClicks(w.ComboBox2->lineEdit(), "Q.");
  // The text is no entry yet, so the index is -1, and the typed text must not be added to the
  // list.
  EXPECT_EQ(w.ComboBox2->currentIndex(), -1);
  EXPECT_EQ(w.ComboBox2->currentText(), "Q.");
  // One entry for each letter and "Sonstige" make 27; counted from A as 0, "Q.." is entry 16.
  EXPECT_EQ(w.ComboBox2->count(), 27);
  EXPECT_TRUE(listedNames(w).empty());
  QTest::keyClick(w.ComboBox2->lineEdit(), '.');  // "Q.." is an entry
  EXPECT_EQ(w.ComboBox2->currentIndex(), 16);
  w.ComboBox1->lineEdit()->selectAll();
  QTest::keyClicks(w.ComboBox1->lineEdit(), "Nix");
  EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
  EXPECT_EQ(w.ComboBox1->count(), 8);
  EXPECT_FALSE(w.ComboBox2->isVisibleTo(&w));
  EXPECT_FALSE(w.Edit1->isVisibleTo(&w));
  EXPECT_TRUE(w.resultLines().empty());
}

TEST_F(SearchTest, DetailsFollowTheSelectedLine) {
  NavilotApp app;
  TAOLForm& w = app.main();
  w.ComboBox1->setCurrentIndex(kCritName);
  QTest::keyClicks(w.Edit1, "zdf");
  // The search has selected the first line by itself. Its shortest keyword, ZDF, already stands in
  // the result line, so only ZDFONLINE is left to show here.
  EXPECT_EQ(w.detailLines(), (std::vector<std::string>{"Weitere Kennw.: ZDFONLINE", "Land/Region   : Deutschland",
                                                       "Infos         : Fernsehen"}));
  w.ListBox1->setFocus();
  QTest::keyClick(w.ListBox1, Qt::Key_Down);
  EXPECT_EQ(w.selectedLine(), 1);
  // SPORT is this provider's only keyword, so nothing follows the label.
  EXPECT_EQ(w.detailLines()[0], "Weitere Kennw.: ");
  EXPECT_EQ(ansi::toUtf8(w.detailLines()[2]), "Infos         : Tore und Ergebnisse");
  // The selected row can be found through the row list or through the result position stored in
  // the table; both must lead to the same row.
  EXPECT_EQ(w.selectedRowByRowList(), w.selectedRowByResultPosition());
  // The text is now "zdfx", which no name holds, so no provider is left to show.
  QTest::keyClick(w.Edit1, 'x');
  EXPECT_TRUE(w.detailLines().empty());
}

// Lets the window handle what a change posted: a list's layout, then the paint it asks for.
void settle() {
  // Handling one event can post the next, so a single pass could return before the paint has
  // happened.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// "zd" and "zdf" both list "ZDF online" first: the pane shows it as it was drawn, in
// the state a refilled pane has (the user's pick of one of its lines is gone).
TEST_F(SearchTest, ASearchEndingOnTheProviderShownLeavesTheDetailsAsDrawn) {
  dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Splash-Anzeige=False"}));
  NavilotApp app;
  TAOLForm& w = app.main();
  // Only a shown window receives paint events, so without this the counts below would stay at
  // zero.
  app.show();
  w.ComboBox1->setCurrentIndex(kCritName);
  QTest::keyClicks(w.Edit1, "zd");
  w.ListBox2->setCurrentRow(1);
  // The paints caused by the search and the pick have to be over before the counter is attached.
  settle();
  ASSERT_EQ(w.ListBox2->selectedItems().size(), 1);
  int paints = 0;
  EventCounter counter(QEvent::Paint, paints);
  // A list paints on its viewport, so the paint events arrive there and not at the list itself.
  w.ListBox2->viewport()->installEventFilter(&counter);
  QTest::keyClick(w.Edit1, 'f');
  settle();
  EXPECT_EQ(w.detailLines(), (std::vector<std::string>{"Weitere Kennw.: ZDFONLINE", "Land/Region   : Deutschland",
                                                       "Infos         : Fernsehen"}));
  EXPECT_TRUE(w.ListBox2->selectedItems().empty());
  EXPECT_EQ(w.ListBox2->currentRow(), -1);
  EXPECT_EQ(paints, 1);  // only to take the pick away
  QTest::keyClick(w.Edit1, Qt::Key_Backspace);
  settle();
  // Back at "zd" the first provider is still the same and no pick is left to clear, so nothing is
  // painted.
  EXPECT_EQ(paints, 1);
  QTest::keyClick(w.Edit1, 'x');
  settle();
  EXPECT_TRUE(w.detailLines().empty());
  // "zdx" finds nothing, and emptying the pane costs the second paint.
  EXPECT_EQ(paints, 2);
}

// Counts the paints of a list view's viewport that draw lines.
class LinePaintCounter : public QObject {
 public:
  explicit LinePaintCounter(QAbstractItemView& view) : view_(view) { view.viewport()->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && view_.model()->rowCount() > 0) ++paints;
    return false;
  }
  int paints = 0;

 private:
  QAbstractItemView& view_;
};

// A search that lets messages through (and so shows the lock) and changes the details
// draws the new details once: not first without their lines, and again once the pane has
// laid them out. The key comes through the event loop, as the user's does.
TEST_F(SearchTest, ASearchDrawsTheNewDetailsOnce) {
  dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Splash-Anzeige=False"}));
  NavilotApp app;
  TAOLForm& w = app.main();
  app.show();
  w.ComboBox1->setCurrentIndex(kCritName);
  QTest::keyClick(w.Edit1, 'd');
  settle();
  ASSERT_EQ(listedNames(w).front(), "Abend");
  w.setEventsEveryRow(true);
  LinePaintCounter details(*w.ListBox2);
  QCoreApplication::postEvent(w.Edit1, new QKeyEvent(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f")));
  settle();
  EXPECT_EQ(listedNames(w), (std::vector<std::string>{"ZDF online", "ZDF Sport"}));
  EXPECT_EQ(w.detailLines()[0], "Weitere Kennw.: ZDFONLINE");
  EXPECT_EQ(details.paints, 1);
}

TEST_F(SearchTest, HourglassExceptWhileTyping) {
  NavilotApp app;
  TAOLForm& w = app.main();
  // The count keeps running from test to test, so only the difference from here means anything.
  int before = WaitCursor::timesShown();
  w.ComboBox1->setCurrentIndex(kCritName);
  QTest::keyClicks(w.Edit1, "zdf");
  EXPECT_EQ(WaitCursor::timesShown(), before);
  w.ComboBox1->setCurrentIndex(kCritNeu);
  EXPECT_EQ(WaitCursor::timesShown(), before + 1);
  // The cursor must be gone again once the walk is over.
  EXPECT_FALSE(WaitCursor::active());
}

// A table long enough that events posted at the start arrive while the walk runs.
std::string longDatabase(int n) {
  std::string db = crlf({"[AOL-DATEN]"});
  // Even numbers give Alpha and odd ones Beta, so 200 records hold 100 of each.
  for (int i = 0; i < n; ++i)
    db += providerRecord((i % 2 ? "Beta " : "Alpha ") + std::to_string(i), "K" + std::to_string(i % 7));
  return db;
}

TEST(SearchWhileRunning, LockDisablesCommandsButNotTheSearchControls) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", longDatabase(200));
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  w.setEventsEveryRow(true);
  bool checked = false;
  // The timer cannot fire before the walk started below handles events, so these checks see the
  // window in its locked state.
  QTimer::singleShot(0, &w, [&] {
    checked = true;
    EXPECT_EQ(w.values().busy, 1);
    for (QToolButton* b : {w.ExitBtn, w.PersAddButton, w.AddButton, w.GotoButton, w.HelpButton, w.InfoButton})
      EXPECT_FALSE(b->isEnabled());
    for (QMenu* m : {w.DateiMenu, w.PrivMenu, w.DatenbankMenu, w.HilfeMenu}) EXPECT_FALSE(m->menuAction()->isEnabled());
    for (QAction* a : {w.ExitItem, w.Datenbankspeichern1, w.N2, w.About1, w.EditItem}) EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(w.ListBox1->isEnabled());
    EXPECT_FALSE(w.ListBox2->isEnabled());
    EXPECT_TRUE(w.ComboBox1->isEnabled());
    EXPECT_TRUE(w.ComboBox2->isEnabled());
    EXPECT_TRUE(w.Edit1->isEnabled());
    EXPECT_TRUE(w.AOLLogo->isEnabled());
  });
  // The call returns only when the walk has ended, so the lock must be gone on the lines after it.
  w.ComboBox2->setCurrentIndex(1);  // "B.."
  // Without this flag the test would also pass if the timer never fired and none of the checks
  // ran.
  EXPECT_TRUE(checked);
  EXPECT_EQ(w.values().busy, 0);
  EXPECT_TRUE(w.ExitBtn->isEnabled());
  EXPECT_TRUE(w.HilfeMenu->menuAction()->isEnabled());
  EXPECT_EQ(w.rowList().size(), 100u);
}

// The details of the last search are gone by the time the window gets to draw.
TEST(SearchWhileRunning, TheDetailsPaneIsEmptyWhileTheWalkLetsMessagesThrough) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", longDatabase(200));
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  // The pane must hold details beforehand, or finding it empty during the walk would prove
  // nothing.
  ASSERT_FALSE(w.detailLines().empty());
  w.setEventsEveryRow(true);
  // Stays without a value if the timer never fires, which tells that case apart from a pane that
  // still shows details.
  std::optional<bool> emptyDuringWalk;
  QTimer::singleShot(0, &w, [&] { emptyDuringWalk = w.detailLines().empty(); });
  w.ComboBox2->setCurrentIndex(1);  // "B.."
  EXPECT_EQ(emptyDuringWalk, std::optional<bool>(true));
  EXPECT_EQ(w.detailLines()[0], "Weitere Kennw.: ");
}

// Each time the walk lets messages through, the result list's scroll bar already covers
// the lines it has heard of, before the window draws it.
TEST(SearchWhileRunning, TheResultListIsLaidOutBeforeTheWalkLetsMessagesThrough) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", longDatabase(200));
  dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Splash-Anzeige=False"}));
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  app.show();
  w.setEventsEveryRow(true);
  int checked = 0;
  std::function<void()> check = [&] {
    if (w.values().busy != 1) return;
    const int lines = w.ListBox1->model()->rowCount();
    const QScrollBar* bar = w.ListBox1->verticalScrollBar();
    if (lines > 20) {
      ++checked;
      EXPECT_EQ(bar->maximum() + bar->pageStep(), lines);
    }
    QTimer::singleShot(0, &w, check);
  };
  QTimer::singleShot(0, &w, check);
  w.ComboBox2->setCurrentIndex(1);  // "B.."
  EXPECT_EQ(w.rowList().size(), 100u);
  EXPECT_GT(checked, 50);
}

// Commands come only through window messages: a walk that lets none through (a short
// table) never shows the lock, so the toolbar and the menus are not drawn anew.
TEST_F(SearchTest, AWalkThatLetsNoMessagesThroughLeavesTheToolbarAndMenusAlone) {
  NavilotApp app;
  TAOLForm& w = app.main();
  // Chosen before the counters are attached, so that only the changes caused by typing are
  // counted.
  w.ComboBox1->setCurrentIndex(kCritName);
  int changes = 0;
  EventCounter counter(QEvent::EnabledChange, changes);
  for (QToolButton* b : w.SpeedPanel->findChildren<QToolButton*>()) b->installEventFilter(&counter);
  w.ListBox1->installEventFilter(&counter);
  // Actions are no widgets and get no EnabledChange event, so their changed signal adds to the
  // same count.
  for (QAction* a : w.findChildren<QAction*>()) QObject::connect(a, &QAction::changed, [&] { ++changes; });
  typeText(w.Edit1, QStringLiteral("zdf"));
  EXPECT_EQ(listedNames(w), (std::vector<std::string>{"ZDF online", "ZDF Sport"}));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(w.ExitBtn->isEnabled());
}

TEST(SearchWhileRunning, KeystrokesRestartTheWalkForTheFinalText) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", longDatabase(300));
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  w.ComboBox1->setCurrentIndex(kCritName);
  w.setEventsEveryRow(true);
  // Each keystroke arrives while the walk started by the one before is running.
  QTimer::singleShot(0, &w, [&] {
    QTest::keyClick(w.Edit1, '1');
    // Posted after the "1" was typed, so the "9" arrives while the walk for "a1" is running.
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.Edit1, '9'); });
  });
  QTest::keyClick(w.Edit1, 'a');
  EXPECT_EQ(w.Edit1->text(), "a19");
  std::vector<std::string> expected;
  // "Alpha 190" has a blank before its number and does not hold "a19", so the expected list is
  // empty. Every name matches the first "a", so lines left over from that walk would show up in
  // the comparison.
  for (int i = 0; i < 300; i += 2) {
    std::string n = "Alpha " + std::to_string(i);
    if (n.find("a19") != std::string::npos || UpCaseUmlaut(n).find("A19") != std::string::npos) expected.push_back(n);
  }
  std::vector<std::string> names;
  for (int r : w.rowList()) names.emplace_back(w.table().field(r, kName));
  EXPECT_EQ(names, expected);
  EXPECT_EQ(w.resultLines().size(), expected.size());
  // Every row's result position agrees with the final list.
  int listed = 0;
  // Only listed rows have a result position, so one left behind by an abandoned walk would make
  // this count too high.
  for (int r = 0; r < w.table().rowCount(); ++r) listed += !w.table().field(r, kResultPos).empty();
  EXPECT_EQ(listed, static_cast<int>(expected.size()));
}

// A search by name folds the names a block of 65,536 rows at a time as it walks them. A
// keystroke that starts the walk over while the fold is partly done, and the search
// after an import, which changed the rows, list every provider whose name holds the text.
TEST(SearchWhileRunning, ANameSearchOverAFoldPartlyDoneListsEveryMatchingName) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", longDatabase(2 * 65536 + 500));
  dir.write("AOLNEU.TXT", crlf({"[ANBIETER+]", "N:Alpha 99 neu", "A:N", "", "N:Zeta 990", "A:N", ""}));
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  const ProviderTable& table = w.table();
  auto listed = [&] {
    std::vector<std::string> names;
    for (int r : w.rowList()) names.emplace_back(table.field(r, kName));
    return names;
  };
  auto holding = [&](const std::string& text) {
    std::vector<std::string> names;
    for (int r = 0; r < table.rowCount(); ++r) {
      if (UpCaseUmlaut(table.field(r, kName)).find(text) != std::string::npos)
        names.emplace_back(table.field(r, kName));
    }
    return names;
  };
  w.ComboBox1->setCurrentIndex(kCritName);
  w.setEventsEveryRow(true);
  // The second key comes in the first pause after the walk has folded names.
  std::optional<int> foldedAtKey;
  QTimer keyTimer;
  QObject::connect(&keyTimer, &QTimer::timeout, [&] {
    if (table.foldedNameRows() == 0) return;
    keyTimer.stop();
    foldedAtKey = table.foldedNameRows();
    QTest::keyClick(w.Edit1, '9');
  });
  keyTimer.start(0);
  QTest::keyClick(w.Edit1, '9');
  ASSERT_TRUE(foldedAtKey.has_value());
  EXPECT_LT(*foldedAtKey, table.rowCount());
  EXPECT_EQ(w.Edit1->text(), "99");
  EXPECT_EQ(listed(), holding("99"));
  EXPECT_EQ(table.foldedNameRows(), table.rowCount());

  ui.onModal<TNeueAnbForm>([](TNeueAnbForm& f) {
    f.OKButton->click();
    if (f.isVisible()) f.CloseButton->click();
  });
  w.NeueAnbButtonClick();
  EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{"Einlesen der Datei AOLNEU.TXT beendet"});
  EXPECT_EQ(table.rowCount(), 2 * 65536 + 502);
  const std::vector<std::string> found = listed();
  EXPECT_EQ(found, holding("99"));
  EXPECT_NE(std::find(found.begin(), found.end(), "Zeta 990"), found.end());
}

TEST(SearchWhileRunning, NewCriterionDuringTheWalkShowsOnlyItsResults) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", longDatabase(200));
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  w.setEventsEveryRow(true);
  QTimer::singleShot(0, &w, [&] { w.ComboBox1->setCurrentIndex(kCritNeu); });
  w.ComboBox2->setCurrentIndex(1);
  EXPECT_EQ(w.ComboBox1->currentIndex(), kCritNeu);
  // The new criterion finds nothing in this table, so any line here would come from the
  // interrupted walk for "B..".
  EXPECT_TRUE(w.rowList().empty());
  EXPECT_FALSE(w.ComboBox2->isVisibleTo(&w));
}

TEST(SearchWhileRunning, ClosingTheWindowEndsTheWalk) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", longDatabase(200));
  // Shown for the first time, the window would bring up the welcome page.
  dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Splash-Anzeige=False"}));
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  // The window has to be up first, or the check that it is no longer visible would hold without
  // the close.
  app.show();
  w.setEventsEveryRow(true);
  QTimer::singleShot(0, &w, [&] { w.close(); });
  w.ComboBox2->setCurrentIndex(1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.values().busy, 0);
  // A full walk would list all 100 Beta rows, so fewer show that it stopped early.
  EXPECT_LT(w.rowList().size(), 100u);
}

}  // namespace
}  // namespace navilot
