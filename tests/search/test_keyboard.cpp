/*
 * Checks what the keyboard does in the program's windows: which button Enter presses for a given
 * focus, which shortcuts open the commands that only the toolbar offers, and how the help window's
 * buttons answer Enter. The two tests on the running program first write a database and a
 * configuration into a ProgramDir, then build NavilotApp and walk a table of cases. Their windows
 * are modal, so the work inside one is done by a handler given to ScriptedUi before the window
 * opens. The help window is tested alone, without the program.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "database/t_neue_anb_form.h"
#include "editing/t_insert_form.h"
#include "favourites/t_del_priv_form.h"
#include "favourites/t_fast_kurzw_dlg_form.h"
#include "favourites/t_goto_dlg_form.h"
#include "favourites/t_kurzw_dlg_form.h"
#include "favourites/t_priv_add_form.h"
#include "info/t_anbieter_form.h"
#include "info/t_info_form.h"
#include "info/t_splash_form.h"
#include "info/t_stat_form.h"
#include "info/t_werbe_form.h"
#include "platform/help_ui.h"
#include "platform/text_file.h"
#include "search/navilot_app_ui.h"
#include "settings/t_change_dec_form.h"
#include "support/keyboard.h"
#include "support/scripted_ui.h"

namespace navilot {
namespace {

using test::crlf;

// One row of the table: with the focus on `focus` in `form`, Enter has to press `pressed` and
// nothing else. The pointers are borrowed from the program's forms, so the rows are valid only
// while the NavilotApp lives.
struct EnterCase {
  const char* what;
  Form* form;
  QWidget* focus;            // nullptr: no control has the focus
  QAbstractButton* pressed;  // nullptr: Enter presses nothing
};

// The rows pair the two halves of the rule. A focused button wins over the default one, so Abbruch
// is pressed and not OK; a field, a list or a check box leaves Enter to the default button.
// WerbeForm has no default button, so in its name field Enter presses nothing.
TEST(Keyboard, EnterPressesTheFocusedButtonElseTheDefaultOneInEveryWindow) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT",
            crlf({"[AOL-DATEN]"}) + test::providerRecord("Bahn", "BAHN", "RE", "D", "", "", "STANDARD "));
  // Both files must be in place before NavilotApp is built: it reads them as it starts, and a
  // missing database would bring up an error box.
  dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Decoderverzeichnis=", "Splash-Anzeige=False"}));
  test::ScriptedUi ui;
  NavilotApp app;
  AppForms& f = app.main().forms();
  const std::vector<EnterCase> cases = {
      {"add dialog, Abbruch", f.PrivAddForm, f.PrivAddForm->CancelButton, f.PrivAddForm->CancelButton},
      {"add dialog, name field", f.PrivAddForm, f.PrivAddForm->PrivFavName, f.PrivAddForm->OKButton},
      {"add dialog, profile list", f.PrivAddForm, f.PrivAddForm->PrivFavList, f.PrivAddForm->OKButton},
      {"clear dialog, Abbruch", f.DelPrivForm, f.DelPrivForm->CancelButton, f.DelPrivForm->CancelButton},
      {"quick export, Abbruch", f.FastKurzwDlgForm, f.FastKurzwDlgForm->CancelButton, f.FastKurzwDlgForm->CancelButton},
      {"profile export, Hilfe", f.KurzwDlgForm, f.KurzwDlgForm->HelpButton, f.KurzwDlgForm->HelpButton},
      {"profile export, directory", f.KurzwDlgForm, f.KurzwDlgForm->DirectoryEdit, f.KurzwDlgForm->OKButton},
      {"provider export, Hilfe", f.GotoDlgForm, f.GotoDlgForm->HelpButton, f.GotoDlgForm->HelpButton},
      {"directory dialog, Abbruch", f.ChangeDecForm, f.ChangeDecForm->CancelButton, f.ChangeDecForm->CancelButton},
      {"directory dialog, new directory", f.ChangeDecForm, f.ChangeDecForm->NewDirEdit, f.ChangeDecForm->OKButton},
      {"import dialog, Hilfe", f.NeueAnbForm, f.NeueAnbForm->HelpButton, f.NeueAnbForm->HelpButton},
      {"entry form, keyword button", f.InsertForm, f.InsertForm->KennwPlusButton, f.InsertForm->KennwPlusButton},
      {"welcome page, advertising space", f.SplashForm, f.SplashForm->Button1, f.SplashForm->Button1},
      {"welcome page, check box", f.SplashForm, f.SplashForm->CheckBox1, f.SplashForm->OKButton},
      {"information hub, picture button", f.InfoForm, f.InfoForm->Button2, f.InfoForm->Button2},
      {"information hub, no control", f.InfoForm, nullptr, f.InfoForm->OKButton},
      {"providers page, picture button", f.AnbieterForm, f.AnbieterForm->Button1, f.AnbieterForm->Button1},
      {"providers page, letter", f.AnbieterForm, f.AnbieterForm->Memo1, f.AnbieterForm->OKButton},
      {"statistics, a field", f.StatForm, f.StatForm->Edit7, f.StatForm->OKButton},
      {"request form, Drucken", f.WerbeForm, f.WerbeForm->PrintBtn, f.WerbeForm->PrintBtn},
      {"request form, a field: no default button", f.WerbeForm, f.WerbeForm->NameEdit, nullptr},
  };
  for (const auto& c : cases) {
    std::vector<QAbstractButton*> pressed;
    // The handler runs while showModal below has the form open, which is why it may fill `pressed`
    // by reference and why it has to be set first.
    ui.onModal<Form>([&](Form& form) { pressed = test::buttonsPressedByEnter(form, c.focus); });
    showModal(*c.form);
    // Whole lists are compared, so a second button pressed by the same Enter fails the row too. A
    // null `pressed` becomes the empty list.
    const std::vector<QAbstractButton*> expected = c.pressed ? std::vector{c.pressed} : std::vector<QAbstractButton*>{};
    EXPECT_EQ(pressed, expected) << c.what;
  }
}

struct ShortcutCase {
  QToolButton* button;
  QKeySequence keys;
  const char* named;  // as the tooltip and the help name the keys
  // Written with its namespace, as ScriptedUi::formsShown() lists the windows.
  const char* form;   // the window the command opens
};

// The toolbar's buttons take no focus: the commands that only they offer have a shortcut
// each, named in the button's tooltip and in the help, and working wherever the focus is
// in the window.
TEST(Keyboard, TheToolbarOnlyCommandsHaveShortcutsNamedInTheirTooltipsAndTheHelp) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT",
            crlf({"[AOL-DATEN]"}) + test::providerRecord("Abendzeitung", "AZ", "ME", "D", "", "", "STANDARD "));
  dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Decoderverzeichnis=", "Splash-Anzeige=False"}));
  // The help comes from the source tree, not from the test's program directory, so the shipped
  // page itself is checked.
  const QString help = QString::fromUtf8(readWholeFile(std::string(NAVILOT_SOURCE_DIR) + "/data/NAVILOT.HLP"));
  test::ScriptedUi ui;
  NavilotApp app;
  TAOLForm& w = app.main();
  app.show();
  w.activateWindow();
  // Qt runs a window's shortcuts only while that window is active; without this wait the key
  // presses below could go nowhere.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const std::vector<ShortcutCase> cases = {
      {w.DecoderButton, QKeySequence(Qt::CTRL | Qt::Key_L), "Strg+L", "navilot::TKurzwDlgForm"},
      {w.GotoButton, QKeySequence(Qt::CTRL | Qt::Key_G), "Strg+G", "navilot::TGotoDlgForm"},
      {w.InfoButton, QKeySequence(Qt::CTRL | Qt::Key_I), "Strg+I", "navilot::TInfoForm"},
  };
  // Abendzeitung falls under A, the group shown at the start, so its line is selected. The command
  // behind GotoButton works on the selected provider.
  ASSERT_EQ(w.selectedLine(), 0);
  for (const ShortcutCase& c : cases) {
    const QString hint = c.button->statusTip();
    SCOPED_TRACE(hint.toStdString());
    EXPECT_EQ(c.button->toolTip(), QStringLiteral("%1 (%2)").arg(hint, c.named));
    // The row is matched with its markup, so a hint reworded in the program needs the same change
    // in the help page. With the hint H, the first case looks for Strg+L in bold in one cell and H
    // in the next.
    EXPECT_TRUE(help.contains(QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(c.named, hint)));
    // A text field, which handles keys itself, and the result list: the shortcut has to work from
    // both.
    for (QWidget* focus : std::initializer_list<QWidget*>{w.ComboBox2->lineEdit(), w.ListBox1}) {
      focus->setFocus();
      const std::size_t before = ui.formsShown().size();
      // Set anew for each key press, this closes the window the shortcut opens, by its cancel
      // button if it has one, so that the loop can go on.
      ui.onModal<Form>([](Form& form) {
        if (form.cancelButton())
          form.cancelButton()->click();
        else
          form.close();
      });
      QTest::keySequence(focus, c.keys);
      // Stops the test if no window came up: back() would then still name the window of the
      // previous key press, and the second focus could pass on the first one's result.
      ASSERT_EQ(ui.formsShown().size(), before + 1) << focus->metaObject()->className();
      EXPECT_EQ(ui.formsShown().back(), c.form);
    }
  }
  // The search lock takes the shortcuts as it takes the buttons.
  const std::size_t before = ui.formsShown().size();
  w.setSearchLock(true);
  w.ComboBox1->lineEdit()->setFocus();
  QTest::keySequence(w.ComboBox1->lineEdit(), QKeySequence(Qt::CTRL | Qt::Key_I));
  w.setSearchLock(false);
  EXPECT_EQ(ui.formsShown().size(), before);
}

TEST(Keyboard, EnterPressesTheFocusedButtonOfTheHelpWindow) {
  help::HelpWindow viewer(nullptr);
  viewer.show();
  for (QPushButton* b : viewer.findChildren<QPushButton*>()) {
    EXPECT_EQ(test::buttonsPressedByEnter(viewer, b), std::vector<QAbstractButton*>{b}) << b->text().toStdString();
  }
}

}  // namespace
}  // namespace navilot
