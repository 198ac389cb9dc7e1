#pragma once

// The start screen: full screen, blue, with "&Start" and "&Beenden". It opens the
// options dialog and, before the installer ends without a completed pass, asks.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace navilot::install {

class tEndForm;
class tInstallForm;
struct InstallerValues;

class tMain : public QWidget {
  Q_OBJECT

 public:
  explicit tMain(InstallerValues& values);
  void setForms(tEndForm* endForm, tInstallForm* installForm);

  void FormCreate();
  void OkButtonClick();
  void CancelButtonClick();
  void FormCloseQuery(bool& canClose);

  QLabel* TitleLabel;
  QLabel* SubtitleLabel;
  QLabel* BandLabel;
  QPushButton* OkButton;
  QPushButton* CancelButton;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  InstallerValues& values_;
  tEndForm* endForm_ = nullptr;
  tInstallForm* installForm_ = nullptr;
};

}  // namespace navilot::install
