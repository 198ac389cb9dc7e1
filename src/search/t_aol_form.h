#pragma once

// The main window: search controls, result list, details pane, toolbar, menu and
// status bar. It owns the program-wide data (Provider table, vocabulary name lists,
// profile list, row list, program-wide values); every other window gets what it needs
// by reference. Its command handlers are thin: check the selection, show a dialog,
// call a core operation, run the search again.

#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <exception>
#include <future>
#include <string>
#include <vector>

#include "database/program_values.h"
#include "database/provider_table.h"
#include "platform/text_file.h"
#include "favourites/profile_list.h"
#include "platform/lazy_form.h"
#include "search/search_core.h"

class QAction;
class QComboBox;
class QHeaderView;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QStatusBar;
class QToolButton;
class QWidget;

namespace navilot {

class ResultModel;
class TAboutBox;
class TInsertForm;
class TInfoForm;
class TStatForm;
class TUseForm;
class TSplashForm;
class TAnbieterForm;
class TSplClickForm;
class TWerbeForm;
class TKurzwDlgForm;
class TGotoDlgForm;
class TChangeDecForm;
class TNeueAnbForm;
class TPrivAddForm;
class TFastKurzwDlgForm;
class TDelPrivForm;

// The other windows, each made when first needed.
struct AppForms {
  LazyForm<TAboutBox> AboutBox;
  LazyForm<TInsertForm> InsertForm;
  LazyForm<TInfoForm> InfoForm;
  LazyForm<TStatForm> StatForm;
  LazyForm<TUseForm> UseForm;
  LazyForm<TSplashForm> SplashForm;
  LazyForm<TAnbieterForm> AnbieterForm;
  LazyForm<TSplClickForm> SplClickForm;
  LazyForm<TWerbeForm> WerbeForm;
  LazyForm<TKurzwDlgForm> KurzwDlgForm;
  LazyForm<TGotoDlgForm> GotoDlgForm;
  LazyForm<TChangeDecForm> ChangeDecForm;
  LazyForm<TNeueAnbForm> NeueAnbForm;
  LazyForm<TPrivAddForm> PrivAddForm;
  LazyForm<TFastKurzwDlgForm> FastKurzwDlgForm;
  LazyForm<TDelPrivForm> DelPrivForm;
};

// Who asked for a search: typing in the search string shows no hourglass.
enum class SearchCause { Other, Typing };

class TAOLForm : public QMainWindow {
  Q_OBJECT

 public:
  // Creates the window and runs the start-up sequence (`FormCreate`).
  TAOLForm();
  ~TAOLForm() override;

  // ---- program-wide data ----
  ProviderTable& table() { return table_; }
  ProfileList& profiles() { return PrivCombo; }
  ProgramValues& values() { return values_; }
  const QStringList& branchNames() const { return BranchString; }
  const QStringList& regionNames() const { return RegionString; }
  AppForms& forms() { return forms_; }

  // ---- start-up ----
  // What the start-up sequence takes from the program's files. They are read on a
  // thread of their own while the window is made, which needs none of them.
  struct StartFiles {
    // The files put back from a save of an earlier run that was cut off; when there are
    // any, the settings and the database are read only after the user was told.
    std::vector<std::string> restored;
    bool read = false;
    ProgramValues config;  // clientDirectory and splashSwitch
    FileStamp databaseStamp;
    ProviderTable table;
    ProfileList profiles;
    bool headerMissing = false;
    std::exception_ptr failure;  // what reading the database threw
    bool incompleteOnFailure = false;
  };
  // Puts back the files that a save of an earlier run, cut off by a crash or a kill,
  // left incomplete; removes that run's other temporaries. Then reads the settings and
  // the database, unless something was put back.
  static StartFiles readStartFiles();
  static void readSettingsAndDatabase(StartFiles& files);
  void FormCreate();
  void BranchStringAdd();
  void RegionStringAdd();
  // Says so for each file put back.
  void RestoreInterruptedSaves(const StartFiles& files);
  void ConfigRead(const StartFiles& files);
  // Takes over the table and the profiles read; throws what the read threw.
  void AnbieterRead(StartFiles& files);

  // ---- saving ----
  // Each returns false after showing its error.
  bool WriteAnbieter();
  bool WriteConfig();

  // ---- search ----
  void ComboBox1Change();
  void ComboBox2Change();
  void Edit1Change();
  void FormActivate(SearchCause cause = SearchCause::Other);
  void ListBox1Click();
  // Fills `target` with the profile names and selects by `preselect`.
  void CopyPrivCombo(QComboBox& target, const std::string& preselect);

  // The selected result line (-1 for none), and the table row behind it: through the
  // row list, or as the row whose result position is the line's number.
  int selectedLine() const;
  int selectedRowByRowList() const;
  int selectedRowByResultPosition() const;
  const std::vector<int>& rowList() const;
  std::vector<std::string> resultLines() const;
  std::vector<std::string> detailLines() const;

  // ---- enabling ----
  void setSearchLock(bool locked);
  void setFavouritesState(bool favouritesCriterion);

  // ---- commands ----
  void ExitItemClick();
  void Datenbankspeichern1Click();
  void N2Click();
  void PersAddButtonClick();
  void PersSubButtonClick();
  void PrivClearButtonClick();
  void AddButtonClick();
  void SubButtonClick();
  void EditButtonClick();
  void DecoderButtonClick();
  void GotoButtonClick();
  void NeueAnbButtonClick();
  void InfoButtonClick();
  void ShowSplash();
  void ClientVerzeichnisClick();
  void About1Click();
  void AOLMainStart();
  void ShowHint(const QString& hint);
  void FormResize();

  // Test seam: process window messages during the walk after every row instead of at
  // most once a millisecond.
  void setEventsEveryRow(bool on) { eventsEveryRow_ = on; }

  // ---- controls, named as the design names them ----
  QWidget* SpeedPanel = nullptr;
  QToolButton* ExitBtn = nullptr;
  QToolButton* PersAddButton = nullptr;
  QToolButton* PersSubButton = nullptr;
  QToolButton* PrivClearButton = nullptr;
  QToolButton* AddButton = nullptr;
  QToolButton* SubButton = nullptr;
  QToolButton* EditButton = nullptr;
  QToolButton* DecoderButton = nullptr;
  QToolButton* GotoButton = nullptr;
  QToolButton* NeueAnbButton = nullptr;
  QToolButton* InfoButton = nullptr;
  QToolButton* HelpButton = nullptr;
  QToolButton* AOLLogo = nullptr;
  QLabel* Label1 = nullptr;  // "Suchkriterium:"
  QLabel* Label2 = nullptr;  // "Suchauswahl:"
  QLabel* Label3 = nullptr;  // "Suchstring:"
  QComboBox* ComboBox1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QHeaderView* Header1 = nullptr;
  QListView* ListBox1 = nullptr;
  QHeaderView* Header2 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusText = nullptr;

  QMenu* DateiMenu = nullptr;
  QMenu* PrivMenu = nullptr;
  QMenu* DatenbankMenu = nullptr;
  QMenu* HilfeMenu = nullptr;
  // The commands, each one action: a command with a toolbar button and a menu item
  // shares it between them, and the button is enabled exactly when its action is.
  QAction* Datenbankspeichern1 = nullptr;
  QAction* ExitItem = nullptr;
  QAction* PersAddItem = nullptr;
  QAction* PersSubItem = nullptr;
  QAction* PrivClearItem = nullptr;
  QAction* AddItem = nullptr;
  QAction* SubItem = nullptr;
  QAction* EditItem = nullptr;
  QAction* NeueAnbItem = nullptr;
  QAction* N2 = nullptr;  // "&Inhalt"
  QAction* SplashItem = nullptr;
  QAction* ClientVerzeichnis = nullptr;
  QAction* About1 = nullptr;

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // One action per command, shared by its menu item and its toolbar button.
  void buildCommands();
  void buildToolbar();
  void buildSearchArea();
  void buildMenus();
  // Once the frame's size is known: 640 by 480 from outside, frame included, centred.
  void fitIntoFrame();
  QPoint centredFramePosition() const;
  QToolButton* makeButton(const char* name, const char* icon, const QString& hint, int left, QAction* command);
  void emptyResults();
  // A list view lays out its lines on a timer that runs after the window's next drawing,
  // which then draws the list a second time: the search lays out the result list and the
  // details pane as soon as they change.
  void emptyDetails();
  // The details pane's lines for the selected result line; none without one.
  QStringList detailsOfSelection() const;
  // Fills the details pane with `lines` unless it shows them already.
  void showDetails(const QStringList& lines);
  SearchQuery currentQuery() const;
  // What the walk needs of the window; it may read and reset the search controls.
  class WalkWindow;
  // Lets window messages through when the interval has passed; true when it did.
  bool processPendingMessages();
  void fillSelection(const std::vector<std::string>& entries);
  void showPair(bool selection, bool searchString);
  void onComboTextEdited(QComboBox* box, const QString& text);
  // Refuses to overwrite a database that was not read completely at start.
  bool databaseMayBeWritten();

  ProviderTable table_;
  // AOLLISTE.TXT as this program last read or wrote it: a file that differs from it
  // was changed by another program.
  FileStamp databaseStamp_;
  ProfileList PrivCombo;
  ProgramValues values_;
  std::future<StartFiles> startFiles_;
  QStringList BranchString;
  QStringList RegionString;
  AppForms forms_;
  ResultModel* model_ = nullptr;
  bool eventsEveryRow_ = false;
  bool closing_ = false;
  bool lockShown_ = false;
  bool firstShown_ = false;
  bool sizedOnce_ = false;
  bool framed_ = false;
  qint64 lastEvents_ = 0;
  qint64 lastFlush_ = 0;
  // The commands offered by a toolbar button only.
  QAction* decoderCommand_ = nullptr;
  QAction* gotoCommand_ = nullptr;
  QAction* infoCommand_ = nullptr;
};

}  // namespace navilot
