// What a screen reader hears of NAVILOT's controls: the names that Qt's accessibility
// interface gives them, as AT-SPI hands them on.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>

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

namespace navilot {
namespace {

using test::crlf;

QAccessibleInterface* described(QObject* control) { return QAccessible::queryAccessibleInterface(control); }
std::string spokenName(QObject* control) { return described(control)->text(QAccessible::Name).toStdString(); }

class ScreenReader : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("AOLLISTE.TXT",
              crlf({"[AOL-DATEN]"}) + test::providerRecord("Abendzeitung", "AZ", "ME", "D", "", "", "STANDARD "));
    dir.write("NVCONFIG.INI", crlf({"[KONFIGURATION]", "Decoderverzeichnis=", "Splash-Anzeige=False"}));
  }
  test::ProgramDir dir;
  test::ScriptedUi ui;
};

struct NameCase {
  const char* window;
  QObject* control;
  const char* name;
};

// A drop-down box is called by its label, not by the item it shows, and so is the line
// edit of one that takes typed text; the headers over the lists are called by their
// columns.
TEST_F(ScreenReader, BoxesAndHeadersAreCalledByTheirLabels) {
  NavilotApp app;
  TAOLForm& w = app.main();
  AppForms& f = w.forms();
  // The favourite dialogs fill their profile boxes when they are shown.
  for (Form* form : std::initializer_list<Form*>{f.PrivAddForm, f.KurzwDlgForm, f.FastKurzwDlgForm, f.DelPrivForm}) {
    form->FormActivate();
  }
  ASSERT_EQ(f.DelPrivForm->ProfileBox->currentText(), "STANDARD");
  const std::vector<NameCase> cases = {
      {"main window", w.ComboBox1, "Suchkriterium"},
      {"main window", w.ComboBox1->lineEdit(), "Suchkriterium"},
      {"main window", w.ComboBox2, "Suchauswahl"},
      {"main window", w.ComboBox2->lineEdit(), "Suchauswahl"},
      {"main window", w.Edit1, "Suchstring"},
      {"main window", w.Header1, "Name, Kennwort"},
      {"main window", w.ListBox1, "Ergebnisliste"},
      {"main window", w.Header2, "Sonstiges"},
      {"main window", w.ListBox2, "Details"},
      {"entry form", f.InsertForm->RegionCombo, "Land/Region"},
      {"entry form", f.InsertForm->EdKennwort, "Kennwort(e)"},
      {"entry form", f.InsertForm->KennwortPlusEdit, "Neues Kennwort"},
      {"add to a profile", f.PrivAddForm->PrivFavName, "Profil/Kategorie privater Favoriten"},
      {"add to a profile", f.PrivAddForm->PrivFavList, "Vorhandende Profile priv. Favoriten"},
      {"profile export", f.KurzwDlgForm->ProfileBox, "Profil privater Favoriten"},
      {"quick profile export", f.FastKurzwDlgForm->ProfileBox, "Auswahl des Kurzwahlprofils"},
      {"clear a profile", f.DelPrivForm->ProfileBox, "Auswahl des zu löschenden Profils"},
      {"client directory", f.ChangeDecForm->NewDirEdit, "Neues Verzeichnis eingeben"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(spokenName(c.control), c.name) << c.window;

  // What a box shows is its value.
  EXPECT_EQ(described(w.ComboBox1)->text(QAccessible::Value), "A - Z");
  EXPECT_EQ(described(f.InsertForm->RegionCombo)->text(QAccessible::Value), "USA/International");
  EXPECT_EQ(described(w.ComboBox2)->childCount(), 2);

  // Each column of a header is a column header of its own, named by its text.
  QAccessibleInterface* header = described(w.Header1);
  ASSERT_EQ(header->childCount(), 2);
  const std::vector<std::string> columns = {"Name", "Kennwort"};
  for (int i = 0; i < 2; ++i) {
    QAccessibleInterface* column = header->child(i);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(column->text(QAccessible::Name).toStdString(), columns[static_cast<std::size_t>(i)]);
    EXPECT_EQ(column->parent(), header);
    EXPECT_EQ(header->indexOfChild(column), i);
    EXPECT_EQ(column->rect().width(), w.Header1->sectionSize(i));
  }
}

// Every labelled control of every window is called by its label's text without the
// accelerator and the colon.
TEST_F(ScreenReader, EveryLabelledControlOfEveryWindowIsCalledByItsLabel) {
  NavilotApp app;
  AppForms& f = app.main().forms();
  const QList<QWidget*> windows = {&app.main(),        f.AboutBox,    f.InsertForm,    f.InfoForm,     f.StatForm,
                                   f.UseForm,          f.SplashForm,  f.AnbieterForm,  f.SplClickForm, f.WerbeForm,
                                   f.KurzwDlgForm,     f.GotoDlgForm, f.ChangeDecForm, f.NeueAnbForm,  f.PrivAddForm,
                                   f.FastKurzwDlgForm, f.DelPrivForm};
  int labelled = 0;
  for (QWidget* window : windows) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (!label->buddy()) continue;
      QString name = label->text().remove(QLatin1Char('&'));
      if (name.endsWith(QLatin1Char(':'))) name.chop(1);
      const std::string where = window->objectName().toStdString() + ": " + name.toStdString();
      EXPECT_EQ(spokenName(label->buddy()), name.toStdString()) << where;
      if (auto* box = qobject_cast<QComboBox*>(label->buddy()); box && box->isEditable()) {
        EXPECT_EQ(spokenName(box->lineEdit()), name.toStdString()) << where;
      }
      ++labelled;
    }
  }
  EXPECT_GE(labelled, 30);
}

}  // namespace
}  // namespace navilot
