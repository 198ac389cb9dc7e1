/*
 * Declares a dialog with a profile combo box and OK and Cancel buttons that works directly on the
 * caller's provider table, profile list and program values.
 */
#pragma once

// "Alle Privaten Favoriten löschen": clears a whole profile after asking.

#include <QComboBox>
#include <QPushButton>

#include "database/program_values.h"
#include "database/provider_table.h"
#include "favourites/profile_choice_ui.h"
#include "favourites/profile_list.h"
#include "platform/widget_kit_ui.h"

namespace navilot {

class TDelPrivForm : public kit::OutcomeForm {
  Q_OBJECT

 public:
  TDelPrivForm(ProviderTable& table, ProfileList& profiles, ProgramValues& values, ProfileComboFiller copyPrivCombo,
               QWidget* parent = nullptr);

  void FormActivate() override;
  void OKButtonClick();
  void CancelButtonClick();

  QComboBox* ProfileBox;  // "Auswahl des zu löschenden Profils:"
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  void clearProfile(const std::string& name);

  // The table, the profile list and the program values are held by reference, not owned, so they
  // must outlive the dialog.
  ProviderTable& table_;
  ProfileList& profiles_;
  ProgramValues& values_;
  ProfileComboFiller copyPrivCombo_;
};

}  // namespace navilot
