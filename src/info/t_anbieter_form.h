#pragma once

// "Informationen für Anbieter": a letter to AOL providers about the advertising spaces,
// and the way to the request form.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include "platform/modal_ui.h"

namespace navilot {

class TWerbeForm;

class TAnbieterForm : public Form {
  Q_OBJECT

 public:
  explicit TAnbieterForm(QWidget* parent = nullptr);

  // The request form; it is created after this page.
  void setRequestForm(TWerbeForm& form);

  // "Zum Bestellformular für Werbungsunterlagen"
  void Button1Click();

  // The letter, line by line; line 11 names the publisher's e-mail address.
  static QStringList letterLines();

  QPlainTextEdit* Memo1;
  QToolButton* Button1;
  QPushButton* OKButton;

 private:
  TWerbeForm* request_ = nullptr;
};

}  // namespace navilot
