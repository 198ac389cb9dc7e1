#pragma once

// Pieces the favourite and export dialogs share: the framed panel of explanations, the
// edit fields, the row of buttons, and the way a dialog fills its list of profiles.

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/ansi.h"
#include "platform/ansi_validator.h"

namespace navilot {

// Fills a list with the profile names and selects the item named by the preselect
// text (the main window's `CopyPrivCombo`).
using ProfileComboFiller = std::function<void(QComboBox& target, const std::string& preselect)>;

// Accepts what `AnsiValidator` accepts and turns typed letters into capitals.
class UpperCaseValidator : public ansi::AnsiValidator {
 public:
  using ansi::AnsiValidator::AnsiValidator;
  State validate(QString& input, int& pos) const override;
};

namespace dialog_parts {

// Width of the explanations, so they wrap into a panel of a readable measure.
inline constexpr int kTextWidth = 440;

// A sunken panel with a bold heading over paragraphs of text.
QFrame* infoPanel(QWidget* parent, const QString& heading, const QStringList& paragraphs);

// A one-line field for a text of the program: Windows-1252 characters only, 255 at most.
QLineEdit* textEdit(QWidget* parent);

// A drop-down list of profiles (no typed text).
QComboBox* profileList(QWidget* parent);

// A label for `buddy`; the buddy's accessible name is the label's text without its colon.
QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy);

// The dialog's buttons, right-aligned in this order.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

// A dialog's layout from top to bottom: the panel (may be null), the fields, and the
// buttons right-aligned; the first button is the default one (Enter), the others never
// take Enter; the dialog keeps the size of its contents.
void layOutDialog(QDialog& dialog, QWidget* panel, QLayout* fields, std::initializer_list<QPushButton*> buttons);

// The whole of a small profile choice: the label beside the list, OK (default) and
// Abbruch (Esc) under it, the dialog's size fixed.
void layOutProfileChoice(QDialog& dialog, const QString& label, QComboBox* box, QPushButton* ok, QPushButton* cancel);

// The selected profile's name, empty when none is selected.
std::string selectedProfile(const QComboBox& box);

}  // namespace dialog_parts
}  // namespace navilot
