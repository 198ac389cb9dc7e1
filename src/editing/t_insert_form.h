#pragma once

// The provider entry form: a new provider, or the selected one for a change. It checks
// the input, composes one row and puts it at its place in name order; "&Zurück" leaves
// the table as it was.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <functional>

#include "database/program_values.h"
#include "database/provider_table.h"
#include "editing/entry_core.h"
#include "platform/widget_kit_ui.h"

class QItemSelection;

namespace navilot {

class TInsertForm : public kit::OutcomeForm {
  Q_OBJECT

 public:
  // `selectedLine` answers the result list's selected line (-1 for none); the form finds
  // the provider behind it by the rows' result positions.
  TInsertForm(const QStringList& branchNames, const QStringList& regionNames, ProviderTable& table,
              ProgramValues& values, std::function<int()> selectedLine, QWidget* parent = nullptr);

  void FormCreate(const QStringList& branchNames, const QStringList& regionNames);
  void FormActivate() override;
  void ClearEdit();
  void KennwPlusButtonClick();
  void KennwMinusButtonClick();
  void BranchListBoxClick(const QItemSelection& selected);
  bool DataOK();
  void SpeedButton2Click();
  void AbortButtonClick();

  // What the fields hold now.
  ProviderEntry currentEntry() const;
  std::vector<std::string> keywordEntries() const;

  QToolButton* AbortButton;
  QToolButton* SpeedButton2;
  QLabel* Label2;  // heading
  QLineEdit* EdName;
  QListWidget* EdKennwort;
  QLineEdit* KennwortPlusEdit;
  QPushButton* KennwPlusButton;
  QPushButton* KennwMinusButton;
  QListWidget* BranchListBox;
  QComboBox* RegionCombo;
  QLineEdit* EdInfo;
  QLineEdit* EdPrivFav;  // never shown

 private:
  void buildControls();
  void fitCategoryColumns();
  void fillFromRow(const ProviderRow& row);
  int selectedProviderRow() const;

  ProviderTable& table_;
  ProgramValues& values_;
  std::function<int()> selectedLine_;
  // Set while the form itself selects categories, which the limit does not check.
  bool fillingCategories_ = false;
};

}  // namespace navilot
