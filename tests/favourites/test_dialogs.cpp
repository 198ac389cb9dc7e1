/*
 * Checks the five favourites dialogs as built, without opening them: captions, buttons, label
 * texts, accessible names and the limits on text fields. The first test gathers pointers to the
 * forms and their controls in a table and runs the same checks over its entries, so a new dialog
 * needs just one more entry. The second feeds the profile name field letter by letter to see what
 * it alters and what it refuses. Both need the program started first, because the forms are
 * reached through its main window.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "favourites/t_del_priv_form.h"
#include "favourites/t_fast_kurzw_dlg_form.h"
#include "favourites/t_goto_dlg_form.h"
#include "favourites/t_kurzw_dlg_form.h"
#include "favourites/t_priv_add_form.h"
#include "favourites_fixture.h"

namespace navilot {
namespace {

using test::record;

// One dialog and what it must show. The pointers are borrowed from the running program, so a case
// must not outlive the fixture's app.
struct DialogCase {
  const char* what;
  Form* form;
  QPushButton* ok;
  QPushButton* cancel;
  // The text includes its final colon, which the test cuts off to get the accessible name.
  std::vector<std::pair<QString, QWidget*>> labelled;  // label text and its control
  QStringList texts;                                   // further texts the form shows
};

class FavouriteDialogs : public test::FavouritesTest {};

// Collects the labels at any depth below the form, since findChildren searches recursively by
// default. The callers test for membership, so the order does not matter.
QStringList labelTexts(const QWidget& form) {
  QStringList out;
  for (const QLabel* l : form.findChildren<QLabel*>()) out << l->text();
  return out;
}

TEST_F(FavouriteDialogs, CaptionButtonsLabelsAndAccessibleNames) {
  start(record("Abendzeitung", "AZ"));
  AppForms& f = w().forms();
  const QString aolDirectory = QStringLiteral("Verzeichnis des AOL-Clients:");
  const std::vector<DialogCase> cases = {
      {"add",
       f.PrivAddForm,
       f.PrivAddForm->OKButton,
       f.PrivAddForm->CancelButton,
       {{QStringLiteral("Profil/Kategorie privater Favoriten:"), f.PrivAddForm->PrivFavName},
        {QStringLiteral("Vorhandende Profile priv. Favoriten:"), f.PrivAddForm->PrivFavList}},
       {QStringLiteral("Anbieter zu den Privaten Favoriten hinzufügen"),
        QStringLiteral("Geben Sie ein Profil (Kategorie) an, dem der private Favorit zugewiesen werden soll (z.B. "
                       "STANDARD, FOREN, MAKROS, TAEGLICH, AUTO, FINANZEN,  etc.)")}},
      {"clear",
       f.DelPrivForm,
       f.DelPrivForm->OKButton,
       f.DelPrivForm->CancelButton,
       {{QStringLiteral("Auswahl des zu löschenden Profils:"), f.DelPrivForm->ProfileBox}},
       {}},
      {"quick",
       f.FastKurzwDlgForm,
       f.FastKurzwDlgForm->OKButton,
       f.FastKurzwDlgForm->CancelButton,
       {{QStringLiteral("Auswahl des Kurzwahlprofils:"), f.FastKurzwDlgForm->ProfileBox}},
       {}},
      {"profile export",
       f.KurzwDlgForm,
       f.KurzwDlgForm->OKButton,
       f.KurzwDlgForm->CancelButton,
       {{QStringLiteral("Profil privater Favoriten:"), f.KurzwDlgForm->ProfileBox},
        {aolDirectory, f.KurzwDlgForm->DirectoryEdit}},
       {QStringLiteral("Private Favoriten in Kurzwahl-Liste des AOL-Clients übernehmen"),
        QStringLiteral("Hierfür benötigt Navilot das Verzeichnis, in dem Sie Ihren AOL-Client installiert haben. "
                       "Geben Sie im Dialogfeld den Namen dieses Verzeichnisses ein, also beispielsweise C:\\AOL25i."),
        QStringLiteral("Weitere Hinweise erhalten Sie durch Drücken der Hilfe-Taste rechts unten.")}},
      {"provider export",
       f.GotoDlgForm,
       f.GotoDlgForm->OKButton,
       f.GotoDlgForm->CancelButton,
       {{aolDirectory, f.GotoDlgForm->DirectoryEdit}},
       {QStringLiteral("Momentan selektierten (blau markierten) Anbieter in die Kurzwahl-Liste des AOL-Clients "
                       "übernehmen"),
        QStringLiteral("Mit dieser Funktion können Sie den momentan ausgewählten Anbieter in die Kurzwahl-Liste des "
                       "AOL-Clients übernehmen.")}},
  };
  for (const DialogCase& c : cases) {
    ASSERT_NE(c.form, nullptr) << c.what;
    EXPECT_EQ(c.form->windowTitle(), "Infos") << c.what;
    // SetFixedSize holds the dialog at the size hint of its layout, so the user cannot resize it.
    EXPECT_EQ(c.form->layout()->sizeConstraint(), QLayout::SetFixedSize) << c.what;
    EXPECT_EQ(c.ok->text(), "OK") << c.what;
    EXPECT_TRUE(c.ok->isDefault()) << c.what;
    EXPECT_EQ(c.cancel->text(), "Abbruch") << c.what;
    EXPECT_EQ(c.form->cancelButton(), c.cancel) << c.what;
    const QStringList labels = labelTexts(*c.form);
    for (const auto& [text, control] : c.labelled) {
      EXPECT_TRUE(labels.contains(text)) << c.what << ": " << text.toStdString();
      QString name = text;
      // Drops the colon: "Auswahl des Kurzwahlprofils:" must give the accessible name "Auswahl des
      // Kurzwahlprofils".
      name.chop(1);
      EXPECT_EQ(control->accessibleName(), name) << c.what;
      // The cast gives null for the combo boxes, so the length limit and the validator are asked
      // of line edits alone.
      if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        EXPECT_EQ(edit->maxLength(), 255) << c.what;
        EXPECT_NE(edit->validator(), nullptr) << c.what;
      }
    }
    for (const QString& text : c.texts) EXPECT_TRUE(labels.contains(text)) << c.what << ": " << text.toStdString();
  }
  // Of the five dialogs, the two exports are checked for a help button; the ampersand makes H its
  // shortcut letter.
  EXPECT_EQ(f.KurzwDlgForm->HelpButton->text(), "&Hilfe");
  EXPECT_EQ(f.GotoDlgForm->HelpButton->text(), "&Hilfe");
}

TEST_F(FavouriteDialogs, ProfileNameFieldTakesCapitalsOfTheCodePageOnly) {
  start(record("Abendzeitung", "AZ"));
  QLineEdit& name = *w().forms().PrivAddForm->PrivFavName;
  name.clear();
  // insert() validates the whole resulting text and drops the insertion if it is refused. With one
  // letter at a time the Cyrillic one is lost alone; inserted in one piece, it would take the rest
  // down with it.
  for (QChar c : QString::fromUtf8("auto-ä€ßш")) name.insert(QString(c));  // as typed, one by one
  // ß keeps its form (its capital is two letters); a letter outside the code page is refused.
  EXPECT_EQ(name.text(), QString::fromUtf8("AUTO-Ä€ß"));
}

}  // namespace
}  // namespace navilot
