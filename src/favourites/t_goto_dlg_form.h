#pragma once

// The single-provider export with the AOL client directory: asked for when no
// directory is known yet or goto.ini could not be created in the one given.

#include <QLineEdit>
#include <QPushButton>

#include "database/program_values.h"
#include "platform/widget_kit_ui.h"

namespace navilot {

class TGotoDlgForm : public kit::OutcomeForm {
  Q_OBJECT

 public:
  explicit TGotoDlgForm(ProgramValues& values, QWidget* parent = nullptr);

  void FormActivate() override;
  void OKButtonClick();
  void CancelButtonClick();
  void HelpButtonClick();

  QLineEdit* DirectoryEdit;  // "Verzeichnis des AOL-Clients:"
  QPushButton* OKButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

 private:
  ProgramValues& values_;
};

}  // namespace navilot
