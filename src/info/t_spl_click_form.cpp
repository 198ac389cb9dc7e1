/*
 * Builds a page whose one pane shows a constant text. The constructor does all the work: it fills
 * the pane from advertLines(), measures the same lines for the pane's width, and lets the layout
 * tie the window to that size.
 */
#include "info/t_spl_click_form.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include <algorithm>

#include "info/texts.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {

// The pane's height in rows. advertLines() has eight lines, the first four empty, so four rows
// stay free below and the text sits in the middle.
constexpr int kPaneLines = 12;

QString indented(int blanks, const UiText& text) { return QString(blanks, QLatin1Char(' ')) + kit::uiText(text); }

QStringList advertLines() {
  return {
      QString(),
      QString(),
      QString(),
      QString(),
      indented(25, "Für alle AOL-Anbieter:"),
      QString(),
      indented(10, "Hier könnten nähere Informationen über Ihr"),
      indented(22, "Programmangebot stehen."),
  };
}

}  // namespace

TSplClickForm::TSplClickForm(QWidget* parent)
    : Form(parent), Memo1(kit::linesPane(this, QStringLiteral("Werbefläche"), advertLines())) {
  kit::setFixedFrame(*this, kInfosCaption);
  setObjectName(QStringLiteral("SplClickForm"));

  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Room for the lines as they stand, with the blanks that set them off from the left
  // edge repeated on the right.
  const QFontMetrics metrics(Memo1->font());
  Memo1->setFixedSize(
      kit::widestLine(*Memo1, advertLines()) + metrics.horizontalAdvance(QString(10, QLatin1Char(' '))) + 16,
      metrics.lineSpacing() * kPaneLines + 16);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
  // The window takes its size from the pane and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace navilot
