#pragma once

// "Bestellschein": a provider types its postal address and prints a request for
// advertising material to send to the publisher. The fields keep their content while
// the program runs.

#include <QLineEdit>
#include <QToolButton>

#include "info/request_lines.h"
#include "platform/modal_ui.h"

namespace navilot {

class TWerbeForm : public Form {
  Q_OBJECT

 public:
  explicit TWerbeForm(QWidget* parent = nullptr);

  // "&Drucken": prints the request; the form stays open, also after a printer error.
  void PrintBtnClick();
  // "&Zurück"
  void SpeedButton2Click();

  // The address as typed.
  RequestAddress address() const;

  QToolButton* SpeedButton2;
  QToolButton* PrintBtn;
  QLineEdit* NameEdit;
  QLineEdit* VornameEdit;
  QLineEdit* StrasseEdit;
  QLineEdit* PLZEdit;
  QLineEdit* OrtEdit;
};

}  // namespace navilot
