/*
 * Small builders that give the information pages the same look. Widgets are created under the
 * given parent, which owns them.
 */
#include "info/page_style.h"

namespace navilot::page {

void setShownMaximized(Form& form) { form.setShownMaximized(true); }

void setFixedFrame(Form& form, const QString& caption) {
  form.setWindowTitle(caption);
  // CustomizeWindowHint switches off the default decorations, so only those listed appear. Qt
  // hides a visible window when its flags change, so this belongs before showing.
  form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
}

QLabel* makeHeading(const QString& text, QWidget* parent) {
  auto* heading = new QLabel(text, parent);
  QFont f = heading->font();
  f.setBold(true);
  // Relative to the inherited font: 10 points become 13.
  f.setPointSizeF(f.pointSizeF() * 1.3);
  heading->setFont(f);
  return heading;
}

QPushButton* makeOkButton(Form& form, QWidget* parent) {
  auto* ok = new QPushButton(QIcon(QStringLiteral(":/icons/ok.svg")), QStringLiteral("OK"), parent);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setAccessibleName(QStringLiteral("OK"));
  ok->setDefault(true);
  ok->setMinimumWidth(90);
  QObject::connect(ok, &QPushButton::clicked, &form, &Form::closeForm);
  return ok;
}

QToolButton* makeSquareButton(QWidget* parent, int size, const char* icon) {
  auto* b = new QToolButton(parent);
  b->setFixedSize(size, size);
  if (icon) {
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    // Multiplying first matters in whole numbers: size 32 gives 64 / 3 = 21, while 2 / 3 alone
    // would be 0.
    b->setIconSize(QSize(size * 2 / 3, size * 2 / 3));
  }
  return b;
}

QFrame* makeFrame(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Sunken);
  return frame;
}

}  // namespace navilot::page
