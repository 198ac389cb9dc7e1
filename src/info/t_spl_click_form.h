#pragma once

// The advertising-space page behind the welcome page's "Bitte anklicken" buttons. It has
// no OK button; the window's close command closes it.

#include <QPlainTextEdit>

#include "platform/modal_ui.h"

namespace navilot {

class TSplClickForm : public Form {
  Q_OBJECT

 public:
  explicit TSplClickForm(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
};

}  // namespace navilot
