#include "info/t_spl_click_form.h"

#include <QVBoxLayout>

#include "info/page_style.h"

namespace navilot {
namespace {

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
  Memo1->setFixedSize(440, 220);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace navilot
