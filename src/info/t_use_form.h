#pragma once

// "Informationen über AOL:": the sections of AOLINFO.TXT, one row per section (a square
// button and the section's title) and the text of the section shown, whose title is
// drawn in red.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>

#include "info/aol_info.h"
#include "platform/modal_ui.h"

namespace navilot {

class TUseForm : public Form {
  Q_OBJECT

 public:
  explicit TUseForm(QWidget* parent = nullptr);

  // Builds the rows from the file, then shows section 1.
  void FormActivate() override;

  // Button n shows section n. Each returns false when the section could not be loaded;
  // the error has been shown, the label is red and the pane empty.
  bool Button1Click() { return showSection(1); }
  bool Button2Click() { return showSection(2); }
  bool Button3Click() { return showSection(3); }
  bool Button4Click() { return showSection(4); }
  bool Button5Click() { return showSection(5); }
  bool Button6Click() { return showSection(6); }
  bool Button7Click() { return showSection(7); }

  // Reads section n into the pane. Throws IoError.
  void GetLines(int n);
  void ClearColor();
  void ClearLabel();
  void ClearButton();

  // Empties the pane.
  void clearPane();
  // The lines in the pane, as loaded.
  const std::vector<std::string>& paneLines() const { return lines_; }

  std::array<QToolButton*, aolinfo::kMaxSections> Buttons{};  // Button1 ... Button7
  std::array<QLabel*, aolinfo::kMaxSections> Labels{};        // Label1 ... Label7
  QPlainTextEdit* Memo1;
  QPushButton* OKButton;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The pane's width for whole lines of the information file, scroll bar included.
  int paneWidthForWholeLines() const;
  void fitLabelColumn();
  // Each label shows its section's title as far as it fits, the whole one as its tip.
  void showTitles();
  bool showSection(int n);
  void setLabelColour(QLabel* label, const QColor& colour);

  std::vector<std::string> lines_;
  std::array<QString, aolinfo::kMaxSections> titles_;
};

}  // namespace navilot
