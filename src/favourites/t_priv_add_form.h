#pragma once

// "In Liste privater Favoriten aufnehmen": adds the selected provider to a profile,
// typed or chosen from the existing ones.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "database/provider_table.h"
#include "favourites/profile_choice_ui.h"
#include "favourites/profile_list.h"
#include "platform/widget_kit_ui.h"

namespace navilot {

class TPrivAddForm : public Form {
  Q_OBJECT

 public:
  TPrivAddForm(ProviderTable& table, ProfileList& profiles, ProfileComboFiller copyPrivCombo,
               QWidget* parent = nullptr);

  // The Provider table row of the selected provider, set by the command before it
  // shows the dialog.
  void setProviderRow(int row) { row_ = row; }

  void FormActivate() override;
  void OKButtonClick();
  void CancelButtonClick();
  void PrivFavListChange();

  // Checks the typed name, showing why it cannot be taken.
  bool DataOK();
  // The member count of the profile `name` in the profile list.

  QLineEdit* PrivFavName;
  QComboBox* PrivFavList;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  void addToProfile(const std::string& typed);

  ProviderTable& table_;
  ProfileList& profiles_;
  ProfileComboFiller copyPrivCombo_;
  int row_ = -1;
};

}  // namespace navilot
