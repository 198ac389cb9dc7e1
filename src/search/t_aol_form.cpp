#include "search/t_aol_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <utility>

#include "database/database_file.h"
#include "database/vocabularies.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/ansi_validator_ui.h"
#include "platform/help_ui.h"
#include "platform/messages_ui.h"
#include "platform/modal_ui.h"
#include "platform/program_dir.h"
#include "platform/text_file.h"
#include "platform/fonts_ui.h"
#include "platform/widget_kit_ui.h"
#include "search/help_file.h"
#include "search/ready_icons_ui.h"
#include "search/result_list_ui.h"
#include "search/result_model.h"
#include "search/texts.h"
#include "settings/config.h"
#include "settings/config_ui.h"
#include "settings/t_change_dec_form.h"

namespace navilot {
namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
constexpr int kToolbarHeight = 46;
constexpr int kLogoInset = 37;
// The result list's lines are 16 pixels high, ten to its height; the details pane's 15,
// three to its height.
constexpr int kResultLineHeight = 16;
constexpr int kDetailLineHeight = 15;
constexpr int kSearchPairLeft = 215;
constexpr const char* kHintFamily = "Arial";
constexpr int kHintPoints = 9;

// The logo in the toolbar is a button drawn as its picture alone, without a frame, the
// same at rest, under the mouse and pressed; at a screen scale it has no picture for, the
// nearest picture is scaled smoothly.
class LogoButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    QPainter painter(this);
    const QPixmap picture = icon().pixmap(size().boundedTo(iconSize()), painter.device()->devicePixelRatio(), mode);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter, picture);
  }
};

struct ButtonSpec {
  const char* name;
  const char* icon;
  UiText hint;
  int left;
  int width;
  QAction* TAOLForm::*command;
  QToolButton* TAOLForm::*member;
};

// A toolbar button runs its command's action and is enabled exactly when the action is,
// so the menu item and the button of a command are one state. The button keeps its own
// picture and hint: the menu item shows its own text, and a status tip only for "&Beenden".
void bindToCommand(QToolButton* button, QAction* command) {
  QObject::connect(button, &QToolButton::clicked, command, &QAction::trigger);
  QObject::connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
  // enabledChanged reports later changes only, so the present state has to be copied once.
  button->setEnabled(command->isEnabled());
}

// Keys as a German keyboard names them: "Strg+L".
QString germanKeys(const QKeySequence& keys) {
  return keys.toString(QKeySequence::PortableText).replace(QStringLiteral("Ctrl+"), QStringLiteral("Strg+"));
}

}  // namespace

TAOLForm::TAOLForm() {
  startFiles_ = std::async(std::launch::async | std::launch::deferred, &TAOLForm::readStartFiles);
  setWindowTitle(QStringLiteral("Navilot"));
  setWindowIcon(readyIcon("navilot"));
  setObjectName(QStringLiteral("AOLForm"));
  model_ = new ResultModel(table_, this);
  buildCommands();
  buildToolbar();
  buildSearchArea();
  buildMenus();
  FormCreate();
}

TAOLForm::~TAOLForm() = default;

// ---------------------------------------------------------------- layout

void TAOLForm::buildCommands() {
  auto command = [this](const UiText& text, void (TAOLForm::*handler)()) {
    auto* a = new QAction(kit::uiText(text), this);
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return a;
  };
  Datenbankspeichern1 = command("Datenbank &speichern", &TAOLForm::Datenbankspeichern1Click);
  ExitItem = command("&Beenden", &TAOLForm::ExitItemClick);
  ExitItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
  ExitItem->setStatusTip(QStringLiteral("Anwendung verlassen"));
  ExitItem->setShortcutContext(Qt::WindowShortcut);
  PersAddItem = command("Priv. Favoriten &+", &TAOLForm::PersAddButtonClick);
  PersSubItem = command("Priv. Favoriten &-", &TAOLForm::PersSubButtonClick);
  PrivClearItem = command("Priv. Favoriten &löschen", &TAOLForm::PrivClearButtonClick);
  AddItem = command("&Anbieter neu", &TAOLForm::AddButtonClick);
  SubItem = command("Anbieter &löschen", &TAOLForm::SubButtonClick);
  EditItem = command("Anbieter &editieren", &TAOLForm::EditButtonClick);
  NeueAnbItem = command("&Neue Anbieter einlesen", &TAOLForm::NeueAnbButtonClick);
  N2 = command("&Inhalt", &TAOLForm::N2Click);
  SplashItem = command("Be&grüßungsseite", &TAOLForm::ShowSplash);
  ClientVerzeichnis = command("&Verzeichnis AOL-Client", &TAOLForm::ClientVerzeichnisClick);
  About1 = command("I&nfo", &TAOLForm::About1Click);
  // The commands that only a toolbar button offers: their actions are shown nowhere.
  decoderCommand_ = command("", &TAOLForm::DecoderButtonClick);
  gotoCommand_ = command("", &TAOLForm::GotoButtonClick);
  infoCommand_ = command("", &TAOLForm::InfoButtonClick);
  // The toolbar's buttons take no focus, so these three commands have keys of their own;
  // their actions belong to the window for the keys to work from any of its controls.
  decoderCommand_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  gotoCommand_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  infoCommand_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  addActions({decoderCommand_, gotoCommand_, infoCommand_});
}

// Needs SpeedPanel as parent and an action that already exists. The size set here is provisional,
// as buildToolbar gives each button the width from its table.
QToolButton* TAOLForm::makeButton(const char* name, const char* icon, const QString& hint, int left, QAction* command) {
  auto* b = new QToolButton(SpeedPanel);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(readyIcon(icon));
  b->setIconSize(QSize(24, 24));
  b->setGeometry(left, 7, 35, 34);
  b->setToolTip(hint);
  b->setStatusTip(hint);
  b->setAccessibleName(hint);
  // A click then leaves the keyboard focus where it was, for example in Edit1.
  b->setFocusPolicy(Qt::NoFocus);
  bindToCommand(b, command);
  return b;
}

void TAOLForm::buildToolbar() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  SpeedPanel = new QFrame(central);
  static_cast<QFrame*>(SpeedPanel)->setFrameShape(QFrame::StyledPanel);
  static_cast<QFrame*>(SpeedPanel)->setFrameShadow(QFrame::Raised);
  SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
  SpeedPanel->setGeometry(0, 0, kWindowWidth, kToolbarHeight);

  const std::array<ButtonSpec, 12> buttons = {{
      {"ExitBtn", "exit", "Beenden", 7, 35, &TAOLForm::ExitItem, &TAOLForm::ExitBtn},
      {"PersAddButton", "pers_add", "In Liste privater Favoriten aufnehmen", 46, 35, &TAOLForm::PersAddItem,
       &TAOLForm::PersAddButton},
      {"PersSubButton", "pers_sub", "Aus Liste privater Favoriten löschen", 81, 34, &TAOLForm::PersSubItem,
       &TAOLForm::PersSubButton},
      {"PrivClearButton", "priv_clear", "Alle Privaten Favoriten löschen", 115, 35, &TAOLForm::PrivClearItem,
       &TAOLForm::PrivClearButton},
      {"AddButton", "add", "Neuen Anbieter in Datenbank aufnehmen", 153, 34, &TAOLForm::AddItem, &TAOLForm::AddButton},
      {"SubButton", "sub", "Anbieter aus Datenbank löschen", 187, 34, &TAOLForm::SubItem, &TAOLForm::SubButton},
      {"EditButton", "edit", "Datenbank-Eintrag editieren", 221, 35, &TAOLForm::EditItem, &TAOLForm::EditButton},
      {"DecoderButton", "decoder", "Private Favoriten in Kurzwahl-Liste des AOL-Clients übernehmen", 261, 34,
       &TAOLForm::decoderCommand_, &TAOLForm::DecoderButton},
      {"GotoButton", "goto", "Aktuell selektierten Anbieter in Kurzwahl-Liste des AOL-Clients übernehmen", 295, 35,
       &TAOLForm::gotoCommand_, &TAOLForm::GotoButton},
      {"NeueAnbButton", "neue_anb", "Neue Anbieter in Datenbank von Navilot einlesen", 335, 35, &TAOLForm::NeueAnbItem,
       &TAOLForm::NeueAnbButton},
      {"InfoButton", "info", "Informationen", 375, 35, &TAOLForm::infoCommand_, &TAOLForm::InfoButton},
      {"HelpButton", "help", "Hilfe", 415, 35, &TAOLForm::N2, &TAOLForm::HelpButton},
  }};
  for (const auto& spec : buttons) {
    QToolButton* b = makeButton(spec.name, spec.icon, kit::uiText(spec.hint), spec.left, this->*spec.command);
    b->resize(spec.width, 34);
    this->*spec.member = b;
  }
  // The tooltip of a button whose command has keys of its own names them.
  const std::pair<QToolButton*, QAction*> keyed[] = {
      {DecoderButton, decoderCommand_}, {GotoButton, gotoCommand_}, {InfoButton, infoCommand_}};
  for (const auto& [button, command] : keyed) {
    button->setToolTip(QStringLiteral("%1 (%2)").arg(button->toolTip(), germanKeys(command->shortcut())));
  }

  AOLLogo = new LogoButton(SpeedPanel);
  AOLLogo->setObjectName(QStringLiteral("AOLLogo"));
  AOLLogo->setAutoRaise(true);
  AOLLogo->setIcon(readyIcon("logo"));
  AOLLogo->setIconSize(QSize(32, 32));
  AOLLogo->resize(32, 32);
  AOLLogo->setToolTip(QStringLiteral("Info über Navilot"));
  AOLLogo->setStatusTip(QStringLiteral("Info über Navilot"));
  AOLLogo->setAccessibleName(QStringLiteral("Info über Navilot"));
  AOLLogo->setFocusPolicy(Qt::NoFocus);
  connect(AOLLogo, &QToolButton::clicked, this, [this] { About1Click(); });
}

void TAOLForm::buildSearchArea() {
  QWidget* central = centralWidget();
  const QFont fixed = fixedPitchFont();

  ComboBox1 = new QComboBox(central);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(10, 70, 200, 24);
  ComboBox1->setFont(fixed);

  ComboBox2 = new QComboBox(central);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->setGeometry(kSearchPairLeft, 70, 200, 24);

  Edit1 = kit::codePageEdit(central);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(kSearchPairLeft, 70, 200, 24);
  Edit1->setFont(fixed);

  for (QComboBox* box : {ComboBox1, ComboBox2}) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->lineEdit()->setValidator(new ansi::AnsiValidator(box));
    box->setMaxVisibleItems(16);
  }
  // Labelled once the boxes take typed text, so that their line edits carry the name too.
  // A label's area reaches into its field below it; the field lies on top.
  auto label = [central](const UiText& text, QWidget* field, int left) {
    QLabel* l = kit::labelFor(central, text, field);
    l->move(left, 50);
    l->stackUnder(field);
    return l;
  };
  Label1 = label("Suchkriterium:", ComboBox1, 10);
  Label2 = label("Suchauswahl:", ComboBox2, 219);
  Label3 = label("Suchstring:", Edit1, kSearchPairLeft);
  {
    const QSignalBlocker block(ComboBox1);
    for (int i = 0; i < kCriterionCount; ++i) ComboBox1->addItem(ansi::toQString(criterionName(i)));
    ComboBox1->setCurrentIndex(-1);
  }

  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
  connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& t) { onComboTextEdited(ComboBox1, t); });
  connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& t) { onComboTextEdited(ComboBox2, t); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });

  auto makeHeader = [central](const QStringList& sections, const std::vector<int>& widths, const QRect& geo) {
    auto* model = new QStandardItemModel(0, static_cast<int>(sections.size()), central);
    model->setHorizontalHeaderLabels(sections);
    auto* header = new QHeaderView(Qt::Horizontal, central);
    header->setModel(model);
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (std::size_t i = 0; i < widths.size(); ++i) header->resizeSection(static_cast<int>(i), widths[i]);
    header->setGeometry(geo);
    return header;
  };
  Header1 = makeHeader({QStringLiteral("Name"), QStringLiteral("Kennwort")}, {397, 72}, QRect(10, 100, 621, 25));
  Header1->setObjectName(QStringLiteral("Header1"));

  ListBox1 = new ResultListView(central);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(QStringLiteral("Ergebnisliste"));
  ListBox1->setModel(model_);
  ListBox1->setFont(fixed);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox1->setGeometry(10, 125, 621, 161);
  kit::drawControlsAsBlanks(*ListBox1, kResultLineHeight);
  connect(ListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ListBox1Click(); });

  Header2 = makeHeader({QStringLiteral("Sonstiges")}, {73}, QRect(10, 304, 621, 21));
  Header2->setObjectName(QStringLiteral("Header2"));

  ListBox2 = new QListWidget(central);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  ListBox2->setAccessibleName(QStringLiteral("Details"));
  ListBox2->setFont(fixed);
  ListBox2->setUniformItemSizes(true);
  ListBox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox2->setGeometry(10, 325, 621, 51);
  kit::drawControlsAsBlanks(*ListBox2, kDetailLineHeight);

  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setSizeGripEnabled(false);
  StatusBar->setFixedHeight(22);
  StatusText = new QLabel(StatusBar);
  StatusText->setFrameShape(QFrame::Panel);
  StatusText->setFrameShadow(QFrame::Sunken);
  StatusText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StatusBar->addWidget(StatusText, 1);
  setStatusBar(StatusBar);
}

void TAOLForm::buildMenus() {
  // The menus show the actions made by buildCommands without owning them; disabling one greys its
  // menu item and its button together.
  DateiMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
  // Qt would hide a separator at the top of a menu; this one is part of the menu.
  DateiMenu->setSeparatorsCollapsible(false);
  DateiMenu->addSeparator();
  DateiMenu->addActions({Datenbankspeichern1, ExitItem});
  PrivMenu = menuBar()->addMenu(QStringLiteral("&Private Favoriten"));
  PrivMenu->addActions({PersAddItem, PersSubItem, PrivClearItem});
  DatenbankMenu = menuBar()->addMenu(QStringLiteral("D&atenbank"));
  DatenbankMenu->addActions({AddItem, SubItem, EditItem, NeueAnbItem});
  HilfeMenu = menuBar()->addMenu(QStringLiteral("&Hilfe"));
  HilfeMenu->addActions({N2, SplashItem, ClientVerzeichnis, About1});
}

// ---------------------------------------------------------------- start-up

void TAOLForm::FormCreate() {
  // Hints reach ShowHint through the status-tip events (see `event`).
  Label3->move(kSearchPairLeft, 50);
  Edit1->move(kSearchPairLeft, 70);
  resize(kWindowWidth, kWindowHeight);
  setWindowState(Qt::WindowNoState);
  AOLLogo->show();
  AOLLogo->move(SpeedPanel->width() - kLogoInset, 6);

  BranchStringAdd();
  RegionStringAdd();
  StartFiles files = startFiles_.get();
  RestoreInterruptedSaves(files);
  if (!files.read) readSettingsAndDatabase(files);
  ConfigRead(files);
  showPair(false, false);
  if (!messages::runOrShowError([&] { AnbieterRead(files); })) return;
  ComboBox1->setCurrentIndex(kCritAtoZ);
}

void TAOLForm::BranchStringAdd() {
  // Clearing first lets the list be built again without doubled entries. Entry i is category i,
  // the same number that categoryCode takes.
  BranchString.clear();
  for (int i = 0; i < kCategoryCount; ++i) BranchString << ansi::toQString(categoryName(i));
}

void TAOLForm::RegionStringAdd() {
  // Kept in the order of the region numbers, as BranchString is for the categories.
  RegionString.clear();
  for (int i = 0; i < kRegionCount; ++i) RegionString << ansi::toQString(regionName(i));
}

TAOLForm::StartFiles TAOLForm::readStartFiles() {
  StartFiles files;
  files.restored = tidyTemporaries(program_dir::directory());
  // A file reached through a link has its temporaries beside the file it points to.
  for (const char* name : {kDatabaseFileName, kConfigFileName}) {
    const std::string path = program_dir::file(name);
    if (restoreInterruptedSave(path)) files.restored.push_back(path);
  }
  if (files.restored.empty()) readSettingsAndDatabase(files);
  return files;
}

void TAOLForm::readSettingsAndDatabase(StartFiles& files) {
  files.read = true;
  navilot::ConfigRead(program_dir::file(kConfigFileName), files.config);
  files.profiles.reset();
  bool opened = false;
  const std::string path = program_dir::file(kDatabaseFileName);
  // Taken before the file is opened: whatever changes it from now on is seen.
  files.databaseStamp = stampOf(path);
  try {
    readDatabase(
        path, files.table, [&files](const std::string& profiles) { files.profiles.PrivComboAdd(profiles); }, &opened,
        &files.headerMissing);
  } catch (const IoError& e) {
    // Only a missing file is created by the save; one that exists and could not be
    // read (refused, a pipe, a broken disk) would be replaced by what little was read.
    files.incompleteOnFailure = opened || e.code() != kDosFileNotFound;
    files.failure = std::current_exception();
  } catch (...) {
    files.failure = std::current_exception();
  }
}

void TAOLForm::RestoreInterruptedSaves(const StartFiles& files) {
  for (const std::string& path : files.restored) {
    messages::warning(kRestored.with(ansi::fromUtf8(path)));
  }
}

void TAOLForm::ConfigRead(const StartFiles& files) {
  values_.clientDirectory = files.config.clientDirectory;
  values_.splashSwitch = files.config.splashSwitch;
}

void TAOLForm::AnbieterRead(StartFiles& files) {
  databaseStamp_ = files.databaseStamp;
  table_ = std::move(files.table);
  PrivCombo = std::move(files.profiles);
  if (files.failure) {
    values_.databaseIncomplete = files.incompleteOnFailure;
    std::rethrow_exception(files.failure);
  }
  // A file without its header line reads as no provider at all; saving would replace
  // whatever it holds with an empty database.
  values_.databaseIncomplete = files.headerMissing;
}

// ---------------------------------------------------------------- saving

bool TAOLForm::databaseMayBeWritten() {
  if (!values_.databaseIncomplete) return true;
  messages::warning(kIncompleteDatabase);
  return false;
}

bool TAOLForm::WriteAnbieter() {
  const std::string path = program_dir::file(kDatabaseFileName);
  if (stampOf(path) != databaseStamp_ && !messages::warningQuestion(kDatabaseChangedOnDisk)) {
    return false;
  }
  return messages::runOrShowError([&] { databaseStamp_ = writeDatabase(path, table_); });
}

bool TAOLForm::WriteConfig() { return saveConfigOrTell(values_); }

void TAOLForm::Datenbankspeichern1Click() {
  // Only a write that was tried and failed ends the command here; a database held back as
  // incomplete still lets the configuration be saved.
  if (databaseMayBeWritten() && !WriteAnbieter()) return;
  WriteConfig();
}

void TAOLForm::ExitItemClick() {
  // A failed write of the database or the configuration keeps the window open, so the changes in
  // memory are not lost. An incomplete database is skipped after its warning and does not prevent
  // leaving.
  if (databaseMayBeWritten() && !WriteAnbieter()) return;
  if (!WriteConfig()) return;
  closing_ = true;
  close();
}

// ---------------------------------------------------------------- commands of this window

void TAOLForm::N2Click() {
  help::setFileName(kHelpFileOfHelpCommand);
  help::showContents();
}

void TAOLForm::ClientVerzeichnisClick() {
  // Without the dialog the command does nothing.
  if (forms_.ChangeDecForm) showModal(*forms_.ChangeDecForm);
}

void TAOLForm::ShowHint(const QString& hint) {
  // The line takes its font with the first hint: until then it is empty, and finding
  // "Arial" (a fallback search where it is not installed) and loading the font that
  // stands in for it were a tenth of the fonts' work before the window's first drawing.
  if (!hint.isEmpty()) StatusText->setFont(QFont(QString::fromLatin1(kHintFamily), kHintPoints));
  // Qt sends an empty tip when the pointer leaves a button, and that clears the line.
  StatusText->setText(hint);
}

void TAOLForm::FormResize() {
  SpeedPanel->resize(centralWidget()->width(), kToolbarHeight);
  // Up to a width of 640 the logo keeps its place, at first 640 - 37 = 603 from FormCreate. In a
  // window 800 wide it moves to 763.
  if (width() > kWindowWidth) AOLLogo->move(SpeedPanel->width() - kLogoInset, 6);
}

// ---------------------------------------------------------------- enabling

void TAOLForm::setSearchLock(bool locked) {
  // Unlocking enables the three commands for private favourites alike, so the difference made by
  // setFavouritesState is gone until that method is called again.
  const bool on = !locked;
  // The toolbar's buttons follow their commands.
  for (QAction* a : {ExitItem, PersAddItem, PersSubItem, PrivClearItem, AddItem, SubItem, EditItem, decoderCommand_,
                     gotoCommand_, NeueAnbItem, infoCommand_, N2, Datenbankspeichern1, About1}) {
    a->setEnabled(on);
  }
  // SplashItem and ClientVerzeichnis are not in the list above; they become unreachable because
  // their menu is disabled.
  for (QMenu* m : {DateiMenu, PrivMenu, DatenbankMenu, HilfeMenu}) m->menuAction()->setEnabled(on);
  ListBox1->setEnabled(on);
  ListBox2->setEnabled(on);
}

void TAOLForm::setFavouritesState(bool favouritesCriterion) {
  // Adding and removing exclude each other: while the favourites are listed, entries can be
  // removed or the list cleared, and under other criteria a provider can only be added.
  PersAddItem->setEnabled(!favouritesCriterion);
  PersSubItem->setEnabled(favouritesCriterion);
  PrivClearItem->setEnabled(favouritesCriterion);
}

// ---------------------------------------------------------------- events

bool TAOLForm::event(QEvent* e) {
  // Several of these events may queue several calls before the first one runs. fitIntoFrame
  // ignores those that come after it has succeeded, and while no frame is known framed_ stays
  // false, so the next event tries again.
  if (!framed_ && (e->type() == QEvent::Paint || e->type() == QEvent::WindowActivate)) {
    // The window manager frames the window after it has been mapped; by the time the
    // window is first drawn or activated its frame is known. Fitted outside the event.
    QMetaObject::invokeMethod(this, &TAOLForm::fitIntoFrame, Qt::QueuedConnection);
  }
  if (e->type() == QEvent::StatusTip) {
    ShowHint(static_cast<QStatusTipEvent*>(e)->tip());
    // Ending here keeps QMainWindow from showing the tip in the status bar itself, where it would
    // cover StatusText.
    return true;
  }
  return QMainWindow::event(e);
}

void TAOLForm::closeEvent(QCloseEvent* e) {
  // Closing the window other than by the exit command ends the program without saving.
  closing_ = true;
  e->accept();
}

void TAOLForm::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  FormResize();
}

QPoint TAOLForm::centredFramePosition() const {
  const QRect area = screen() ? screen()->availableGeometry() : QRect();
  // Centres the outer size within the area that task bars leave free: an area of 1920 by 1040
  // gives an offset of 640 and 280.
  return area.topLeft() + QPoint((area.width() - kWindowWidth) / 2, (area.height() - kWindowHeight) / 2);
}

void TAOLForm::fitIntoFrame() {
  // Tested again because the call was queued: an earlier one may have done the work, or the window
  // may have been hidden since.
  if (framed_ || !isVisible()) return;
  const QSize frame = frameGeometry().size() - geometry().size();
  // No difference between outer and inner size means that the frame is not known yet; returning
  // with framed_ still false leaves room for another try.
  if (frame.width() <= 0 && frame.height() <= 0) return;
  // Set before the geometry changes, so that events caused by the change do not queue another fit.
  framed_ = true;
  // Placed by its client area: a window manager takes a frame position as the client's.
  const QPoint inset = geometry().topLeft() - frameGeometry().topLeft();
  // With a frame of 8 pixels at the sides and bottom and 31 at the top, the client area becomes
  // 624 by 441 and starts 8 and 31 inside the centred position, which makes 640 by 480 outside.
  setGeometry(QRect(centredFramePosition() + inset, QSize(kWindowWidth, kWindowHeight) - frame));
}

void TAOLForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Show events also come when a minimised window returns; the flag keeps the place and size the
  // user has given it by then.
  if (!sizedOnce_) {
    sizedOnce_ = true;
    // 640 by 480 from outside, centred. A desktop that frames windows before they are
    // shown has its frame known already; the others get theirs fitted when it comes.
    resize(kWindowWidth, kWindowHeight);
    move(centredFramePosition());
    // Changes nothing while the frame is unknown; `event` then repeats the attempt at the first
    // drawing or activation.
    fitIntoFrame();
  }
  // AOLMainStart is started once in the window's life. The timer of 0 lets this event finish first
  // and calls it from the event loop.
  if (!firstShown_) {
    firstShown_ = true;
    // The first activation: right after the window has come up.
    QTimer::singleShot(0, this, [this] { AOLMainStart(); });
  }
}

}  // namespace navilot
