/*
 * Edits one provider in widgets and carries it to and from the table as a ProviderEntry. The
 * constructor builds the controls and then fills the category and region lists; FormActivate
 * empties the fields and, in change mode, loads the row that the caller's selected line leads to.
 * Saving goes the other way: currentEntry reads the widgets, entryCheckFailure judges the entry,
 * and storeEntry replaces the old row or adds a new one. List positions serve as vocabulary
 * positions throughout, and fillingCategories_ silences the category limit while code changes the
 * selection.
 */
#include "editing/t_insert_form.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelection>
#include <QVBoxLayout>
#include <algorithm>

#include "database/vocabularies.h"
#include "editing/texts.h"
#include "platform/ansi.h"
#include "platform/messages_ui.h"
#include "platform/widget_kit_ui.h"

namespace navilot {
namespace {

// Measured so that the whole form fits a 640 by 480 screen with a window frame.
constexpr int kLabelWidth = 96;
constexpr int kFieldWidth = 420;
constexpr int kListWidth = 200;
constexpr int kKeywordListHeight = 76;
constexpr int kCategoryColumns = 3;
constexpr int kCategoryGap = 12;
constexpr int kCategoryLeading = 4;
constexpr int kGridSpacing = 5;
constexpr double kHeadingScale = 1.2;
const QMargins kStripMargins(7, 5, 7, 5);

// The labels are raised panels with right-aligned text that show their hint.
QLabel* labelPanel(const UiText& caption, const UiText& hint, QWidget* buddy, QWidget* parent) {
  return kit::labelPanel(caption, buddy, kLabelWidth, parent, hint);
}

QLineEdit* ansiEdit(QWidget* parent, const char* objectName) {
  QLineEdit* edit = kit::codePageEdit(parent);
  edit->setObjectName(QString::fromLatin1(objectName));
  return edit;
}

// The form's own tool strip takes no focus: Tab stays among the fields.
QToolButton* stripButton(const UiText& caption, const char* icon, const char* objectName) {
  QToolButton* b = kit::toolButton(caption, QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon)), nullptr);
  b->setObjectName(QString::fromLatin1(objectName));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

TInsertForm::TInsertForm(const QStringList& branchNames, const QStringList& regionNames, ProviderTable& table,
                         ProgramValues& values, std::function<int()> selectedLine, QWidget* parent)
    : OutcomeForm(values.outcome, CloseBox::LeavesOutcome, parent),
      table_(table),
      values_(values),
      selectedLine_(std::move(selectedLine)) {
  setObjectName(QStringLiteral("InsertForm"));
  setWindowTitle(kit::uiText(kInsertCaption));
  // The controls must exist before FormCreate, which fills the two lists and measures the category
  // names.
  buildControls();
  FormCreate(branchNames, regionNames);
}

void TInsertForm::buildControls() {
  AbortButton = stripButton("&Zurück", "back", "AbortButton");
  SpeedButton2 = stripButton("&Speichern", "save", "SpeedButton2");
  QFrame* speedPanel = kit::toolStrip(this, {AbortButton, SpeedButton2}, kStripMargins);
  speedPanel->setObjectName(QStringLiteral("SpeedPanel"));

  Label2 = kit::scaledLabel(QString(), this, kHeadingScale, true);
  Label2->setObjectName(QStringLiteral("Label2"));

  EdName = ansiEdit(this, "EdName");
  QFont bold = EdName->font();
  bold.setBold(true);
  EdName->setFont(bold);
  QPalette black = EdName->palette();
  black.setColor(QPalette::Text, Qt::black);
  EdName->setPalette(black);
  EdName->setMaximumWidth(kFieldWidth);

  EdKennwort = new QListWidget(this);
  EdKennwort->setObjectName(QStringLiteral("EdKennwort"));
  EdKennwort->setSelectionMode(QAbstractItemView::SingleSelection);
  EdKennwort->setFixedSize(kListWidth, kKeywordListHeight);

  KennwortPlusEdit = kit::upperCaseEdit(this);
  KennwortPlusEdit->setObjectName(QStringLiteral("KennwortPlusEdit"));
  KennwortPlusEdit->setAccessibleName(QStringLiteral("Neues Kennwort"));
  KennwortPlusEdit->setFixedWidth(kListWidth);

  KennwPlusButton = new QPushButton(QStringLiteral("<<  +"), this);
  KennwPlusButton->setObjectName(QStringLiteral("KennwPlusButton"));
  KennwPlusButton->setAccessibleName(QStringLiteral("Kennwort hinzufügen"));
  // Push buttons in a QDialog are auto-default, so Return in an edit field could click one. In the
  // new keyword's field that would run the add handler a second time, with the field already
  // emptied.
  KennwPlusButton->setAutoDefault(false);
  KennwMinusButton = new QPushButton(QStringLiteral(">>  -"), this);
  KennwMinusButton->setObjectName(QStringLiteral("KennwMinusButton"));
  KennwMinusButton->setAccessibleName(QStringLiteral("Kennwort entfernen"));
  KennwMinusButton->setAutoDefault(false);

  BranchListBox = new QListWidget(this);
  BranchListBox->setObjectName(QStringLiteral("BranchListBox"));
  BranchListBox->setSelectionMode(QAbstractItemView::MultiSelection);
  // All 33 categories at a glance: the list runs in columns.
  BranchListBox->setFlow(QListView::TopToBottom);
  BranchListBox->setWrapping(true);
  BranchListBox->setResizeMode(QListView::Adjust);
  BranchListBox->setUniformItemSizes(true);
  // Both scroll bars can stay off because fitCategoryColumns makes the list large enough for every
  // cell.
  BranchListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  BranchListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  RegionCombo = new QComboBox(this);
  RegionCombo->setObjectName(QStringLiteral("RegionCombo"));
  RegionCombo->setEditable(false);
  RegionCombo->setFixedWidth(kListWidth);

  EdInfo = ansiEdit(this, "EdInfo");
  EdInfo->setMaximumWidth(kFieldWidth);

  EdPrivFav = ansiEdit(this, "EdPrivFav");
  // Never shown: it only holds the provider's profile text between fillFromRow and currentEntry,
  // so that a save writes it back.
  EdPrivFav->setVisible(false);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(kGridSpacing + 1);
  grid->setVerticalSpacing(kGridSpacing);
  grid->addWidget(labelPanel("Name:", "Name des Anbieters eingeben ", EdName, this), 0, 0);
  grid->addWidget(EdName, 0, 1, 1, 3);
  QLabel* keywordLabel = labelPanel("Kennwort(e):", "Seite eintragen (z.B. *60000#)", EdKennwort, this);
  grid->addWidget(keywordLabel, 1, 0, Qt::AlignTop);
  grid->addWidget(EdKennwort, 1, 1, Qt::AlignTop);
  auto* keywordButtons = new QVBoxLayout;
  keywordButtons->addWidget(KennwPlusButton);
  keywordButtons->addWidget(KennwMinusButton);
  keywordButtons->addStretch();
  grid->addLayout(keywordButtons, 1, 2);
  grid->addWidget(KennwortPlusEdit, 1, 3, Qt::AlignTop);
  grid->addWidget(
      labelPanel("Branche(n):", "Branche(n) zuordnen (bis zu 5 Einträge sind möglich)", BranchListBox, this), 2, 0,
      Qt::AlignTop);
  grid->addWidget(BranchListBox, 2, 1, 1, 4, Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(labelPanel("Land/Region:", "Regionalbereich auswählen; \"National\" bei  überregionalen Anbietern",
                             RegionCombo, this),
                  3, 0);
  grid->addWidget(RegionCombo, 3, 1);
  grid->addWidget(labelPanel("Info:", "Sonstige Infos eingeben", EdInfo, this), 4, 0);
  grid->addWidget(EdInfo, 4, 1, 1, 3);
  // Only the category list reaches into column 4. Giving that column the spare width keeps the
  // buttons and fields in the columns before it close together.
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(2, 1);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 6, 10, 6);
  body->setSpacing(6);
  body->addWidget(Label2);
  body->addLayout(grid);
  body->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(speedPanel);
  layout->addLayout(body, 1);

  setCancelButton(AbortButton);
  connect(AbortButton, &QToolButton::clicked, this, &TInsertForm::AbortButtonClick);
  connect(SpeedButton2, &QToolButton::clicked, this, &TInsertForm::SpeedButton2Click);
  connect(KennwPlusButton, &QPushButton::clicked, this, &TInsertForm::KennwPlusButtonClick);
  // Return in the new keyword's field adds it as "<<  +" does.
  connect(KennwortPlusEdit, &QLineEdit::returnPressed, this, &TInsertForm::KennwPlusButtonClick);
  connect(KennwMinusButton, &QPushButton::clicked, this, &TInsertForm::KennwMinusButtonClick);
  // The signal's first argument holds just the items that this change selected, not the whole
  // selection. BranchListBoxClick relies on that to undo the last step alone.
  connect(BranchListBox->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) { BranchListBoxClick(selected); });
}

// Both name lists must come in vocabulary order, because a position in a list is later used
// directly as the position of a category or region code. The cell sizes are worked out after the
// names are in, since they depend on the longest one.
void TInsertForm::FormCreate(const QStringList& branchNames, const QStringList& regionNames) {
  BranchListBox->clear();
  BranchListBox->addItems(branchNames);
  fitCategoryColumns();
  RegionCombo->clear();
  RegionCombo->addItems(regionNames);
  setShownMaximized(true);
}

void TInsertForm::FormActivate() {
  ClearEdit();
  if (values_.entryMode == kModeNew) {
    Label2->setText(kit::uiText(kNewProviderHeading));
    // ClearEdit leaves the hidden profile field alone. Without this line a new provider would be
    // saved with the profile text of the one edited before.
    EdPrivFav->clear();
  } else {
    Label2->setText(kit::uiText(kEditProviderHeading));
    const int r = selectedProviderRow();
    // The row is -1 when the selected line leads to no provider, and nothing is loaded then.
    if (r >= 0) fillFromRow(table_.row(r));
  }
  EdName->setFocus();
}

void TInsertForm::ClearEdit() {
  EdName->clear();
  EdKennwort->clear();
  EdInfo->clear();
  RegionCombo->setCurrentIndex(0);
  fillingCategories_ = true;
  BranchListBox->clearSelection();
  fillingCategories_ = false;
}

// Expects ClearEdit to have run, because the keywords are appended to what the list holds. They
// arrive sorted from entryOfRow, and KennwPlusButtonClick depends on that order when it looks for
// a place.
void TInsertForm::fillFromRow(const ProviderRow& row) {
  const ProviderEntry entry = entryOfRow(row);
  EdName->setText(ansi::toQString(entry.name));
  for (const std::string& k : entry.keywords) EdKennwort->addItem(ansi::toQString(k));
  // Making the first keyword current also selects it, so the remove button has something to act on
  // at once.
  if (EdKennwort->count() > 0) EdKennwort->setCurrentRow(0);
  EdInfo->setText(ansi::toQString(entry.info));
  // Each setSelected call fires selectionChanged. Without the flag, a row read with six categories
  // would bring up the message at the sixth and lose it, before the user had done anything.
  fillingCategories_ = true;
  // The second bound protects the fixed-size array should the list hold more names than the
  // vocabulary has positions.
  for (int i = 0; i < BranchListBox->count() && i < kCategoryCount; ++i) {
    BranchListBox->item(i)->setSelected(entry.categories[static_cast<std::size_t>(i)]);
  }
  fillingCategories_ = false;
  RegionCombo->setCurrentIndex(entry.region);
  EdPrivFav->setText(ansi::toQString(entry.profile));
}

void TInsertForm::fitCategoryColumns() {
  // Three columns of equal cells, each as wide as the longest name and a gap, so every
  // category is in sight without scrolling.
  const QFontMetrics metrics(BranchListBox->font());
  int widest = 0;
  for (int i = 0; i < BranchListBox->count(); ++i) {
    QListWidgetItem* item = BranchListBox->item(i);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    widest = std::max(widest, metrics.horizontalAdvance(item->text()));
  }
  const QSize cell(widest + kCategoryGap, metrics.height() + kCategoryLeading);
  // Rounds up, so a last, partly filled row counts in full: 33 names give (33 + 2) / 3 = 11 rows,
  // and 34 would give 12.
  const int rows = (BranchListBox->count() + kCategoryColumns - 1) / kCategoryColumns;
  // Each item gets the whole cell, so capital umlauts (Ökologie) are not cut at the top.
  for (int i = 0; i < BranchListBox->count(); ++i) BranchListBox->item(i)->setSizeHint(cell);
  BranchListBox->setGridSize(cell);
  const int frame = 2 * BranchListBox->frameWidth();
  // The frame counts twice because it runs along both sides. The height matters most: items run
  // downwards and wrap at the bottom, so a list too low for all its rows would start a fourth
  // column that no scroll bar could reach.
  BranchListBox->setFixedSize(cell.width() * kCategoryColumns + frame + 4, cell.height() * rows + frame + 4);
}

// Without a callback the line is -1, which rowOfResultLine answers with row -1. The row is looked
// up anew at each call and not stored, so loading and saving each use the table as it is then.
int TInsertForm::selectedProviderRow() const { return rowOfResultLine(table_, selectedLine_ ? selectedLine_() : -1); }

std::vector<std::string> TInsertForm::keywordEntries() const {
  std::vector<std::string> out;
  for (int i = 0; i < EdKennwort->count(); ++i) out.push_back(ansi::fromQString(EdKennwort->item(i)->text()));
  return out;
}

void TInsertForm::KennwPlusButtonClick() {
  if (KennwortPlusEdit->text().isEmpty()) {
    messages::information(kTypeKeywordFirst);
    return;
  }
  const std::string keyword = ansi::fromQString(KennwortPlusEdit->text());
  // The list widget does not sort itself, so the place is worked out here from the code page
  // bytes, with the same comparison that entryOfRow uses.
  const std::size_t at = sortedPosition(keywordEntries(), keyword);
  // The text is converted back from its code page bytes, so the list shows the keyword in the form
  // in which it will be stored.
  EdKennwort->insertItem(static_cast<int>(at), ansi::toQString(keyword));
  KennwortPlusEdit->clear();
  EdKennwort->setCurrentRow(0);
}

void TInsertForm::KennwMinusButtonClick() {
  const int current = EdKennwort->currentRow();
  // A current row need not be selected: a Ctrl click can clear the highlight and leave the row
  // current. Only a highlighted keyword is removed.
  if (current < 0 || !EdKennwort->item(current)->isSelected()) return;
  // takeItem hands the item over to the caller, so it has to be deleted here.
  delete EdKennwort->takeItem(current);
  if (EdKennwort->count() > 0) EdKennwort->setCurrentRow(0);
}

void TInsertForm::BranchListBoxClick(const QItemSelection& selected) {
  // Only a click that selects is checked: taking categories away is always allowed, so a
  // provider read with more than five can be brought down to five.
  if (fillingCategories_ || selected.isEmpty()) return;
  // The signal comes after the change, so the count includes the new items: a sixth category gives
  // 6 > 5 and goes on to the message.
  if (static_cast<int>(BranchListBox->selectedItems().size()) <= kMaxCategories) return;
  messages::information(kTooManyCategories);
  fillingCategories_ = true;
  // Takes back everything this change selected and leaves the earlier choice as it was. With four
  // selected, a drag that adds three makes seven, and all three go, not just the two above the
  // limit.
  BranchListBox->selectionModel()->select(selected, QItemSelectionModel::Deselect);
  fillingCategories_ = false;
}

// The reverse of fillFromRow. It reads the widgets afresh at each call, so the check and the save
// each build their own entry, and the order of the keyword list becomes the order of the stored
// keywords.
ProviderEntry TInsertForm::currentEntry() const {
  ProviderEntry e;
  e.name = ansi::fromQString(EdName->text());
  e.keywords = keywordEntries();
  for (int i = 0; i < BranchListBox->count() && i < kCategoryCount; ++i) {
    e.categories[static_cast<std::size_t>(i)] = BranchListBox->item(i)->isSelected();
  }
  // A combo box without a current item reports -1, which becomes the first region.
  e.region = std::max(RegionCombo->currentIndex(), 0);
  e.info = ansi::fromQString(EdInfo->text());
  e.profile = ansi::fromQString(EdPrivFav->text());
  return e;
}

bool TInsertForm::DataOK() {
  if (const auto failure = entryCheckFailure(currentEntry())) {
    messages::information(*failure);
    return false;
  }
  return true;
}

void TInsertForm::SpeedButton2Click() {
  if (!DataOK()) return;
  {
    WaitCursor hourglass;
    // Looked up before the table changes, while the result positions still lead to the right row.
    // A new provider passes -1, so storeEntry removes nothing and only inserts.
    const int oldRow = values_.entryMode == kModeChange ? selectedProviderRow() : -1;
    storeEntry(table_, oldRow, currentEntry());
  }
  // Outside the block, so the wait cursor object is gone before the form closes. The confirmed
  // outcome is what enterProvider reports to its caller as a changed table.
  closeConfirmed();
}

void TInsertForm::AbortButtonClick() { closeCancelled(); }

}  // namespace navilot
