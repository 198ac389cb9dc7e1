#pragma once

// The progress window of the copy step: which file is being copied, and a bar. It is
// shown without being modal while the installer copies, and painted explicitly after
// each change, since the installer handles no input meanwhile.

#include <QLabel>
#include <QProgressBar>

#include "platform/modal_ui.h"

namespace navilot::install {

// A bar with its percentage in the middle, the text white over the fill and black
// beside it, so it reads at every value.
class Gauge : public QProgressBar {
  Q_OBJECT

 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class tCpyPrg : public Form {
  Q_OBJECT

 public:
  explicit tCpyPrg(QWidget* parent = nullptr);

  // Shown, brought to the front and painted at once.
  void showNow();
  // The bar takes a value only between 0 and 100; others leave it as it is.
  void setGauge(int value);
  int gauge() const { return Gauge1->value(); }
  // Paints the window now.
  void paintNow();

  QLabel* Label2;
  QLabel* Label1;
  QLabel* Picture;
  Gauge* Gauge1;
};

}  // namespace navilot::install
