#pragma once

// The cancel confirmation: "&Ja" ends the installer, "&Nein" goes back.

#include <QLabel>
#include <QPushButton>

#include "platform/modal_ui.h"

namespace navilot::install {

class tEndForm : public Form {
  Q_OBJECT

 public:
  explicit tEndForm(QWidget* parent = nullptr);

  void FormActivate() override;
  void OkButtonClick();
  void NoButtonClick();

  // 1 when the user chose to end the installer.
  unsigned char confirm = 0;

  QLabel* Picture;
  QPushButton* OkButton;
  QPushButton* NoButton;
};

}  // namespace navilot::install
