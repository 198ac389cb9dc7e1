#pragma once

// "&Neue Anbieter einlesen": reads AOLNEU.TXT from the program directory into the
// Provider table, counting the providers in its status field as it goes.

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "database/program_values.h"
#include "database/provider_table.h"
#include "platform/widget_kit_ui.h"

namespace navilot {

// The help topic that explains the import.
inline constexpr int kImportHelpTopic = 3;

class TNeueAnbForm : public kit::OutcomeForm {
  Q_OBJECT

 public:
  TNeueAnbForm(ProviderTable& table, ProgramValues& values, QWidget* parent = nullptr);

  void FormActivate() override;
  void OKButtonClick();
  void CloseButtonClick();
  void HelpButtonClick();

  // Whether this showing has changed the table: also after a read error midway, which
  // leaves the providers read so far in it, so the main window must search again.
  bool changedTable() const { return changedTable_; }

  QLineEdit* StatusField;
  QPushButton* OKButton;
  QPushButton* CloseButton;  // "Abbruch"
  QPushButton* HelpButton;

 private:
  // Sets the status text; it is drawn at once when `drawNow`, otherwise when a frame
  // has passed since it was last drawn.
  void setStatus(const QString& text, bool drawNow);

  ProviderTable& table_;
  bool changedTable_ = false;
  QElapsedTimer sinceDrawn_;
};

}  // namespace navilot
