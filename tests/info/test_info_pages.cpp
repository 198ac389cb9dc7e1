/*
 * Runs the information pages inside a real NavilotApp and checks what a user would see:
 * statistics, the viewer for AOLINFO.TXT, the welcome page with its saved switch, and the printed
 * request form. A test prepares a program directory, creates a ScriptedUi, starts the application
 * and queues handlers for the modal forms before the action that opens them, because that action
 * returns after the form has closed. The application is declared last and so destroyed first,
 * while its directory and script still exist. The printing tests share a fixture that compares
 * recorded lines with words read back from a PDF.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <QToolButton>
#include <QImage>

#include "database/t_neue_anb_form.h"
#include "info/t_about_box.h"
#include "info/t_anbieter_form.h"
#include "info/t_info_form.h"
#include "info/t_spl_click_form.h"
#include "info/t_splash_form.h"
#include "info/t_stat_form.h"
#include "info/t_use_form.h"
#include "info/t_werbe_form.h"
#include "platform/ansi.h"
#include "platform/printer_ui.h"
#include "search/navilot_app_ui.h"
#include "support/scripted_ui.h"
#include "support/stand_in_printer.h"

namespace navilot {
namespace {

using test::cp;
using test::crlf;
using Lines = std::vector<std::string>;

// The name serves for the first two values of the record, so a test states just what it counts or
// looks up: name, region and, where needed, a profile.
std::string record(const std::string& name, const std::string& region, const std::string& profile = "") {
  return test::providerRecord(name, name, "CO", region, "", "", profile);
}

// A program directory with a small database and, unless told otherwise, no settings.
struct Program {
  explicit Program(const std::string& settings = "") {
    // The statistics tests depend on these four rows: two in region D, one each in A and J, and
    // one with a profile. Changing them changes the expected counts there.
    dir.write("AOLLISTE.TXT", crlf({"[AOL-DATEN]"}) + record("Abendzeitung", "D", "FINANZEN ") + record("Bahn", "D") +
                                  record("CNN", "A") + record("Tokio", "J"));
    if (!settings.empty()) dir.write("NVCONFIG.INI", settings);
  }
  test::ProgramDir dir;
};

// The printout starts at the page's top margin of 15 mm.
constexpr double kTopMarginPt = 15 / 25.4 * 72;

// With the switch at False the main window can be shown without the welcome page opening, so tests
// using this need no handler for it.
const std::string kNoSplash = crlf({"[KONFIGURATION]", "Decoderverzeichnis=", "Splash-Anzeige=False"});

// An empty pane gives a list with one empty string, not an empty list, because split() keeps empty
// parts. Tests for an empty pane therefore look at the text itself.
QStringList paneLines(const QPlainTextEdit* pane) { return pane->toPlainText().split(QLatin1Char('\n')); }

// Reads the colour from the label's palette, so it works on a label that is not on screen.
bool red(const QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(Qt::red); }

// ---------------------------------------------------------------- captions and frames

TEST(InfoPages, CaptionsFramesAndCreation) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  AppForms& f = app.main().forms();
  // The pages already exist once the application is built; nothing has to be opened to inspect
  // them.
  const struct {
    Form* form;
    const char* caption;
    bool maximized;
  } pages[] = {
      {static_cast<Form*>(f.AboutBox.get()), "Info", false},
      {static_cast<Form*>(f.InfoForm.get()), "Infos", true},
      {static_cast<Form*>(f.StatForm.get()), "Infos", false},
      {static_cast<Form*>(f.UseForm.get()), "Infos", true},
      {static_cast<Form*>(f.SplashForm.get()), "Infos", true},
      {static_cast<Form*>(f.AnbieterForm.get()), "Infos", false},
      {static_cast<Form*>(f.SplClickForm.get()), "Infos", false},
      {static_cast<Form*>(f.WerbeForm.get()), "Bestellschein", true},
  };
  for (const auto& p : pages) {
    ASSERT_NE(p.form, nullptr);
    SCOPED_TRACE(p.form->objectName().toStdString());
    EXPECT_EQ(p.form->windowTitle().toStdString(), p.caption);
    EXPECT_EQ(p.form->shownMaximized(), p.maximized);
    EXPECT_TRUE(p.form->isModal());
    // Holds for the maximized pages too: they fill the screen but offer no button to change that.
    EXPECT_FALSE(p.form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(p.form->isVisible());
  }
}

// Where a window stands each time it is about to be shown.
class ShownPlaces : public QObject {
 public:
  // Qt drops the filter by itself when this object is destroyed, so it may live shorter than the
  // window it watches.
  explicit ShownPlaces(QWidget& window) { window.installEventFilter(this); }
  std::vector<QRect> places;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) places.push_back(static_cast<QWidget*>(watched)->geometry());
    // False passes the event on; true would keep the window from handling its own showing.
    return false;
  }
};

// A page shown maximized stands on the screen's free area when the window system maps
// it, at its first showing as at every later one: the window manager never gets a
// window of the page's own size to maximize, which it once left at that size.
TEST(InfoPages, AMaximizedPageCoversTheScreenWhenFirstMapped) {
  Program program(kNoSplash);
  // The viewer needs this file: without it a message box appears in place of the page.
  program.dir.write("AOLINFO.TXT", crlf({"[Kosten]", "x"}));
  test::ScriptedUi ui;
  NavilotApp app;
  AppForms& f = app.main().forms();
  for (Form* page : std::initializer_list<Form*>{f.InfoForm, f.UseForm, f.SplashForm, f.WerbeForm}) {
    SCOPED_TRACE(page->objectName().toStdString());
    // A new recorder for each page, so that the list holds the two openings of that page and
    // nothing else.
    ShownPlaces shown(*page);
    for (int opening = 0; opening < 2; ++opening) {
      // Queued before showModal(), which does not return until the page is closed. The handler has
      // nothing to do, as the showing itself is what is recorded.
      ui.onModal<Form>([](Form&) {});
      showModal(*page);
    }
    const QRect area = page->screen()->availableGeometry();
    // Two entries, one per opening: a page mapped at its own size first and enlarged later would
    // leave a different rectangle.
    EXPECT_EQ(shown.places, (std::vector<QRect>{area, area}));
  }
}

TEST(InfoPages, EveryControlCarriesAnAccessibleName) {
  Program program(kNoSplash);
  program.dir.write("AOLINFO.TXT", crlf({"[Kosten]", "x", "[Zugang]", "y"}));
  test::ScriptedUi ui;
  NavilotApp app;
  AppForms& f = app.main().forms();
  // Loads the sections without showing the viewer, so that its row buttons get their titles as
  // names before they are checked.
  f.UseForm->FormActivate();
  const QList<QWidget*> pages = {f.AboutBox,   f.InfoForm,     f.StatForm,     f.UseForm,
                                 f.SplashForm, f.AnbieterForm, f.SplClickForm, f.WerbeForm};
  for (QWidget* page : pages) {
    for (QWidget* w : page->findChildren<QWidget*>()) {
      const bool control =
          qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
      // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
      // every control here, since the pages are not shown, and the loop would check nothing.
      if (!control || w->isHidden()) continue;
      EXPECT_FALSE(w->accessibleName().isEmpty())
          << page->objectName().toStdString() << " " << w->metaObject()->className() << " "
          << w->objectName().toStdString();
    }
  }
  EXPECT_EQ(f.UseForm->Buttons[1]->accessibleName().toStdString(), "Zugang");
}

TEST(InfoPages, TheSquareButtonsOfTheHubAndTheProvidersPageShowAPictogramEach) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  AppForms& f = app.main().forms();
  const QToolButton* buttons[] = {f.InfoForm->Button1, f.InfoForm->Button2, f.InfoForm->Button3,
                                  f.AnbieterForm->Button1};
  std::vector<QImage> pictures;
  for (const QToolButton* b : buttons) {
    SCOPED_TRACE(b->accessibleName().toStdString());
    ASSERT_FALSE(b->icon().isNull());
    // The icon takes at least half the button's width but stays narrower than the button.
    EXPECT_GE(b->iconSize().width() * 2, b->width());
    EXPECT_LT(b->iconSize().width(), b->width());
    const QImage picture = b->icon().pixmap(b->iconSize()).toImage();
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y) {
      // Counts the pixels that are not fully transparent. More than a quarter must be drawn, for a
      // picture of 32 by 32 more than 256, so an empty or nearly empty icon fails.
      for (int x = 0; x < picture.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
    }
    EXPECT_GT(drawn, picture.width() * picture.height() / 4);
    // Compared with the earlier pictures alone, which covers each pair once.
    for (const QImage& other : pictures) EXPECT_NE(picture, other);
    pictures.push_back(picture);
  }
}

// ---------------------------------------------------------------- statistics

TEST(Statistics, TheHubCountsTheTableAsItIsNowAfterADeletionAndAnImport) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  // Queues both handlers and then clicks. The hub's click on Button1 opens the statistics and
  // returns when they are closed, after which the hub closes itself through OK.
  auto expectCounts = [&](const Lines& expected) {
    ui.onModal<TInfoForm>([](TInfoForm& hub) {
      hub.Button1->click();
      hub.OKButton->click();
    });
    // The expected values are copied into the handler, which is stored and runs later than this
    // statement.
    ui.onModal<TStatForm>([expected](TStatForm& stat) {
      Lines shown;
      for (QLineEdit* e : stat.fields()) shown.push_back(e->text().toStdString());
      EXPECT_EQ(shown, expected);
      stat.OKButton->click();
    });
    w.InfoButton->click();
  };
  // The first field is the total, the third counts the two providers of region D, and the last one
  // the favourite. Regions A and J give the two other ones.
  expectCounts({"4", "1", "2", "0", "0", "1", "1"});
  // The first line of "A.." is Abendzeitung, the one favourite.
  ui.answer(messages::Button::Yes);
  w.SubButton->click();
  // Deleting Abendzeitung takes one from the total, one from region D and the one favourite; the
  // other fields stay.
  expectCounts({"3", "1", "1", "0", "0", "1", "0"});
  // Two new providers with regions U and F. The total rises from 3 to 5 and the fourth and fifth
  // fields go from 0 to 1.
  program.dir.write("AOLNEU.TXT", crlf({"[ANBIETER+]", "N:London Times", "A:TIMES", "B:ZE", "S:U", "", "N:Paris",
                                        "A:PARIS", "S:F", ""}));
  ui.onModal<TNeueAnbForm>([](TNeueAnbForm& f) { f.OKButton->click(); });
  w.NeueAnbButton->click();
  expectCounts({"5", "1", "1", "1", "1", "1", "0"});
}

TEST(Statistics, OnlyTheLastThreeFieldsTakeInputAndKeepItUntilTheNextCount) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  TStatForm& stat = *app.main().forms().StatForm;
  stat.CalcStat();
  const auto fields = stat.fields();
  // Indices 0 to 3 are read-only and 4 to 6 take input; the message adds one because the fields
  // are numbered from Edit1.
  for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->isReadOnly(), i < 4) << "Edit" << i + 1;
  QTest::keyClicks(fields[4], "99");
  // The typed digits follow the 0 that CalcStat() put there. The field is plain text: the table
  // keeps its four rows, and the next count writes over the input.
  EXPECT_EQ(fields[4]->text().toStdString(), "099");
  EXPECT_EQ(app.main().table().rowCount(), 4);
  stat.CalcStat();
  EXPECT_EQ(fields[4]->text().toStdString(), "0");
}

// ---------------------------------------------------------------- AOL information viewer

const Lines kInfoFile = {
    "Nur eine Einleitung", "[Kosten]",     cp("Gebühren pro Minute"), "", "Ende", "[Zugang]", "Modem",
    cp("[Kennwörter]"),    "Kennwort AOL",
};

TEST(Viewer, TheHubShowsTheSectionsOfTheFileWithTheShownOneInRed) {
  Program program(kNoSplash);
  program.dir.write("AOLINFO.TXT", crlf(kInfoFile));
  test::ScriptedUi ui;
  NavilotApp app;
  ui.onModal<TInfoForm>([](TInfoForm& hub) { hub.Button2->click(); });
  ui.onModal<TUseForm>([&program](TUseForm& v) {
    // The line before the first heading belongs to no section and gets no row. Three sections fill
    // three rows; the other four have an empty title and a hidden button.
    const Lines titles = {"Kosten", "Zugang", "Kennwörter", "", "", "", ""};
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(v.Labels[i]->text().toStdString(), titles[i]);
      EXPECT_EQ(v.Buttons[i]->isHidden(), i >= 3) << "row " << i + 1;
      EXPECT_EQ(red(v.Labels[i]), i == 0) << "row " << i + 1;
    }
    // The empty line inside the section is kept, and the section ends before the next heading.
    EXPECT_EQ(paneLines(v.Memo1), (QStringList{"Gebühren pro Minute", "", "Ende"}));
    v.Buttons[2]->click();
    EXPECT_FALSE(red(v.Labels[0]));
    EXPECT_TRUE(red(v.Labels[2]));
    EXPECT_EQ(paneLines(v.Memo1), QStringList{"Kennwort AOL"});
    // Showing a section must leave no temporary file, neither now nor after closing, when the
    // directory is listed again.
    EXPECT_FALSE(program.dir.exists("QXTEMP.TXT"));
    v.OKButton->click();
  });
  app.main().InfoButtonClick();
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(program.dir.files(), (Lines{"AOLINFO.TXT", "AOLLISTE.TXT", "NVCONFIG.INI"}));
}

// Where each row of the viewer stands, and whether each title is drawn whole inside its
// label, with the second section's title `title`, shown as the program shows the viewer.
struct ViewerRows {
  std::vector<QRect> rows;
  QString title;
  bool drawnInside = true;
};
ViewerRows viewerRowsWith(const std::string& title) {
  Program program(kNoSplash);
  Lines file;
  // The title under test is the second of four, so a row that grew would push the two rows below
  // it and show up in their rectangles.
  for (const std::string& t : {std::string("Kosten"), title, std::string("Zugang und Software"), std::string("Ende")})
    file.insert(file.end(), {"[" + t + "]", "Text"});
  program.dir.write("AOLINFO.TXT", crlf(file));
  test::ScriptedUi ui;
  NavilotApp app;
  ViewerRows out;
  ui.onModal<TInfoForm>([](TInfoForm& hub) { hub.Button2->click(); });
  ui.onModal<TUseForm>([&out](TUseForm& v) {
    for (int i = 0; i < 4; ++i) {
      QLabel* label = v.Labels[i];
      // The rectangle around button and label together, so a shift of either one changes the row.
      out.rows.push_back(v.Buttons[i]->geometry().united(label->geometry()));
      // The flags hold the alignment but not Qt::TextWordWrap, so the text is measured with the
      // line breaks it already contains and is not wrapped anew.
      const QRect drawn =
          label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()), label->text());
      // Once one title has run over its label, the flag stays false for the remaining rows.
      out.drawnInside = out.drawnInside && label->contentsRect().contains(drawn);
    }
    out.title = v.Labels[1]->text();
    v.OKButton->click();
  });
  app.main().InfoButtonClick();
  return out;
}

// A long section title stays on its row, wrapped and elided to what its label holds,
// and no row moves for it.
TEST(Viewer, ALongTitleStaysOnItsRow) {
  // The rows with a short title are the measure for the long ones below.
  const ViewerRows shortTitles = viewerRowsWith("Kurz");
  EXPECT_TRUE(shortTitles.drawnInside);
  EXPECT_EQ(shortTitles.title, "Kurz");
  // 17 rounds of six characters give 102, which substr() below cuts to 100. This title has blanks
  // to break at; the one of 100 W's has none, so both ways of fitting a text are tried.
  std::string words;
  while (words.size() < 100) words += "Titel ";
  for (const std::string& title : {words.substr(0, 100), std::string(100, 'W')}) {
    SCOPED_TRACE(title);
    const ViewerRows longTitle = viewerRowsWith(title);
    EXPECT_EQ(longTitle.rows, shortTitles.rows);
    EXPECT_TRUE(longTitle.drawnInside);
    // Four characters are compared because a line break may follow soon after; the ellipsis at the
    // end shows that the text was shortened.
    EXPECT_TRUE(longTitle.title.startsWith(QString::fromStdString(title.substr(0, 4))));
    EXPECT_TRUE(longTitle.title.endsWith(QChar(0x2026))) << longTitle.title.toStdString();
  }
}

TEST(Viewer, ThePaneIsAReadOnlyFixedPitchTextWithoutWrapping) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  const QPlainTextEdit* pane = app.main().forms().UseForm->Memo1;
  EXPECT_TRUE(pane->isReadOnly());
  // QFontInfo describes the font really in use, while the widget's QFont would merely repeat what
  // was asked for.
  EXPECT_TRUE(QFontInfo(pane->font()).fixedPitch());
  EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(Viewer, NineSectionsGiveSevenRowsAndAnEmptyTitleKeepsItsButton) {
  Program program(kNoSplash);
  // A lone bracket is a heading with an empty title and makes section 1. S2 to S9 follow, nine in
  // all, of which S8 and S9 find no row.
  Lines file = {"["};
  for (int i = 2; i <= 9; ++i) file.insert(file.end(), {"[S" + std::to_string(i) + "]", "Text " + std::to_string(i)});
  program.dir.write("AOLINFO.TXT", crlf(file));
  test::ScriptedUi ui;
  NavilotApp app;
  TUseForm& v = *app.main().forms().UseForm;
  v.FormActivate();
  // The button of row 1 stays although its label is empty: the section counts, not the title.
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(v.Buttons[i]->isHidden()) << "row " << i + 1;
  EXPECT_EQ(v.Labels[0]->text().toStdString(), "");
  EXPECT_EQ(v.Labels[6]->text().toStdString(), "S7");
  // Section 1 ends at once with the next heading: nothing to show.
  EXPECT_TRUE(v.paneLines().empty());
  // Row 6 must load the sixth section, which shows that the untitled one is counted when a section
  // is looked up.
  v.Button6Click();
  EXPECT_EQ(v.paneLines(), Lines{"Text 6"});
  v.Button7Click();
  EXPECT_EQ(v.paneLines(), Lines{"Text 7"});
}

TEST(Viewer, AMissingFileKeepsTheViewerAwayAndTheHubOpen) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  ui.onModal<TInfoForm>([&ui](TInfoForm& hub) {
    hub.Button2->click();
    // The failed opening leaves the hub on screen, so the handler still has to close it.
    EXPECT_TRUE(hub.isVisible());
    hub.OKButton->click();
  });
  app.main().InfoButtonClick();
  // The viewer is missing from this list: the file is looked for before the page is shown.
  EXPECT_EQ(ui.formsShown(), Lines{"navilot::TInfoForm"});
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text.toStdString(), "Datei nicht gefunden.");
  EXPECT_EQ(ui.boxes()[0].caption.toStdString(), "Navilot10");
  EXPECT_EQ(ui.boxes()[0].icon, messages::Icon::Stop);
}

TEST(Viewer, ASectionThatCannotBeLoadedLeavesItsLabelRedAndThePaneEmpty) {
  Program program(kNoSplash);
  program.dir.write("AOLINFO.TXT", crlf(kInfoFile));
  test::ScriptedUi ui;
  NavilotApp app;
  ui.onModal<TInfoForm>([](TInfoForm& hub) { hub.Button2->click(); });
  // The file disappears while the viewer is open, so the titles are known but the next section can
  // no longer be read.
  ui.onModal<TUseForm>([&](TUseForm& v) {
    ::unlink((program.dir.path() + "AOLINFO.TXT").c_str());
    v.Buttons[1]->click();
    // The red mark moves to the chosen row even though loading fails, and the old section's text
    // is cleared instead of standing under the wrong title.
    EXPECT_TRUE(red(v.Labels[1]));
    EXPECT_FALSE(red(v.Labels[0]));
    EXPECT_TRUE(v.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(v.paneLines().empty());
    EXPECT_TRUE(v.isVisible());
    v.OKButton->click();
  });
  app.main().InfoButtonClick();
  EXPECT_EQ(ui.boxTexts(), Lines{"Datei nicht gefunden."});
}

TEST(Viewer, AFileInAnyLetterCaseIsFound) {
  Program program(kNoSplash);
  program.dir.write("aolinfo.txt", crlf({"[Kosten]", "billig"}));
  test::ScriptedUi ui;
  NavilotApp app;
  TUseForm& v = *app.main().forms().UseForm;
  // On a file system that tells upper from lower case, the name has to be matched without regard
  // to case for this to find aolinfo.txt.
  v.FormActivate();
  EXPECT_EQ(v.paneLines(), Lines{"billig"});
  EXPECT_TRUE(ui.boxes().empty());
}

// ---------------------------------------------------------------- welcome page and start

TEST(WelcomePage, ShownAtTheFirstStartAndNotAgainAfterUntickingAndExit) {
  Program program;
  {
    // The inner block ends the first run completely, so the second application starts from what
    // was saved in the directory.
    test::ScriptedUi ui;
    NavilotApp app;
    ui.onModal<TSplashForm>([](TSplashForm& s) {
      EXPECT_TRUE(s.CheckBox1->isChecked());
      s.CheckBox1->click();
      s.OKButton->click();
    });
    app.show();
    QApplication::processEvents();
    // The switch changes with the box at once; the file is a later matter, settled by the exit
    // command.
    EXPECT_EQ(app.main().values().splashSwitch, 0);
    // Closing a page hands the focus back without a new activation; a new showing of the
    // main window is no first activation either.
    ui.onModal<TAboutBox>([](TAboutBox& a) { a.OKButton->click(); });
    app.main().About1Click();
    app.main().hide();
    app.main().show();
    QApplication::processEvents();
    // The exit command is what saves the switch. Without it the next start would show the welcome
    // page again, as the following test shows.
    app.main().ExitItemClick();
    // One welcome page in the whole run, in spite of the focus coming back and the window being
    // shown a second time.
    EXPECT_EQ(ui.formsShown(), (Lines{"navilot::TSplashForm", "navilot::TAboutBox"}));
  }
  test::ScriptedUi ui;
  NavilotApp next;
  next.show();
  QApplication::processEvents();
  EXPECT_TRUE(ui.formsShown().empty());
}

TEST(WelcomePage, ClosingWithoutTheExitCommandLeavesTheNextStartAsBefore) {
  Program program;
  {
    test::ScriptedUi ui;
    NavilotApp app;
    ui.onModal<TSplashForm>([](TSplashForm& s) {
      s.CheckBox1->click();
      s.close();  // the close box
    });
    app.show();
    QApplication::processEvents();
    // Closing the window writes no settings, so the unticked box is forgotten and the next start
    // finds it ticked.
    app.main().close();
  }
  EXPECT_FALSE(program.dir.exists("NVCONFIG.INI"));
  test::ScriptedUi ui;
  NavilotApp next;
  ui.onModal<TSplashForm>([](TSplashForm& s) {
    EXPECT_TRUE(s.CheckBox1->isChecked());
    s.OKButton->click();
  });
  next.show();
  QApplication::processEvents();
  EXPECT_EQ(ui.formsShown(), Lines{"navilot::TSplashForm"});
}

TEST(WelcomePage, SwitchedOffItStillOpensFromTheMenuUntickedAndTickingTurnsItOn) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  app.show();
  QApplication::processEvents();
  EXPECT_TRUE(ui.formsShown().empty());
  ui.onModal<TSplashForm>([](TSplashForm& s) {
    EXPECT_FALSE(s.CheckBox1->isChecked());
    s.CheckBox1->click();
    s.OKButton->click();
  });
  // The menu opens the page whatever the switch says; the switch governs the start alone.
  app.main().SplashItem->trigger();
  EXPECT_EQ(app.main().values().splashSwitch, 1);
  app.main().ExitItemClick();
  // Checked in the file as well as in memory, because the value has to survive the program.
  EXPECT_NE(program.dir.read("NVCONFIG.INI").find("Splash-Anzeige=True"), std::string::npos);
}

// The switch follows the box however it is changed: a click, Space with the focus on it,
// or the "Toggle" action a screen reader runs through the accessibility interface.
TEST(WelcomePage, TheSwitchFollowsTheBoxHoweverItIsToggled) {
  const std::vector<std::pair<const char*, std::function<void(QCheckBox&)>>> ways = {
      {"click", [](QCheckBox& b) { b.click(); }},
      {"Space",
       [](QCheckBox& b) {
         // Space acts on the control that has the focus, so the box must have it first.
         b.setFocus();
         QTest::keyClick(&b, Qt::Key_Space);
       }},
      {"Toggle action",
       [](QCheckBox& b) {
         QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&b)->actionInterface();
         // Leaves this function alone on failure; the check on the box after the call then fails
         // too.
         ASSERT_NE(actions, nullptr);
         actions->doAction(QAccessibleActionInterface::toggleAction());
       }},
  };
  for (const auto& [what, toggle] : ways) {
    SCOPED_TRACE(what);
    // A new directory for each way, so that True saved by one cannot make the next one pass.
    Program program(kNoSplash);
    test::ScriptedUi ui;
    NavilotApp app;
    ui.onModal<TSplashForm>([&toggle](TSplashForm& s) {
      s.activateWindow();
      toggle(*s.CheckBox1);
      EXPECT_TRUE(s.CheckBox1->isChecked());
      s.OKButton->click();
    });
    app.main().SplashItem->trigger();
    EXPECT_EQ(app.main().values().splashSwitch, 1);
    app.main().ExitItemClick();
    EXPECT_NE(program.dir.read("NVCONFIG.INI").find("Splash-Anzeige=True"), std::string::npos);
  }
}

TEST(WelcomePage, ContentsAndTheAdvertisingSpaces) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  TSplashForm& s = *app.main().forms().SplashForm;
  QStringList texts;
  for (QLabel* l : s.findChildren<QLabel*>()) texts << l->text();
  for (const char* t :
       {"Navilot 1.0", "Offline-Suchsystem für America Online", "Über 1200 Anbieteradressen",
        "* Suche nach A - Z, Name, Kennwörtern,", "Region, Branche, etc.", "* Auswahl Privater Favoriten und",
        "automatische Übernahme in den", "AOL-Client", "* zusätzlicher Informationsteil",
        "Für alle AOL-Anbieter:", "Stellen Sie hier Ihr AOL-Programm den Anwendern von Navilot vor!", "Oder auch hier!",
        "(Nähere Informationen hierzu im Info-Teil.)", "Soll die Begrüßungsseite weiterhin angezeigt werden?"}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
  }
  EXPECT_EQ(s.Button1->text().toStdString(), "Bitte anklicken");
  EXPECT_EQ(s.CheckBox1->text().toStdString(), "Ja/Nein");

  // Eight lines with their leading blanks, compared exactly: four empty ones stand above the
  // heading.
  const QStringList placeholder = {"",
                                   "",
                                   "",
                                   "",
                                   QString(25, ' ') + "Für alle AOL-Anbieter:",
                                   "",
                                   QString(10, ' ') + "Hier könnten nähere Informationen über Ihr",
                                   QString(22, ' ') + "Programmangebot stehen."};
  auto closeThePlaceholder = [&placeholder](TSplClickForm& p) {
    EXPECT_EQ(paneLines(p.Memo1), placeholder);
    // The page has no push button, so it can be left only by closing the window.
    EXPECT_TRUE(p.findChildren<QPushButton*>().isEmpty());
    p.close();
  };
  ui.onModal<TSplashForm>([](TSplashForm& page) {
    page.Button1->click();
    page.Button2->click();
    page.OKButton->click();
  });
  // One handler is used up for each opening, hence the same one twice, for the two advertising
  // buttons.
  ui.onModal<TSplClickForm>(closeThePlaceholder);
  ui.onModal<TSplClickForm>(closeThePlaceholder);
  app.main().ShowSplash();
  // The welcome page and two placeholder pages.
  EXPECT_EQ(ui.formsShown().size(), 3u);
}

// ---------------------------------------------------------------- about box, providers' page

TEST(AboutBox, ShowsProductAndVersion) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  ui.onModal<TAboutBox>([](TAboutBox& a) {
    EXPECT_EQ(a.ProductName->text().toStdString(), "Produktname: Navilot");
    EXPECT_TRUE(a.ProductName->font().bold());
    // The blanks between the label and the number are part of the text and are compared too.
    EXPECT_EQ(a.Version->text().toStdString(), "Version:          1.0");
    EXPECT_FALSE(a.ProgramIcon->pixmap().isNull());
    EXPECT_EQ(a.OKButton->text().toStdString(), "OK");
    EXPECT_FALSE(a.OKButton->icon().isNull());
    a.OKButton->click();
  });
  app.main().AOLLogo->click();
}

TEST(ProvidersPage, TheLetterLineByLineWithThePublishersAddress) {
  Program program(kNoSplash);
  test::ScriptedUi ui;
  NavilotApp app;
  const QStringList letter = paneLines(app.main().forms().AnbieterForm->Memo1);
  // Must hold before the lines below are read by index, the last of them being 10.
  ASSERT_EQ(letter.size(), 11);
  EXPECT_EQ(letter[0].toStdString(), "Sehr geehrter AOL-Anbieter,");
  EXPECT_EQ(letter[4].toStdString(), "");
  EXPECT_EQ(letter[6].toStdString(), "CD-ROMs sowie Online-Medien vertrieben.");
  EXPECT_EQ(letter[10].toStdString(), "(E-Mail-Adresse: anzeigen@navilot.example).");
  EXPECT_TRUE(app.main().forms().AnbieterForm->Memo1->isReadOnly());
}

// ---------------------------------------------------------------- request form and printing

class RequestForm : public ::testing::Test {
 protected:
  // Each job is watched in two ways: the recorder gets its text lines, and the PDF shows what
  // really lands on the page.
  void SetUp() override {
    pdf_ = program_.dir.path() + "druck.pdf";
    printer::setDestination(printer::Destination::PdfFile, pdf_);
    printer::setRecorder([this](const Lines& lines) { jobs_.push_back(lines); });
  }
  void TearDown() override {
    printer::setDestination(printer::Destination::DefaultPrinter);
    // The recorder holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    printer::setRecorder(nullptr);
  }
  // Opens the request form the way a user does: hub, providers' page, its button.
  void openRequestForm(std::function<void(TWerbeForm&)> handler) {
    // Three nested pages, queued from the outside in. Each handler closes its own page after the
    // inner one has returned, and the call comes back when all are closed; the given handler has
    // to leave the request form itself.
    ui_.onModal<TInfoForm>([](TInfoForm& hub) {
      hub.Button3->click();
      hub.OKButton->click();
    });
    ui_.onModal<TAnbieterForm>([](TAnbieterForm& page) {
      page.Button1->click();
      page.OKButton->click();
    });
    ui_.onModal<TWerbeForm>(std::move(handler));
    app_.main().InfoButtonClick();
  }
  // The printed page as text lines: every word of the PDF put on the line its height
  // gives, counting from the page's top margin, words of a line joined by one blank.
  QStringList printedLines() const {
    QProcess p;
    // With -bbox the tool writes each word with its box, measured from the top of the page; the
    // last dash sends the result to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QString::fromStdString(pdf_), QStringLiteral("-")});
    p.waitForFinished();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="[\d.]+" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    std::vector<std::pair<double, QString>> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
      auto m = it.next();
      words.emplace_back(m.captured(1).toDouble(), m.captured(2));
    }
    // Two words are the least that can give a distance. An unreadable or missing PDF therefore
    // ends in an empty list.
    if (words.size() < 2) return {};
    // Lines 5 and 26 hold the first and the last but three text; their distance gives
    // the line height.
    const double top5 = words.front().first;
    const double top26 =
        std::find_if(words.begin(), words.end(), [](const auto& w) { return w.second == "Meier,"; })->first;
    const double height = (top26 - top5) / 21;
    EXPECT_NEAR(top5, kTopMarginPt + 4 * height, 1.0) << "four empty lines above the heading";
    // Lines without words stay as empty strings, so an index here is the same as in
    // requestLines().
    QStringList lines(kRequestLineCount);
    for (const auto& [top, text] : words) {
      const int n = static_cast<int>(std::lround((top - top5) / height)) + 4;
      // A word outside the expected lines makes the whole result empty, so the comparison fails
      // instead of hiding it.
      if (n < 0 || n >= lines.size()) return {};
      lines[n] = lines[n].isEmpty() ? text : lines[n] + QLatin1Char(' ') + text;
    }
    return lines;
  }
  int pdfPages() const {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf_), QStringLiteral("-")});
    p.waitForFinished();
    // pdftotext ends each page with a form feed, so their number is the number of pages.
    return static_cast<int>(p.readAllStandardOutput().count('\f'));
  }

  // The application comes after the directory and the scripted answers, and is destroyed before
  // them.
  Program program_{kNoSplash};
  test::ScriptedUi ui_;
  NavilotApp app_;
  std::string pdf_;
  std::vector<Lines> jobs_;
};

TEST_F(RequestForm, PrintsTheRequestWithBothAddressesAndTwoPressesPrintTwoIdenticalPages) {
  std::vector<QStringList> pages;
  openRequestForm([&](TWerbeForm& form) {
    QTest::keyClicks(form.NameEdit, "Meier");
    QTest::keyClicks(form.VornameEdit, "Anna");
    QTest::keyClicks(form.StrasseEdit, "Hauptstr. 1");
    QTest::keyClicks(form.PLZEdit, "804");
    QTest::keyClicks(form.OrtEdit, "Au");
    for (int press = 0; press < 2; ++press) {
      form.PrintBtn->click();
      pages.push_back(printedLines());
      // Both presses write to the same path. One page after the second shows that the file was
      // replaced and not added to.
      EXPECT_EQ(pdfPages(), 1);
    }
    EXPECT_TRUE(form.isVisible());
    form.SpeedButton2->click();
  });
  const Lines expected = requestLines({"Meier", "Anna", "Hauptstr. 1", "804", "Au"});
  ASSERT_EQ(jobs_.size(), 2u);
  EXPECT_EQ(jobs_[0], expected);
  EXPECT_EQ(jobs_[1], expected);
  QStringList expectedPage;
  // simplified() drops the indentation and joins words by one blank, the form in which
  // printedLines() returns a line.
  for (const std::string& line : expected) expectedPage << ansi::toQString(line).simplified();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], expectedPage);
  EXPECT_EQ(pages[1], pages[0]);
  EXPECT_EQ(pages[0].mid(25, 4), (QStringList{"Meier, Anna", "Hauptstr. 1", "", "804 Au"}));
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(RequestForm, TheFieldsKeepTheirValuesAfterLeavingAndComingBack) {
  openRequestForm([](TWerbeForm& form) {
    QTest::keyClicks(form.NameEdit, "Meier");
    QTest::keyClicks(form.OrtEdit, "Au");
    form.SpeedButton2->click();
    EXPECT_FALSE(form.isVisible());
  });
  // The form object outlives its closing, so the second opening finds the text typed in the first.
  openRequestForm([](TWerbeForm& form) {
    EXPECT_EQ(form.NameEdit->text().toStdString(), "Meier");
    EXPECT_EQ(form.OrtEdit->text().toStdString(), "Au");
    form.PrintBtn->click();
    form.SpeedButton2->click();
  });
  ASSERT_EQ(jobs_.size(), 1u);
  // Empty fields leave their separators: the comma and blank stay without a first name, and a
  // blank stands before the town without a PLZ.
  EXPECT_EQ(jobs_[0][25], std::string(10, ' ') + "Meier, ");
  EXPECT_EQ(jobs_[0][28], std::string(10, ' ') + " Au");
}

TEST_F(RequestForm, NoPrinterShowsTheErrorAndTheFormStaysWithItsFields) {
  // Replaces the PDF destination chosen in SetUp(); TearDown() puts the default printer back.
  printer::setDestination(printer::Destination::NoPrinter);
  openRequestForm([](TWerbeForm& form) {
    QTest::keyClicks(form.NameEdit, "Meier");
    form.PrintBtn->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.NameEdit->text().toStdString(), "Meier");
    form.SpeedButton2->click();
  });
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].text.toStdString(), "Kein Drucker installiert.");
  EXPECT_EQ(ui_.boxes()[0].caption.toStdString(), "Navilot10");
  EXPECT_EQ(ui_.boxes()[0].icon, messages::Icon::Stop);
  EXPECT_TRUE(jobs_.empty());
}

TEST_F(RequestForm, ARefusedJobShowsThePrinterSystemsReason) {
  // The directory fehlt does not exist, so the PDF cannot be written.
  printer::setDestination(printer::Destination::PdfFile, program_.dir.path() + "fehlt/druck.pdf");
  openRequestForm([](TWerbeForm& form) {
    form.PrintBtn->click();
    EXPECT_TRUE(form.isVisible());
    form.SpeedButton2->click();
  });
  EXPECT_EQ(ui_.boxTexts(), Lines{"Der Drucker hat den Druckauftrag abgelehnt."});
}

TEST_F(RequestForm, APrinterThatRefusesTheJobShowsThePrinterErrorAndTheFormKeepsItsFields) {
  using Printer = printer::PrintSystem::Printer;
  // Each case has one obstacle: a queue that is closed, a printer that is stopped, or a system
  // that turns the job down although the printer is ready.
  struct Case {
    const char* what;
    Printer printer;
    bool takesJobs;
  } cases[] = {
      {"the queue accepts no jobs", {"Laser", false, false}, true},
      {"the printer is stopped", {"Laser", true, true}, true},
      {"the printing system does not create the job", {"Laser", true, false}, false},
  };
  for (const auto& c : cases) {
    test::StandInPrintSystem system;
    system.printer = c.printer;
    system.takesJobs = c.takesJobs;
    printer::setPrintSystem(&system);
    printer::setDestination(printer::Destination::DefaultPrinter);
    // Removes the message of the previous case, so that the count of one below belongs to this
    // case.
    ui_.clearBoxes();
    openRequestForm([](TWerbeForm& form) {
      // setText() replaces the value. The form keeps its fields between openings, so typing here
      // would give MeierMeier in the second case.
      form.NameEdit->setText(QStringLiteral("Meier"));
      form.OrtEdit->setText(QStringLiteral("Au"));
      form.PrintBtn->click();
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(form.NameEdit->text().toStdString(), "Meier");
      EXPECT_EQ(form.OrtEdit->text().toStdString(), "Au");
      form.SpeedButton2->click();
    });
    printer::setPrintSystem(nullptr);
    ASSERT_EQ(ui_.boxes().size(), 1u) << c.what;
    EXPECT_EQ(ui_.boxes()[0].text.toStdString(), "Der Drucker hat den Druckauftrag abgelehnt.") << c.what;
    EXPECT_EQ(ui_.boxes()[0].caption.toStdString(), "Navilot10") << c.what;
    EXPECT_EQ(ui_.boxes()[0].icon, messages::Icon::Stop) << c.what;
  }
  EXPECT_TRUE(jobs_.empty());
}

TEST_F(RequestForm, LayoutAndLabels) {
  openRequestForm([](TWerbeForm& form) {
    // Positions and widths are read while the page is open, since the layout is sure to have been
    // applied by then.
    EXPECT_LT(form.SpeedButton2->x(), form.PrintBtn->x());
    EXPECT_LT(form.PLZEdit->width() * 3, form.NameEdit->width());
    for (QLineEdit* e : {form.VornameEdit, form.StrasseEdit, form.OrtEdit})
      EXPECT_EQ(e->width(), form.NameEdit->width());
    form.SpeedButton2->click();
  });
  TWerbeForm& form = *app_.main().forms().WerbeForm;
  // The ampersand is not shown: it marks the following letter as the shortcut, Alt+Z here and
  // Alt+D for printing.
  EXPECT_EQ(form.SpeedButton2->text().toStdString(), "&Zurück");
  EXPECT_EQ(form.PrintBtn->text().toStdString(), "&Drucken");
  EXPECT_FALSE(form.SpeedButton2->icon().isNull());
  EXPECT_FALSE(form.PrintBtn->icon().isNull());
  QStringList texts;
  for (QLabel* l : form.findChildren<QLabel*>()) texts << l->text();
  for (const char* t : {"Name:", "Vorname:", "Straße:", "PLZ:", "Ort:",
                        "Bestellschein für die Anforderung von Werbeunterlagen (bitte ausfüllen, ausdrucken und an "
                        "die auf dem Ausdruck angegebene Adresse senden)."}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
  }
}

}  // namespace
}  // namespace navilot
