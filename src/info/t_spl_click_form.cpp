#include "info/t_spl_click_form.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include <algorithm>

#include "info/page_style.h"

namespace navilot {
namespace {

constexpr int kPaneLines = 12;

QString indented(int blanks, const char* text) { return QString(blanks, QLatin1Char(' ')) + QString::fromUtf8(text); }

}  // namespace

TSplClickForm::TSplClickForm(QWidget* parent) : Form(parent), Memo1(new QPlainTextEdit(this)) {
  page::setFixedFrame(*this, QString::fromUtf8(page::kInfosCaption));
  setObjectName(QStringLiteral("SplClickForm"));

  const QStringList lines = {
      QString(), QString(), QString(), QString(),
      indented(25, "Für alle AOL-Anbieter:"),
      QString(),
      indented(10, "Hier könnten nähere Informationen über Ihr"),
      indented(22, "Programmangebot stehen."),
  };
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QStringLiteral("Werbefläche"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
  // Room for the lines as they stand, with the blanks that set them off from the left
  // edge repeated on the right.
  const QFontMetrics metrics(Memo1->font());
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  Memo1->setFixedSize(widest + metrics.horizontalAdvance(QString(10, QLatin1Char(' '))) + 16,
                      metrics.lineSpacing() * kPaneLines + 16);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace navilot
