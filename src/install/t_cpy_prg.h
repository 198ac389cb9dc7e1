#pragma once

// The progress window of the copy step: which file is being copied, and a bar. The
// installer does not wait on it: it is shown while the installer copies and painted
// after each change. Meanwhile it is modal over the windows beneath it, so they take no
// input, and it stays in front of the options dialog, whatever the user clicks.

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

 protected:
  // Nothing may end the window while files are copied: neither Esc nor the window's
  // close command.
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace navilot::install
