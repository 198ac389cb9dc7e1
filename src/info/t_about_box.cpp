/*
 * Builds a small box with an icon, a bold product name and a version line above a centred OK
 * button. All of the work is done in the constructor. The widgets belong to the box through Qt's
 * parent relation and are deleted with it.
 */
#include "info/t_about_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {
constexpr int kIconSize = 48;
}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : Form(parent),
      ProgramIcon(kit::pictureLabel(this, ":/icons/navilot.svg", kIconSize)),
      ProductName(new QLabel(QStringLiteral("Produktname: Navilot"), this)),
      Version(new QLabel(QStringLiteral("Version:          1.0"), this)),
      OKButton(kit::okButton(*this, this)) {
  kit::setFixedFrame(*this, QStringLiteral("Info"));
  setObjectName(QStringLiteral("AboutBox"));

  ProgramIcon->setAccessibleName(QStringLiteral("Programmsymbol"));
  QFont bold = ProductName->font();
  bold.setBold(true);
  ProductName->setFont(bold);
  // Plain text keeps the row of blanks that rich text would fold into one.
  Version->setTextFormat(Qt::PlainText);

  auto* panel = kit::sunkenFrame(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(16, 16, 24, 16);
  grid->setHorizontalSpacing(16);
  // The icon spans both text rows, so the name and the version stand beside it.
  grid->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(ProductName, 0, 1);
  grid->addWidget(Version, 1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(buttons);
  // Ties the window to its size hint: it follows its contents and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace navilot
