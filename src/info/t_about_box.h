#pragma once

// "Info": the program icon, product name and version.

#include <QLabel>
#include <QPushButton>

#include "platform/modal_ui.h"

namespace navilot {

class TAboutBox : public Form {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QLabel* ProgramIcon;
  QLabel* ProductName;  // "Produktname: Navilot"
  QLabel* Version;      // "Version:          1.0"
  QPushButton* OKButton;
};

}  // namespace navilot
