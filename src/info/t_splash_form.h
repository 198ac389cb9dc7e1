#pragma once

// The welcome page: the product, its features, two advertising spaces and whether the
// page is to come up at the next starts.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "database/program_values.h"
#include "platform/modal_ui.h"

namespace navilot {

class TSplClickForm;

class TSplashForm : public Form {
  Q_OBJECT

 public:
  explicit TSplashForm(ProgramValues& values, QWidget* parent = nullptr);

  // The page behind both advertising spaces; it is created after this one.
  void setPlaceholderPage(TSplClickForm& page);

  // Sets the check box from the welcome-page switch.
  void FormActivate() override;
  // Sets the switch from the check box, however the box was changed (a click, Space, a
  // screen reader's toggle). It reaches the configuration file only at the file's next
  // write.
  void CheckBox1Click();
  void Button1Click();
  void Button2Click();

  QPushButton* Button1;  // "Bitte anklicken", first advertising space
  QPushButton* Button2;  // "Bitte anklicken", second advertising space
  QCheckBox* CheckBox1;  // "Ja/Nein"
  QPushButton* OKButton;

 private:
  QWidget* makeProductFrame();
  QWidget* makeFeatureFrame();
  QWidget* makeAdvertFrame(const QString& title, const QString& text, QPushButton* button);

  ProgramValues& values_;
  TSplClickForm* placeholder_ = nullptr;
};

}  // namespace navilot
