/*
 * Shows seven counts taken from the provider table. The constructor builds one row per field but
 * counts nothing; CalcStat has to be called to fill the fields, and again whenever they should
 * follow a changed table. Labels, edit fields and counts are matched by index alone. The table is
 * held by reference and must outlive the form.
 */
#include "info/t_stat_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "info/texts.h"
#include "platform/ansi.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {

struct FieldSpec {
  UiText label;
  bool editable;  // what the user types there is shown until the next count, nothing more
};

// The order must match fields() and the result of countStatistics(): index 4, for example, joins
// "Französiche Anbieter:", Edit5 and counts[4].
constexpr std::array<FieldSpec, kStatFieldCount> kFields = {{
    {"Einträge insgesamt:", false},
    {"Amerik./Intern. Anbieter:", false},
    {"Deutschsprachige Anbieter:", false},
    {"Britische Anbieter:", false},
    {"Französiche Anbieter:", true},
    {"Japanische Anbieter:", true},
    {"Priv. Favoriten:", true},
}};

constexpr int kFieldWidth = 80;

}  // namespace

TStatForm::TStatForm(const ProviderTable& table, QWidget* parent)
    : Form(parent),
      Edit1(kit::codePageEdit(this)),
      Edit2(kit::codePageEdit(this)),
      Edit3(kit::codePageEdit(this)),
      Edit4(kit::codePageEdit(this)),
      Edit5(kit::codePageEdit(this)),
      Edit6(kit::codePageEdit(this)),
      Edit7(kit::codePageEdit(this)),
      OKButton(kit::okButton(*this, this)),
      table_(table) {
  kit::setFixedFrame(*this, kInfosCaption);
  setObjectName(QStringLiteral("StatForm"));

  auto* panel = kit::sunkenFrame(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(16, 12, 16, 16);
  grid->setHorizontalSpacing(12);
  grid->addWidget(kit::heading(QStringLiteral("Statistik zu Navilot:"), panel), 0, 0, 1, 2);
  // Row 1 stays empty as a gap under the heading, which is why the fields start at row 2: i = 0 is
  // Edit1 in row 2, i = 6 is Edit7 in row 8.
  grid->setRowMinimumHeight(1, 8);
  const auto edits = fields();
  for (int i = 0; i < kStatFieldCount; ++i) {
    QLineEdit* edit = edits[static_cast<std::size_t>(i)];
    QLabel* label = kit::labelFor(panel, kFields[static_cast<std::size_t>(i)].label, edit);
    edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    edit->setReadOnly(!kFields[static_cast<std::size_t>(i)].editable);
    edit->setFixedWidth(kFieldWidth);
    edit->setAlignment(Qt::AlignRight);
    grid->addWidget(label, i + 2, 0);
    // The edit was made as a child of the form; adding it to the panel's grid makes it a child of
    // the panel.
    grid->addWidget(edit, i + 2, 1);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TStatForm::CalcStat() {
  const StatCounts counts = countStatistics(table_);
  const auto edits = fields();
  // setText() also works on read-only fields, and it replaces anything typed into the three
  // editable ones.
  for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->setText(QString::number(counts[i]));
}

}  // namespace navilot
