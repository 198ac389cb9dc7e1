#pragma once

// "Informationen und Hinweise:": the hub that leads to the statistics, the AOL
// information viewer and the page for providers.

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/modal_ui.h"

namespace navilot {

class TStatForm;
class TUseForm;
class TAnbieterForm;

class TInfoForm : public Form {
  Q_OBJECT

 public:
  explicit TInfoForm(QWidget* parent = nullptr);

  // The pages the hub opens; they are created after it.
  void setPages(TStatForm& stat, TUseForm& use, TAnbieterForm& anbieter);

  void Button1Click();  // "Statistik zu Navilot"
  void Button2Click();  // "Informationen zu AOL"
  void Button3Click();  // "Informationen für AOL-Anbieter"

  QToolButton* Button1;
  QToolButton* Button2;
  QToolButton* Button3;
  QPushButton* OKButton;

 private:
  TStatForm* stat_ = nullptr;
  TUseForm* use_ = nullptr;
  TAnbieterForm* anbieter_ = nullptr;
};

}  // namespace navilot
