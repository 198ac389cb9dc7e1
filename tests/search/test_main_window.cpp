#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <sys/stat.h>

#include "platform/ansi.h"
#include "platform/help_ui.h"
#include "platform/text_file.h"
#include "search/help_file.h"
#include "search/navilot_app_ui.h"
#include "search/result_list_ui.h"
#include "settings/t_change_dec_form.h"
#include "support/save_faults.h"
#include "support/scripted_ui.h"
#include "support/test_screens.h"

namespace navilot {
namespace {

using test::cp;
using test::crlf;
using test::providerRecord;

// Has to stay above kDatabaseWrites, whose initializer reads it through severalBlocks. Within one
// source file such constants are initialized from top to bottom.
const std::string kHeader = crlf({"[AOL-DATEN]"});

// Four records whose order in the file matters, because tests address them by table row: 0
// Abendzeitung, 1 Bahn, 2 Ärzte-Zeitung, 3 adac. The umlaut and the lower-case name must both be
// found under A, while Bahn must not.
std::string sampleDatabase() {
  return kHeader + providerRecord("Abendzeitung", "AZ;ABENDZEITUNG", "MEZE", "D", "Tageszeitung", "", "STANDARD ") +
         providerRecord("Bahn", "BAHN", "RE", "D", "Fahrplan") + providerRecord(cp("Ärzte-Zeitung"), "AERZTE", "GEZE") +
         providerRecord("adac", "ADAC", "AURE", "D", "", "", "AUTO ");
}

// Gives each test its own directory and scripted UI. The program is not a member: a test creates
// it only after writing its files and arming any fault the start is meant to meet.
class MainWindowTest : public ::testing::Test {
 protected:
  // The welcome page stays off, so showing the main window opens no dialog.
  void SetUp() override {
    // Faults are armed through free functions and do not belong to the fixture. They are therefore
    // reset on both sides of a test, so that one left over cannot hit the next.
    faults::reset();
    dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Splash-Anzeige=False"}));
  }
  void TearDown() override { faults::reset(); }
  test::ProgramDir dir;
  test::ScriptedUi ui;
};

TEST_F(MainWindowTest, StartShowsTheProvidersUnderA) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  TAOLForm& w = app.main();
  EXPECT_EQ(w.windowTitle(), "Navilot");
  EXPECT_EQ(w.ComboBox1->currentText(), "A - Z");
  EXPECT_EQ(w.ComboBox2->currentText(), "A..");
  EXPECT_EQ(w.ComboBox2->count(), 27);
  EXPECT_EQ(w.ComboBox2->itemText(26), "Sonstige");
  EXPECT_TRUE(w.ComboBox2->isVisibleTo(&w));
  EXPECT_FALSE(w.Edit1->isVisibleTo(&w));
  // The keyword starts at character 50. "Abendzeitung" has 12 characters and gets 38 blanks,
  // "Ärzte-Zeitung" has 13 in the code page and gets 37, and "adac" has 4 and gets 46.
  EXPECT_EQ(w.resultLines(), (std::vector<std::string>{"Abendzeitung" + std::string(38, ' ') + "AZ",
                                                       cp("Ärzte-Zeitung") + std::string(37, ' ') + "AERZTE",
                                                       "adac" + std::string(46, ' ') + "ADAC"}));
  EXPECT_EQ(w.rowList(), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(w.table().field(0, kResultPos), "0");
  EXPECT_EQ(w.table().field(1, kResultPos), "");
  EXPECT_EQ(w.table().field(3, kResultPos), "2");
  EXPECT_EQ(w.selectedLine(), 0);
  // The first keyword, AZ, already stands in the result line, so only the remaining one appears
  // here. The country code D is shown as a country name.
  EXPECT_EQ(w.detailLines(), (std::vector<std::string>{"Weitere Kennw.: ABENDZEITUNG", "Land/Region   : Deutschland",
                                                       "Infos         : Tageszeitung"}));
  // An entry is the profile name and its number of providers, joined by a semicolon. The blank
  // that ends the name in the record is not part of the entry.
  EXPECT_EQ(w.profiles().entries(), (std::vector<std::string>{"AUTO;1", "STANDARD;1"}));
  EXPECT_EQ(w.values().busy, 0);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_TRUE(w.PersAddButton->isEnabled());
  EXPECT_FALSE(w.PersSubButton->isEnabled());
  EXPECT_FALSE(w.PrivClearItem->isEnabled());
  EXPECT_TRUE(w.ListBox1->isEnabled());
}

TEST_F(MainWindowTest, LayoutAndAccessibleNames) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  TAOLForm& w = app.main();
  EXPECT_EQ(w.ListBox1->geometry(), QRect(10, 125, 621, 161));
  // The results in the view whose lines stand by their numbers.
  EXPECT_NE(qobject_cast<ResultListView*>(w.ListBox1), nullptr);
  EXPECT_EQ(w.ListBox2->geometry(), QRect(10, 325, 621, 51));
  EXPECT_EQ(w.Edit1->geometry().topLeft(), w.ComboBox2->geometry().topLeft());
  EXPECT_EQ(w.Header1->sectionSize(0), 397);
  EXPECT_EQ(w.Header1->sectionSize(1), 72);
  EXPECT_FALSE(w.Header1->sectionsClickable());
  EXPECT_EQ(w.ComboBox1->accessibleName(), "Suchkriterium");
  EXPECT_EQ(w.ComboBox2->accessibleName(), "Suchauswahl");
  EXPECT_EQ(w.Edit1->accessibleName(), "Suchstring");
  EXPECT_EQ(w.ListBox1->accessibleName(), "Ergebnisliste");
  EXPECT_EQ(w.ListBox2->accessibleName(), "Details");
  EXPECT_EQ(w.GotoButton->accessibleName(),
            QString::fromUtf8("Aktuell selektierten Anbieter in Kurzwahl-Liste des AOL-Clients übernehmen"));
  EXPECT_EQ(w.ExitBtn->geometry(), QRect(7, 7, 35, 34));
  EXPECT_EQ(w.HelpButton->x(), 415);
  EXPECT_EQ(w.ExitItem->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
  EXPECT_EQ(w.ExitItem->statusTip(), "Anwendung verlassen");
  EXPECT_EQ(w.AOLLogo->toolTip(), QString::fromUtf8("Info über Navilot"));
  EXPECT_EQ(w.ComboBox1->insertPolicy(), QComboBox::NoInsert);
}

// The pixels of a picture that are not transparent.
int drawnPixels(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
  }
  return drawn;
}

// The toolbar's pictures and the window icon come as ready images, each drawn with
// something in it, and each with an image of twice the size for doubled screens.
TEST_F(MainWindowTest, ToolbarPicturesAreReadyImagesForBothScales) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  TAOLForm& w = app.main();
  std::vector<std::pair<QString, QIcon>> icons = {{"window", w.windowIcon()}, {"AOLLogo", w.AOLLogo->icon()}};
  for (QToolButton* b : w.SpeedPanel->findChildren<QToolButton*>()) {
    if (b != w.AOLLogo) icons.emplace_back(b->objectName(), b->icon());
  }
  ASSERT_EQ(icons.size(), 14u);
  for (const auto& [name, icon] : icons) {
    SCOPED_TRACE(name.toStdString());
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_EQ(sizes[1], sizes[0] * 2);
    const QImage image = icon.pixmap(sizes[0]).toImage();
    EXPECT_GT(drawnPixels(image), image.width() * image.height() / 8);
  }
}

TEST_F(MainWindowTest, HintsReachTheStatusBar) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  TAOLForm& w = app.main();
  // Imitates what Qt does when the pointer enters the button. Qt passes a status tip event up the
  // chain of parents, so sending it to the button tests the whole way to the window's status line.
  QStatusTipEvent tip(w.AddButton->statusTip());
  QApplication::sendEvent(w.AddButton, &tip);
  EXPECT_EQ(w.StatusText->text(), "Neuen Anbieter in Datenbank aufnehmen");
  // An empty tip is what arrives when the pointer leaves, and it has to clear the line.
  QStatusTipEvent none{QString()};
  QApplication::sendEvent(w.AddButton, &none);
  EXPECT_EQ(w.StatusText->text(), "");
}

// The status line takes its font with the first hint, in the place it had while empty.
TEST_F(MainWindowTest, HintsAreShownInArialNineWhereTheEmptyLineWas) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  TAOLForm& w = app.main();
  app.show();
  QApplication::processEvents();
  // Taken after the window is shown and its events are processed, so it is the final layout and
  // not a provisional one. A font set with the first hint could otherwise move the line unnoticed.
  const QRect empty = w.StatusText->geometry();
  QStatusTipEvent tip(w.AddButton->statusTip());
  QApplication::sendEvent(w.AddButton, &tip);
  QApplication::processEvents();
  EXPECT_EQ(w.StatusText->font().family(), "Arial");
  EXPECT_EQ(w.StatusText->font().pointSize(), 9);
  EXPECT_EQ(w.StatusText->geometry(), empty);
}

TEST_F(MainWindowTest, LogoFollowsTheRightEdgeOnlyWhenWider) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  TAOLForm& w = app.main();
  app.show();
  QApplication::processEvents();
  w.resize(900, 500);
  QApplication::processEvents();
  // The logo keeps its left edge 37 pixels from the right end of the panel as the window grows.
  EXPECT_EQ(w.AOLLogo->x(), w.SpeedPanel->width() - 37);
  EXPECT_EQ(w.SpeedPanel->width(), w.centralWidget()->width());
  // Remembered at 900 pixels. Shrinking to 500 must leave the logo there, even though that is
  // beyond the new right edge.
  const int before = w.AOLLogo->x();
  w.resize(500, 500);
  QApplication::processEvents();
  EXPECT_EQ(w.AOLLogo->x(), before);
}

// The logo is its picture alone: no raised frame under the mouse, no sunken one or shift
// while pressed, as a plain tool button of the toolbar has.
TEST_F(MainWindowTest, LogoIsDrawnAsItsPictureAtRestUnderTheMouseAndPressed) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  app.show();
  TAOLForm& w = app.main();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QPoint middle = w.AOLLogo->rect().center();
  const QImage rest = w.AOLLogo->grab().toImage();
  QTest::mouseMove(w.AOLLogo, middle);
  QApplication::processEvents();
  ASSERT_TRUE(w.AOLLogo->underMouse());
  EXPECT_EQ(w.AOLLogo->grab().toImage(), rest);
  QTest::mousePress(w.AOLLogo, Qt::LeftButton, {}, middle);
  ASSERT_TRUE(w.AOLLogo->isDown());
  EXPECT_EQ(w.AOLLogo->grab().toImage(), rest);
  // Let go beside it, which runs no command.
  QTest::mouseRelease(w.AOLLogo, Qt::LeftButton, {}, QPoint(-10, middle.y()));
  EXPECT_TRUE(ui.boxes().empty());
  // Nothing but the picture on the toolbar's background.
  QImage picture(rest.size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(w.SpeedPanel->palette().color(QPalette::Window));
  QPainter painter(&picture);
  painter.drawPixmap(0, 0, w.AOLLogo->icon().pixmap(w.AOLLogo->iconSize()));
  painter.end();
  EXPECT_EQ(rest.convertToFormat(QImage::Format_ARGB32_Premultiplied), picture);
}

// Ten result lines of 16 pixels fill the result list, three detail lines of 15 the
// details pane.
TEST_F(MainWindowTest, ResultLinesAreSixteenPixelsHighAndDetailLinesFifteen) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  app.show();
  QApplication::processEvents();
  TAOLForm& w = app.main();
  ASSERT_EQ(w.ListBox1->model()->rowCount(), 3);
  ASSERT_EQ(w.ListBox2->count(), 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(w.ListBox1->visualRect(w.ListBox1->model()->index(row, 0)), QRect(0, 16 * row, 619, 16));
    EXPECT_EQ(w.ListBox2->visualRect(w.ListBox2->model()->index(row, 0)).topLeft(), QPoint(0, 15 * row));
    EXPECT_EQ(w.ListBox2->visualRect(w.ListBox2->model()->index(row, 0)).height(), 15);
  }
}

TEST_F(MainWindowTest, WindowComesUpCentredAt640By480) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  app.show();
  QApplication::processEvents();
  TAOLForm& w = app.main();
  EXPECT_EQ(w.frameGeometry().size(), QSize(640, 480));
  const QPoint offset = w.frameGeometry().center() - w.screen()->availableGeometry().center();
  // The Manhattan length adds the horizontal and vertical distance, so one pixel of rounding in
  // each direction is still accepted.
  EXPECT_LE(offset.manhattanLength(), 2);  // rounding of the two centres
  EXPECT_FALSE(w.isMaximized());
}

TEST_F(MainWindowTest, FileMenuShowsItsLeadingSeparator) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  app.show();
  TAOLForm& w = app.main();
  // popup returns at once, whereas exec would wait for the menu to close. Processing events
  // afterwards lets the menu be laid out before it is measured.
  w.DateiMenu->popup(w.mapToGlobal(QPoint(0, 0)));
  QApplication::processEvents();
  // value(0) gives a null pointer for an empty menu instead of reading past the end, and the
  // assertion checks for that first.
  QAction* first = w.DateiMenu->actions().value(0);
  ASSERT_TRUE(first && first->isSeparator());
  const QRect line = w.DateiMenu->actionGeometry(first);
  EXPECT_GE(line.height(), 5);  // room above and below the line, clear of the menu's frame
  EXPECT_LE(line.bottom(), w.DateiMenu->actionGeometry(w.Datenbankspeichern1).top());
  // A line is drawn across it: within its height some row stands out from the menu.
  const QImage shot = w.DateiMenu->grab().toImage();
  // The two start at the opposite ends of the scale, so the first pixel sets both. The samples run
  // down one column through the middle of the separator and must cross the drawn line.
  int lightest = 0;
  int darkest = 255;
  for (int y = line.top(); y <= line.bottom(); ++y) {
    const int l = shot.pixelColor(line.center().x(), y).lightness();
    lightest = std::max(lightest, l);
    darkest = std::min(darkest, l);
  }
  EXPECT_GE(lightest - darkest, 40);
  w.DateiMenu->close();
}

// Every capital letter of the code page, accented ones and those with a cedilla or an
// ogonek-like hook included.
std::string codePageCapitals() {
  // The 26 plain letters come first, and the drawing test cuts the string at position 26 to
  // separate them from the others. With these four and the 30 from the loop there are 60 capitals.
  std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8A\x8C\x8E\x9F";
  for (int c = 0xC0; c <= 0xDE; ++c) {
    if (c != 0xD7) capitals += static_cast<char>(c);  // 0xD7 is the multiplication sign
  }
  return capitals;
}

// How much each shown row of `view` differs from its background, summed over its pixels.
std::vector<qint64> inkPerRow(QAbstractItemView& view) {
  const QImage shot = view.viewport()->grab().toImage();
  std::vector<qint64> ink;
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    // Clipped to the picture, so a row that is partly or wholly out of view adds only what can be
    // seen. Without the clipping, pixels outside the image would be read.
    const QRect r = view.visualRect(view.model()->index(row, 0)) & shot.rect();
    qint64 sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      // Each pixel line takes its own background from near the right end of the row, so the text
      // must not reach that far.
      const int background = shot.pixelColor(r.right() - 1, y).lightness();
      for (int x = r.left(); x < r.right(); ++x) sum += std::abs(shot.pixelColor(x, y).lightness() - background);
    }
    ink.push_back(sum);
  }
  return ink;
}

// The rows as drawn at their own height, and as drawn with room to spare: a glyph that
// is cut at its row's edge leaves less ink.
void expectRowsDrawnWhole(QAbstractItemView& view, const QString& itemSelector, int rows) {
  const std::vector<qint64> drawn = inkPerRow(view);
  const QString styleSheet = view.styleSheet();
  const QSize size = view.size();
  view.setStyleSheet(itemSelector + QStringLiteral(" { height: 40px; }"));
  // Three rows need 120 pixels and get 130, so none is scrolled out of view. The width stays the
  // same, which leaves the height as the only difference between the two pictures.
  view.resize(size.width(), 40 * rows + 10);
  const std::vector<qint64> roomy = inkPerRow(view);
  // Style and size are put back before the assertion below, because a failing ASSERT leaves the
  // function at once.
  view.setStyleSheet(styleSheet);
  view.resize(size);
  ASSERT_GE(drawn.size(), static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    // Two blank pictures would be equal as well, so there must be some ink before the comparison
    // means anything.
    EXPECT_GT(roomy[row], 0) << row;
    EXPECT_EQ(drawn[row], roomy[row]) << "row " << row;
  }
}

TEST_F(MainWindowTest, EveryCapitalOfTheCodePageIsDrawnWholeInBothLists) {
  const std::string capitals = codePageCapitals();
  // The three names start with A or Ä, so they are listed together under the first letter. Between
  // them they hold the accented and the plain capitals, and the first record also carries the full
  // set in its keywords and its information text for the detail list.
  dir.write("AOLLISTE.TXT",
            kHeader + providerRecord(cp("Ärzte im CAFÉ ZÜRICH ÄÖÜ"), "AB;" + capitals, "", "", capitals) +
                providerRecord("A" + capitals.substr(26), "QY") + providerRecord("A" + capitals.substr(0, 26), "JG"));
  NavilotApp app;
  app.show();
  QApplication::processEvents();
  TAOLForm& w = app.main();
  ASSERT_EQ(w.resultLines().size(), 3u);
  // The start selects the first line. Without the highlight, the lines are measured against the
  // same plain background.
  w.ListBox1->clearSelection();
  expectRowsDrawnWhole(*w.ListBox1, QStringLiteral("QListView::item"), 3);
  expectRowsDrawnWhole(*w.ListBox2, QStringLiteral("QListWidget::item"), 3);
}

// The leftmost column of `image` within `from`..`to` that holds a pixel darker than
// the image's background there; -1 for none.
int firstInkColumn(const QImage& image, int from, int to, int top, int bottom) {
  // Goes column by column from the left, so the first hit is the leftmost one. Dark means a
  // lightness below 128 on a scale of 0 to 255, which requires dark text on a light background.
  for (int x = from; x <= to; ++x) {
    for (int y = top; y <= bottom; ++y) {
      if (image.pixelColor(x, y).lightness() < 128) return x;
    }
  }
  return -1;
}

TEST_F(MainWindowTest, TheKeywordColumnStandsUnderItsHeading) {
  dir.write("AOLLISTE.TXT", kHeader + providerRecord("Abendzeitung", "KLAUS"));
  NavilotApp app;
  app.show();
  QApplication::processEvents();
  TAOLForm& w = app.main();
  w.ListBox1->clearSelection();
  const QImage header = w.Header1->grab().toImage();
  const int section = w.Header1->sectionViewportPosition(1);
  // Begins one pixel inside the section and leaves out two pixel lines at the top and bottom, so
  // that borders are not taken for text.
  const int heading = firstInkColumn(header, section + 1, section + 30, 2, header.height() - 3);
  const QImage list = w.ListBox1->grab().toImage();
  const QRect row = w.ListBox1->visualRect(w.ListBox1->model()->index(0, 0));
  // The picture covers the list with its frame, while visualRect counts from the viewport inside
  // it. Mapping adds the offset of the frame.
  const int rowTop = w.ListBox1->viewport()->mapTo(w.ListBox1, row.topLeft()).y();
  // The search starts 20 pixels left of the section, so a keyword that begins too early is
  // measured at its true position and not at the edge of the search range.
  const int keyword = firstInkColumn(list, section - 20, section + 30, rowTop, rowTop + row.height() - 1);
  ASSERT_GE(heading, 0);
  ASSERT_GE(keyword, 0);
  // In the same character column: less than a character's width apart.
  const double characterWidth = QFontMetricsF(w.ListBox1->font()).horizontalAdvance(QLatin1Char('M'));
  // Each column counts from the left edge of its own widget. Adding the widget's x puts both on
  // the same scale.
  EXPECT_LT(std::abs(w.ListBox1->x() + keyword - (w.Header1->x() + heading)), characterWidth);
}

// The picture of line `row` of `list` as drawn, scrolled into view.
QImage drawnLine(QListView& list, int row) {
  const QModelIndex index = list.model()->index(row, 0);
  list.scrollTo(index);
  return list.viewport()->grab(list.visualRect(index)).toImage();
}

// A hand-edited name or info line holding a tab or another control character: each is
// drawn as one blank, so the columns stay where they are, and the text keeps it.
TEST_F(MainWindowTest, EveryControlCharacterIsDrawnAsOneBlank) {
  std::string controls;
  for (int c = 0; c < 0x20; ++c) {
    if (c != '\n' && c != '\r') controls += static_cast<char>(c);  // these end a line of the file
  }
  controls += "\x7f\x81\x8d\x8f\x90\x9d";
  std::string database = kHeader + providerRecord("A b", "KW", "", "", "x y");
  for (char c : controls)
    database += providerRecord(std::string("A") + c + "b", "KW", "", "", std::string("x") + c + "y");
  dir.write("AOLLISTE.TXT", database);
  NavilotApp app;
  app.show();
  QApplication::processEvents();
  TAOLForm& w = app.main();
  ASSERT_EQ(w.resultLines().size(), controls.size() + 1);
  w.ListBox1->clearSelection();
  const QImage blankLine = drawnLine(*w.ListBox1, 0);
  w.ListBox1->setCurrentIndex(w.ListBox1->model()->index(0, 0));
  const QImage blankDetails = w.ListBox2->grab().toImage();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    SCOPED_TRACE("byte " + std::to_string(static_cast<unsigned char>(controls[i])));
    ASSERT_EQ(w.table().field(w.rowList()[row], kName), std::string("A") + controls[i] + "b");
    w.ListBox1->setCurrentIndex(w.ListBox1->model()->index(row, 0));
    EXPECT_EQ(w.detailLines().back().back(), 'y');
    EXPECT_EQ(w.detailLines().back()[w.detailLines().back().size() - 2], controls[i]);
    EXPECT_TRUE(w.ListBox2->grab().toImage() == blankDetails);
    w.ListBox1->clearSelection();
    EXPECT_TRUE(drawnLine(*w.ListBox1, row) == blankLine);
  }
}

TEST_F(MainWindowTest, MissingDatabaseShowsTheFileErrorAndNoCriterion) {
  NavilotApp app;
  TAOLForm& w = app.main();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, "Navilot10");
  EXPECT_EQ(ui.boxes()[0].icon, messages::Icon::Stop);
  EXPECT_EQ(ui.boxTexts()[0], "Datei nicht gefunden.");
  EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
  EXPECT_TRUE(w.resultLines().empty());
  // Choosing a criterion by hand after the failed start must work on the empty table and find
  // nothing.
  w.ComboBox1->setCurrentIndex(kCritNeu);
  EXPECT_TRUE(w.resultLines().empty());
  // Saving creates the file, with nothing in it but the header.
  w.Datenbankspeichern1Click();
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), kHeader);
}

TEST_F(MainWindowTest, ExitWritesBothFilesAsTheProgramWritesThem) {
  // Irregular on purpose: a line before the header, tags in lower case and blank lines. Saving
  // drops the first line and writes the records in the regular form.
  dir.write("aolliste.txt", crlf({"junk", "[AOL-DATEN]", "n:Abc", "a:K", "", "", "N:Def", "P:X"}));
  NavilotApp app;
  app.show();
  app.main().ExitItemClick();
  EXPECT_FALSE(app.main().isVisible());
  EXPECT_EQ(dir.read("aolliste.txt"),
            kHeader + providerRecord("Abc", "K", "", "") + providerRecord("Def", "", "", "", "", "", "X"));
  // The key missing from the file is added at the end with an empty value, and the existing line
  // keeps its place.
  EXPECT_EQ(dir.read("NVCONFIG.INI"), crlf({"[KONFIGURATION]", "Splash-Anzeige=False", "Decoderverzeichnis="}));
  // The file is written back under its lower-case name. A second AOLLISTE.TXT next to it would
  // show up here.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"NVCONFIG.INI", "aolliste.txt"}));
}

TEST_F(MainWindowTest, CloseBoxWritesNothing) {
  const std::string db = sampleDatabase();
  dir.write("AOLLISTE.TXT", db);
  NavilotApp app;
  app.show();
  // A change held only in memory gives the window something to lose. The unchanged settings file,
  // still without the directory key, shows that it was not rewritten either.
  app.main().table().setField(0, kName, "Changed");
  app.main().close();
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), db);
  EXPECT_EQ(dir.read("NVCONFIG.INI"), crlf({"[KONFIGURATION]", "Splash-Anzeige=False"}));
}

TEST_F(MainWindowTest, FailedSaveShowsTheErrorKeepsTheFileAndTheProgramRuns) {
  const std::string db = sampleDatabase();
  dir.write("AOLLISTE.TXT", db);
  NavilotApp app;
  app.show();
  TAOLForm& w = app.main();
  w.table().setField(0, kInfo, "changed");
  // Makes the first write fail with a full disk. The database is saved before the settings, so the
  // command stops there and NVCONFIG.INI must stay untouched too.
  faults::arm(faults::Step::Write, 1, ENOSPC);
  w.ExitItemClick();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{"Kapazität des Datenträgers erschöpft."});
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), db);
  EXPECT_EQ(dir.read("NVCONFIG.INI"), crlf({"[KONFIGURATION]", "Splash-Anzeige=False"}));
  // No half-written extra file may remain in the directory.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"AOLLISTE.TXT", "NVCONFIG.INI"}));
  // The edit stays in memory, so the user can try to save again.
  EXPECT_EQ(w.table().field(0, kInfo), "changed");

  // The settings failing alone: the database is written, the program still runs.
  ui.clearBoxes();
  // The database is the first file the command creates and goes through. The second one, for the
  // settings, is refused.
  faults::arm(faults::Step::Create, 2, EACCES);
  w.ExitItemClick();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{"Kann nicht nach " + dir.path() + "NVCONFIG.INI schreiben"});
  EXPECT_NE(dir.read("AOLLISTE.TXT"), db);
}

// A database of several write blocks, so that every write of the save can fail.
std::string severalBlocks(const std::string& firstInfo) {
  // Only this record depends on the argument. The result for "changed" is therefore exactly the
  // file expected after the information text of row 0 is set to "changed".
  std::string db = kHeader + providerRecord("Aachener Nachrichten", "AN", "MEZE", "D", firstInfo);
  for (int i = 0; i < 3000; ++i) {
    // Starting at 10000 gives each number five digits, up to 12999, so the generated records are
    // equally long.
    const std::string n = std::to_string(10000 + i);
    db += providerRecord(std::string("Anbieter Nummer ") + n, std::string("K") + n);
  }
  return db;
}
// The number of writes expected below is calculated from this, so it has to agree with the block
// size the save uses.
constexpr std::size_t kWriteBlock = 65536;
const std::string kConfig = crlf({"[KONFIGURATION]", "Splash-Anzeige=False"});

class SaveFaultTest : public MainWindowTest, public ::testing::WithParamInterface<test::SaveFault> {};

TEST_P(SaveFaultTest, ExitKeepsTheOldFilesShowsTheErrorAndTheProgramRuns) {
  const test::SaveFault& fault = GetParam();
  const std::string db = severalBlocks("Zeitung");
  const std::string changed = severalBlocks("changed");
  dir.write("AOLLISTE.TXT", db);
  NavilotApp app;
  app.show();
  TAOLForm& w = app.main();
  w.table().setField(0, kInfo, "changed");

  // Armed only now, because the start also works on files and is meant to succeed here. The reset
  // after the command lets the checks read the directory undisturbed.
  faults::arm(fault.step, fault.nth, fault.err);
  w.ExitItemClick();
  faults::reset();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(ui.boxTexts(), std::vector<std::string>{fault.boxText()});
  EXPECT_EQ(ui.boxes()[0].caption, "Navilot10");
  EXPECT_EQ(ui.boxes()[0].icon, messages::Icon::Stop);
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), db);
  EXPECT_EQ(dir.read("NVCONFIG.INI"), kConfig);
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"AOLLISTE.TXT", "NVCONFIG.INI"}));
  EXPECT_EQ(w.table().field(0, kInfo), "changed");

  // A step can appear in the table with several counts. The settings half does not depend on the
  // count, so it runs only for the first.
  if (fault.nth == 1) {
    // The settings failing after the database went into place: the new database stays,
    // the old settings too, and the program still runs. Their file is the second of the
    // command, and its one write comes after those of the database.
    ui.clearBoxes();
    // One write per full block and one for the rest. A database of 150000 bytes would take 2 + 1 =
    // 3 writes, making the fourth the one that belongs to the settings.
    const int writes = static_cast<int>(changed.size() / kWriteBlock) + 1;
    faults::arm(fault.step, fault.step == faults::Step::Write ? writes + 1 : 2, fault.err);
    w.ExitItemClick();
    faults::reset();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{"Kann nicht nach " + dir.path() + "NVCONFIG.INI schreiben"});
    EXPECT_EQ(dir.read("AOLLISTE.TXT"), changed);
    EXPECT_EQ(dir.read("NVCONFIG.INI"), kConfig);
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"AOLLISTE.TXT", "NVCONFIG.INI"}));
  }

  // Once the disk is well again, the same command saves and ends the program.
  ui.clearBoxes();
  w.ExitItemClick();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), changed);
}

// The database is written in this many blocks; the last is well short of a full one,
// so the count does not hang on the length of a line.
const int kDatabaseWrites = [] {
  // For 150000 bytes the rest would be 18928, above the limit of 8192, and the result 3. A shorter
  // rest gives -1, because a small change in record length could then alter the number of blocks.
  const std::size_t size = severalBlocks("changed").size();
  return size % kWriteBlock > kWriteBlock / 8 ? static_cast<int>(size / kWriteBlock) + 1 : -1;
}();

// Fails when the calculation above gave -1, or when the database fits into one block and later
// writes could not be tested.
TEST(SaveFaultTable, TheDatabaseTakesSeveralWrites) { EXPECT_GT(kDatabaseWrites, 1); }

// The generated name tells which fault a failing test used. GoogleTest requires such names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryStep, SaveFaultTest, ::testing::ValuesIn(test::everySaveFault(kDatabaseWrites)),
                         [](const auto& info) { return test::faultName(info.param); });

TEST_F(MainWindowTest, DatabaseReadOnlyPartlyIsNotOverwritten) {
  std::string big = kHeader;
  for (int i = 0; i < 3000; ++i) big += providerRecord("Anbieter Nummer " + std::to_string(i), "K");
  dir.write("AOLLISTE.TXT", big);
  // Armed before the program is created, because it is the start that reads the database.
  faults::arm(faults::Step::Read, 2, EIO);
  NavilotApp app;
  faults::reset();
  app.show();
  TAOLForm& w = app.main();
  EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{"I/O-Fehler 162."});
  EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
  ui.clearBoxes();
  w.Datenbankspeichern1Click();
  w.ExitItemClick();
  const std::string warning =
      "Die Datenbank konnte beim Start nicht vollständig gelesen werden und wird nicht überschrieben.";
  // One warning comes from the save command and one from exit. Refusing to save the database does
  // not hold up exit, which still writes the settings and closes the window.
  EXPECT_EQ(ui.boxTexts(), (std::vector<std::string>{warning, warning}));
  EXPECT_EQ(ui.boxes()[0].caption, "Warnung");
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), big);
  EXPECT_EQ(dir.read("NVCONFIG.INI"), crlf({"[KONFIGURATION]", "Splash-Anzeige=False", "Decoderverzeichnis="}));
  EXPECT_FALSE(w.isVisible());
}

// An existing database that cannot even be opened is not read completely either.
struct OpenFault {
  int err;
  const char* box;
};

class DatabaseOpenFaultTest : public MainWindowTest, public ::testing::WithParamInterface<OpenFault> {};

// The counterpart to the missing database: saving may create a file that is not there, but it must
// not replace one whose contents were never read.
TEST_P(DatabaseOpenFaultTest, ExistingDatabaseThatCannotBeOpenedIsNotOverwritten) {
  const std::string db = severalBlocks("Zeitung");
  dir.write("AOLLISTE.TXT", db);
  // The first file opened is NVCONFIG.INI, the second the database.
  faults::arm(faults::Step::Open, 2, GetParam().err);
  NavilotApp app;
  faults::reset();
  app.show();
  TAOLForm& w = app.main();
  // The start reports the cause once. It is cleared afterwards so that only the warnings of the
  // two commands are counted.
  EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{GetParam().box});
  ui.clearBoxes();
  w.Datenbankspeichern1Click();
  w.ExitItemClick();
  const std::string warning =
      "Die Datenbank konnte beim Start nicht vollständig gelesen werden und wird nicht überschrieben.";
  EXPECT_EQ(ui.boxTexts(), (std::vector<std::string>{warning, warning}));
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), db);
  EXPECT_EQ(dir.read("NVCONFIG.INI"), crlf({"[KONFIGURATION]", "Splash-Anzeige=False", "Decoderverzeichnis="}));
  EXPECT_FALSE(w.isVisible());
}

// The tests are named after the error number, so a number may appear only once in this list.
INSTANTIATE_TEST_SUITE_P(OpenErrors, DatabaseOpenFaultTest,
                         ::testing::Values(OpenFault{EACCES, "Dateizugriff verweigert."},
                                           OpenFault{EIO, "I/O-Fehler 162."},
                                           OpenFault{EMFILE, "Zu viele Dateien geöffnet."}),
                         [](const auto& info) { return std::to_string(info.param.err); });

TEST_F(MainWindowTest, HelpOpensTheContentsOfNavilotHlp) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  EXPECT_EQ(help::fileName(), "Navilot.hlp");
  app.main().HelpButton->click();
  app.main().N2->trigger();
  ASSERT_EQ(ui.helpRequests().size(), 2u);
  // The recorded request carries the file name in capitals, unlike the name that fileName returns.
  EXPECT_EQ(ui.helpRequests()[0].file, "NAVILOT.HLP");
  EXPECT_EQ(ui.helpRequests()[1].topic, help::kContents);
}

// A command's toolbar button and its menu item are one command: the button is enabled
// exactly when the item is, and clicking it triggers the item.
TEST_F(MainWindowTest, ToolbarButtonsAreTheirMenuItemsCommands) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  TAOLForm& w = app.main();
  // The pairs are spelled out here, so a command that gets a new toolbar button needs its own line
  // to be covered.
  const std::pair<QToolButton*, QAction*> commands[] = {
      {w.ExitBtn, w.ExitItem},
      {w.PersAddButton, w.PersAddItem},
      {w.PersSubButton, w.PersSubItem},
      {w.PrivClearButton, w.PrivClearItem},
      {w.AddButton, w.AddItem},
      {w.SubButton, w.SubItem},
      {w.EditButton, w.EditItem},
      {w.NeueAnbButton, w.NeueAnbItem},
      {w.HelpButton, w.N2},
  };
  for (const auto& [button, item] : commands) {
    SCOPED_TRACE(button->objectName().toStdString());
    // Switches in both directions whatever the state at the start. The item for removing from a
    // profile, for example, may begin disabled, and a single step could then change nothing.
    for (bool enabled : {false, true, false}) {
      item->setEnabled(enabled);
      EXPECT_EQ(button->isEnabled(), enabled);
    }
    // Left enabled, because a disabled help button would ignore the mouse click below.
    item->setEnabled(true);
  }
  QSignalSpy help(w.N2, &QAction::triggered);
  QTest::mouseClick(w.HelpButton, Qt::LeftButton);
  // Exactly one trigger and one help request: the click must not run the command once through the
  // button and again through the item.
  EXPECT_EQ(help.count(), 1);
  EXPECT_EQ(ui.helpRequests().size(), 1u);
}

// The start makes no dialog; a command makes its dialog the first time and shows the
// same one every time after.
TEST_F(MainWindowTest, DialogsAreMadeWhenFirstNeededAndKept) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  NavilotApp app;
  TAOLForm& w = app.main();
  app.show();
  // The search covers children at any depth, so a dialog created early anywhere below the window
  // would be found.
  EXPECT_TRUE(w.findChildren<Form*>().isEmpty());
  std::vector<TChangeDecForm*> shown;
  for (int i = 0; i < 2; ++i) {
    // Registered again in each round, before the command that opens the dialog. The address is
    // noted so that the two rounds can be compared.
    ui.onModal<TChangeDecForm>([&](TChangeDecForm& f) {
      shown.push_back(&f);
      f.CancelButton->click();
    });
    w.ClientVerzeichnis->trigger();
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], shown[1]);
  // The window holds this one dialog and no other, so using a command does not create the dialogs
  // of the rest.
  EXPECT_EQ(w.findChildren<Form*>(), QList<Form*>{shown[0]});
}

TEST_F(MainWindowTest, ClientDirectoryMenuStoresWhatIsTyped) {
  dir.write("AOLLISTE.TXT", sampleDatabase());
  // Replaces the settings written by the fixture, so that there is an old directory to show.
  dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Decoderverzeichnis=C:\\ALT", "Splash-Anzeige=False"}));
  NavilotApp app;
  ui.onModal<TChangeDecForm>([](TChangeDecForm& f) {
    EXPECT_EQ(f.OldDirEdit->text(), "C:\\ALT");
    f.NewDirEdit->setText("/home/anna/aol");
    f.OKButton->click();
  });
  app.main().ClientVerzeichnis->trigger();
  EXPECT_EQ(app.main().values().clientDirectory, "/home/anna/aol");
  // The file is already rewritten when the dialog is confirmed, without leaving the program. The
  // new value takes the place of the old one and the order of the lines is kept.
  EXPECT_EQ(dir.read("NVCONFIG.INI"),
            crlf({"[KONFIGURATION]", "Decoderverzeichnis=/home/anna/aol", "Splash-Anzeige=False"}));
}

TEST(HelpViewer, ShowsTopicsAndSaysWhenTheFileIsMissing) {
  test::ProgramDir dir;
  help::setFileName(kHelpFileOfHelpCommand);  // the page names it; set here, not by an earlier test
  help::HelpWindow viewer(nullptr);
  EXPECT_FALSE(viewer.open(dir.path() + "NAVILOT.HLP", 1));
  EXPECT_TRUE(viewer.shownText().contains("NAVILOT.HLP wurde nicht gefunden"));
  dir.write(
      "NAVILOT.HLP",
      "<html><body><a name=\"contents\"></a><h1>Inhalt</h1><a name=\"topic-1\"></a><h2>Kurzwahl</h2></body></html>");
  EXPECT_TRUE(viewer.open(dir.path() + "NAVILOT.HLP", 1));
  EXPECT_TRUE(viewer.shownText().contains("Kurzwahl"));
}

// Every picture the shipped help shows is one of the program's, drawn at the size the
// page gives it, for every scale a screen may have.
TEST(HelpViewer, EveryPictureOfTheShippedHelpIsThereAtEveryScale) {
  help::HelpWindow viewer(nullptr);
  ASSERT_TRUE(viewer.open(std::string(NAVILOT_SOURCE_DIR) + "/data/NAVILOT.HLP", help::kContents));
  QTextDocument& page = *viewer.findChild<QTextBrowser*>()->document();
  int pictures = 0;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (!it.fragment().charFormat().isImageFormat()) continue;
      ++pictures;
      const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
      SCOPED_TRACE(image.name().toStdString());
      const QSize size(qRound(image.width()), qRound(image.height()));
      ASSERT_FALSE(size.isEmpty());
      const QImage shown = qvariant_cast<QImage>(page.resource(QTextDocument::ImageResource, QUrl(image.name())));
      ASSERT_FALSE(shown.isNull());
      EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(size));
      for (const qreal scale : {1.0, 1.5, 2.0}) {
        const QImage drawn = help::picture(image.name(), size, scale);
        EXPECT_EQ(drawn.size(), size * scale) << scale;
        EXPECT_GT(drawnPixels(drawn), drawn.width() * drawn.height() / 8) << scale;
      }
    }
  }
  EXPECT_GT(pictures, 0);
}

// A picture asked for at other proportions than its own keeps its own: drawn as large
// as it fits, centred, with the rest of the asked size left clear.
TEST(HelpViewer, APictureOfOtherProportionsIsDrawnCentredAtItsOwn) {
  const QString address = QStringLiteral("qrc:/icons/add.svg");  // square
  for (const qreal scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const QImage square = help::picture(address, QSize(24, 24), scale);
    const QImage wide = help::picture(address, QSize(48, 24), scale);
    ASSERT_EQ(wide.size(), QSize(48, 24) * scale);
    const int margin = qRound(12 * scale);
    EXPECT_EQ(drawnPixels(wide.copy(0, 0, margin, wide.height())), 0);
    EXPECT_EQ(drawnPixels(wide.copy(wide.width() - margin, 0, margin, wide.height())), 0);
    EXPECT_EQ(wide.copy(margin, 0, square.width(), square.height()), square);
  }
}

// On every screen the help window lies on the free area with the frame a window
// manager puts around it, centred: a title bar of 21 pixels above a client area of 480
// would be off a screen of 480 lines.
TEST(HelpViewer, FitsEveryScreenWithItsFrame) {
  const QMargins frames[] = {{}, {1, 21, 1, 1}, {4, 30, 4, 4}};
  for (const QSize& size : test::kTestScreens) {
    QScreen* screen = test::screenOfSize(size);
    if (!screen) continue;
    const QRect area = screen->availableGeometry();
    for (const QMargins& frame : frames) {
      SCOPED_TRACE(std::to_string(size.height()) + " lines, title bar " + std::to_string(frame.top()));
      help::HelpWindow viewer(nullptr);
      viewer.setScreen(screen);
      viewer.move(area.topLeft());
      viewer.show();
      viewer.fitOnScreen(frame);
      const QRect outer = viewer.geometry().marginsAdded(frame);
      EXPECT_TRUE(area.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                        << outer.height() << " in " << area.x() << "," << area.y() << " "
                                        << area.width() << "x" << area.height();
      EXPECT_LE((outer.center() - area.center()).manhattanLength(), 2);
    }
  }
}

TEST(HelpViewer, EscClosesIt) {
  auto* viewer = new help::HelpWindow(nullptr);
  viewer->show();
  const QList<QWidget*> focusable = {viewer->findChild<QTextBrowser*>(), viewer->findChildren<QPushButton*>()[0]};
  for (QWidget* focus : focusable) {
    viewer->show();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible()) << focus->metaObject()->className();
  }
  QPointer<help::HelpWindow> alive(viewer);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST(HelpViewer, AHelpFileThatIsANamedPipeIsNotWaitedFor) {
  test::ProgramDir dir;
  help::setFileName(kHelpFileOfHelpCommand);  // the page names it; set here, not by an earlier test
  ASSERT_EQ(::mkfifo((dir.path() + "NAVILOT.HLP").c_str(), 0644), 0);
  help::HelpWindow viewer(nullptr);
  EXPECT_FALSE(viewer.open(dir.path() + "NAVILOT.HLP", 1));
  EXPECT_TRUE(viewer.shownText().contains("NAVILOT.HLP wurde nicht gefunden"));
}

}  // namespace
}  // namespace navilot
