#include "info/t_stat_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "info/page_style.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/ansi_validator.h"

namespace navilot {
namespace {

struct FieldSpec {
  const char* label;
  bool editable;  // what the user types there is shown until the next count, nothing more
};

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
      Edit1(new QLineEdit(this)),
      Edit2(new QLineEdit(this)),
      Edit3(new QLineEdit(this)),
      Edit4(new QLineEdit(this)),
      Edit5(new QLineEdit(this)),
      Edit6(new QLineEdit(this)),
      Edit7(new QLineEdit(this)),
      OKButton(page::makeOkButton(*this, this)),
      table_(table) {
  page::setFixedFrame(*this, QString::fromUtf8(page::kInfosCaption));
  setObjectName(QStringLiteral("StatForm"));

  auto* panel = page::makeFrame(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(16, 12, 16, 16);
  grid->setHorizontalSpacing(12);
  grid->addWidget(page::makeHeading(QStringLiteral("Statistik zu Navilot:"), panel), 0, 0, 1, 2);
  grid->setRowMinimumHeight(1, 8);
  const auto edits = fields();
  for (int i = 0; i < kStatFieldCount; ++i) {
    const QString text = QString::fromUtf8(kFields[static_cast<std::size_t>(i)].label);
    auto* label = new QLabel(text, panel);
    QLineEdit* edit = edits[static_cast<std::size_t>(i)];
    edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    edit->setReadOnly(!kFields[static_cast<std::size_t>(i)].editable);
    edit->setAccessibleName(text.chopped(1));
    edit->setFixedWidth(kFieldWidth);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaxLength(static_cast<int>(kMaxText));
    edit->setValidator(new ansi::AnsiValidator(edit));
    label->setBuddy(edit);
    grid->addWidget(label, i + 2, 0);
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
  for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->setText(QString::number(counts[i]));
}

}  // namespace navilot
