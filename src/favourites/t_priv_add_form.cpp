/*
 * Puts a provider into a profile whose name is typed or copied from the list of existing ones. The
 * text field alone decides the name: a choice in the list merely overwrites it, and OK reads it,
 * checks it with DataOK and passes it on with the row. The row starts at -1, so setProviderRow has
 * to come before OK. The result goes into the table and the profile list; there is no outcome to
 * query.
 */
#include "favourites/t_priv_add_form.h"

#include <QGridLayout>

#include "database/profile_field.h"
#include "favourites/texts.h"
#include "platform/code_page.h"
#include "platform/messages_ui.h"

namespace navilot {

TPrivAddForm::TPrivAddForm(ProviderTable& table, ProfileList& profiles, ProfileComboFiller copyPrivCombo,
                           QWidget* parent)
    : Form(parent),
      PrivFavName(kit::upperCaseEdit(this)),
      PrivFavList(kit::choiceList(this)),
      OKButton(kit::dialogButton(kit::DialogButton::Ok, this)),
      CancelButton(kit::dialogButton(kit::DialogButton::Cancel, this)),
      table_(table),
      profiles_(profiles),
      copyPrivCombo_(std::move(copyPrivCombo)) {
  setWindowTitle(QStringLiteral("Infos"));
  setObjectName(QStringLiteral("PrivAddForm"));
  PrivFavName->setObjectName(QStringLiteral("PrivFavName"));
  PrivFavList->setObjectName(QStringLiteral("PrivFavList"));

  QFrame* panel = kit::infoPanel(
      this, QStringLiteral("Anbieter zu den Privaten Favoriten hinzufügen"),
      {QStringLiteral("Mit dieser Funktion können Sie den momentan ausgewählten Anbieter zu den privaten "
                      "Favoriten hinzufügen."),
       QStringLiteral("Geben Sie ein Profil (Kategorie) an, dem der private Favorit zugewiesen werden soll "
                      "(z.B. STANDARD, FOREN, MAKROS, TAEGLICH, AUTO, FINANZEN,  etc.)")});

  auto* fields = new QGridLayout;
  fields->addWidget(kit::labelFor(this, QStringLiteral("Profil/Kategorie privater Favoriten:"), PrivFavName), 0, 0);
  fields->addWidget(PrivFavName, 0, 1);
  fields->addWidget(kit::labelFor(this, QStringLiteral("Vorhandende Profile priv. Favoriten:"), PrivFavList), 1, 0);
  fields->addWidget(PrivFavList, 1, 1);
  fields->setColumnStretch(1, 1);

  setCancelButton(CancelButton);
  kit::layOutDialog(*this, panel, fields, {OKButton, CancelButton}, 0);

  connect(OKButton, &QPushButton::clicked, this, &TPrivAddForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TPrivAddForm::CancelButtonClick);
  // This signal also fires when code changes the index, not just when the user picks an entry.
  connect(PrivFavList, &QComboBox::currentIndexChanged, this, &TPrivAddForm::PrivFavListChange);
}

void TPrivAddForm::FormActivate() {
  PrivFavName->setText(QString::fromLatin1(kStandardProfile));
  // Filling the list can change its index and so run PrivFavListChange, which then writes the name
  // field again.
  copyPrivCombo_(*PrivFavList, kStandardProfile);
  PrivFavName->setFocus();
  // With the whole name selected, the first key typed replaces the suggested profile.
  PrivFavName->selectAll();
}

void TPrivAddForm::PrivFavListChange() {
  // Index -1 means nothing is selected, for instance while the list is empty; the name typed so
  // far is kept.
  if (PrivFavList->currentIndex() < 0) return;
  // The upper-casing works on code page bytes, hence the way through `ansi` and back.
  PrivFavName->setText(ansi::toQString(upCaseAscii(ansi::fromQString(PrivFavList->currentText()))));
}

// The name check yields either nothing, meaning acceptable, or the message to show. A false result
// has therefore been explained to the user already, and the caller need not report it again.
bool TPrivAddForm::DataOK() {
  const auto problem = profileNameProblem(ansi::fromQString(PrivFavName->text()));
  if (!problem) return true;
  messages::information(*problem);
  return false;
}

void TPrivAddForm::addToProfile(const std::string& typed) {
  // Only a refusal brings up a message; without one the dialog just closes.
  if (const auto refusal = addProfileMember(table_, profiles_, row_, typed)) messages::information(*refusal);
}

void TPrivAddForm::OKButtonClick() {
  // The dialog closes after OK whatever came of it, a refusal included.
  if (DataOK()) addToProfile(ansi::fromQString(PrivFavName->text()));
  closeForm();
}

void TPrivAddForm::CancelButtonClick() { closeForm(); }

}  // namespace navilot
