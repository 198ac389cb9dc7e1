#pragma once

// "&Verzeichnis AOL-Client": shows the AOL client directory and takes a new one.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "database/program_values.h"
#include "platform/modal_ui.h"

namespace navilot {

class TChangeDecForm : public Form {
  Q_OBJECT

 public:
  explicit TChangeDecForm(ProgramValues& values, QWidget* parent = nullptr);

  void FormActivate() override;
  void OKButtonClick();
  void CancelButtonClick();

  QLineEdit* OldDirEdit;  // "Jetziges Verzeichnis:", read-only
  QLineEdit* NewDirEdit;  // "Neues Verzeichnis eingeben:"
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  ProgramValues& values_;
};

}  // namespace navilot
