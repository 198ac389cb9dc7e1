#pragma once

// "Statistik zu Navilot:": how many providers the table holds, by region, and how many
// belong to a favourite profile.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "database/provider_table.h"
#include "info/statistics.h"
#include "platform/modal_ui.h"

namespace navilot {

class TStatForm : public Form {
  Q_OBJECT

 public:
  explicit TStatForm(const ProviderTable& table, QWidget* parent = nullptr);

  // Counts the table as it is now into the seven fields.
  void CalcStat();

  QLineEdit* Edit1;  // "Einträge insgesamt:"
  QLineEdit* Edit2;  // "Amerik./Intern. Anbieter:"
  QLineEdit* Edit3;  // "Deutschsprachige Anbieter:"
  QLineEdit* Edit4;  // "Britische Anbieter:"
  QLineEdit* Edit5;  // "Französiche Anbieter:", editable
  QLineEdit* Edit6;  // "Japanische Anbieter:", editable
  QLineEdit* Edit7;  // "Priv. Favoriten:", editable
  QPushButton* OKButton;

  std::array<QLineEdit*, kStatFieldCount> fields() const { return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}; }

 private:
  const ProviderTable& table_;
};

}  // namespace navilot
