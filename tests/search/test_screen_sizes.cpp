/*
 * Checks window layout on a range of screen sizes: windows and their visible controls must stay
 * within the screen's free area, and the text viewer must show its lines whole or scroll to their
 * end. The fixture picks the screen and writes the data files, then each test builds the program
 * and moves the main window to that screen before showing it. Dialogs are measured inside a
 * handler given to the scripted UI beforehand, because the check has to run while the form is up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>

#include "database/t_neue_anb_form.h"
#include "editing/t_insert_form.h"
#include "favourites/t_del_priv_form.h"
#include "favourites/t_fast_kurzw_dlg_form.h"
#include "favourites/t_goto_dlg_form.h"
#include "favourites/t_kurzw_dlg_form.h"
#include "favourites/t_priv_add_form.h"
#include "info/t_about_box.h"
#include "info/t_anbieter_form.h"
#include "info/t_info_form.h"
#include "info/t_spl_click_form.h"
#include "info/t_splash_form.h"
#include "info/t_stat_form.h"
#include "info/t_use_form.h"
#include "info/t_werbe_form.h"
#include "search/navilot_app_ui.h"
#include "settings/t_change_dec_form.h"
#include "support/scripted_ui.h"
#include "support/test_screens.h"

namespace navilot {
namespace {

using test::crlf;

// Reads the bytes unchanged, line ends included; a file that can't be opened yields an empty
// string and no failure here.
std::string shipped(const char* name) {
  QFile f(QString::fromUtf8(NAVILOT_SOURCE_DIR) + QStringLiteral("/data/") + QString::fromLatin1(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The window lies on the screen's free area, and every control of it within the window.
// A maximized window's frame and place are the window manager's business: there the
// client area must not be larger than the free area.
void expectFits(QWidget& window, const QScreen& screen) {
  SCOPED_TRACE(window.objectName().toStdString());
  const QRect area = screen.availableGeometry();
  const QRect frame = window.isMaximized() ? QRect(area.topLeft(), window.size()) : window.frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << "window " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                    << frame.height() << " on " << area.width() << "x" << area.height();
  for (QWidget* child : window.findChildren<QWidget*>()) {
    // The search for children is recursive and also returns dialogs owned by this window, with
    // their controls; those have coordinates of their own and are left out, as are hidden
    // controls.
    if (!child->isVisible() || child->window() != &window) continue;
    // A control's own position is relative to its parent, so it is mapped to the window first: a
    // button at 10,5 in a panel at 0,40 counts as 10,45.
    const QRect r(child->mapTo(&window, QPoint(0, 0)), child->size());
    EXPECT_TRUE(window.rect().contains(r))
        << child->metaObject()->className() << " " << child->objectName().toStdString() << " at " << r.x() << ","
        << r.y() << " " << r.width() << "x" << r.height();
  }
}

class EveryWindow : public ::testing::TestWithParam<QSize> {
 protected:
  void SetUp() override {
    screen = test::screenOfSize(GetParam());
    // Skipping here also keeps the test body from running, so the tests can use the screen without
    // a null check.
    if (!screen) GTEST_SKIP() << "no screen of this size on this platform";
    dir.write("AOLLISTE.TXT", shipped("AOLLISTE.TXT"));
    dir.write("AOLINFO.TXT", shipped("AOLINFO.TXT"));
    dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Decoderverzeichnis=C:\\AOL", "Splash-Anzeige=False"}));
  }
  // The program started with its main window on the screen under test.
  TAOLForm& startOnScreen(NavilotApp& app) {
    TAOLForm& w = app.main();
    w.setScreen(screen);
    w.move(screen->availableGeometry().topLeft());
    app.show();
    // Lets the events posted by showing the window be handled before its geometry is measured.
    QApplication::processEvents();
    return w;
  }
  // Shows the form as the program does and checks it while it is up.
  void expectShownToFit(Form& form) {
    ui.onModal<Form>([this](Form& f) { expectFits(f, *screen); });
    showModal(form);
  }

  QScreen* screen = nullptr;
  test::ProgramDir dir;
  test::ScriptedUi ui;
};

TEST_P(EveryWindow, FitsTheScreenItIsShownOn) {
  NavilotApp app;
  TAOLForm& w = startOnScreen(app);
  ASSERT_EQ(w.screen(), screen);
  expectFits(w, *screen);
  AppForms& f = w.forms();
  const std::vector<Form*> forms = {f.AboutBox,    f.InsertForm,   f.InfoForm,         f.StatForm,
                                    f.UseForm,     f.SplashForm,   f.AnbieterForm,     f.SplClickForm,
                                    f.WerbeForm,   f.KurzwDlgForm, f.GotoDlgForm,      f.ChangeDecForm,
                                    f.NeueAnbForm, f.PrivAddForm,  f.FastKurzwDlgForm, f.DelPrivForm};
  for (Form* form : forms) {
    // Stops at the first form on another screen, as its fit would be measured against the wrong
    // free area.
    ASSERT_EQ(form->screen(), screen) << form->objectName().toStdString();
    expectShownToFit(*form);
  }
}

// The viewer's pane shows 72 characters a line where the screen has the room, and
// otherwise scrolls sideways to the end of the longest line.
TEST_P(EveryWindow, TheViewerShowsWholeLinesOrScrollsToTheirEnd) {
  NavilotApp app;
  TAOLForm& w = startOnScreen(app);
  TUseForm& viewer = *w.forms().UseForm;
  ui.onModal<Form>([&](Form&) {
    QPlainTextEdit* pane = viewer.Memo1;
    const QFontMetricsF metrics(pane->font());
    qreal longest = 0;
    for (const QString& line : pane->toPlainText().split(QLatin1Char('\n')))
      longest = std::max(longest, metrics.horizontalAdvance(line));
    // Guards the checks below against passing on empty or short text.
    ASSERT_GT(longest, 60 * metrics.horizontalAdvance(QLatin1Char('M')));
    // The document margin takes room on both sides, so a margin of 4 leaves 8 pixels less than the
    // viewport for text.
    const int shown = pane->viewport()->width() - 2 * qCeil(pane->document()->documentMargin());
    if (screen->size().width() >= 800) {
      EXPECT_GE(shown, 72 * metrics.horizontalAdvance(QLatin1Char('M')));
    } else {
      EXPECT_TRUE(pane->horizontalScrollBar()->isVisible());
      // Scrolled fully right, the pane reaches the maximum plus its visible width: with 600 of 700
      // pixels shown, the maximum must be at least 100.
      EXPECT_GE(pane->horizontalScrollBar()->maximum() + shown, longest);
    }
  });
  w.forms().InfoForm->Button2Click();
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, EveryWindow, ::testing::ValuesIn(test::kTestScreens),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so each size may occur once; 640 by 480 becomes "640x480".
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace navilot
