/*
 * Builds every window in one go when NavilotApp is constructed. Resources, title, help file name
 * and style are set before the main window exists; the main window then becomes the parent of each
 * dialog and the source of the table, values and callbacks handed to it. The dialogs are stored as
 * pointers in the main window's forms(), and the links between them are made last, once both ends
 * exist.
 */
#include "search/navilot_app.h"

#include "database/t_neue_anb_form.h"
#include "editing/t_insert_form.h"
#include "favourites/t_del_priv_form.h"
#include "favourites/t_fast_kurzw_dlg_form.h"
#include "favourites/t_goto_dlg_form.h"
#include "favourites/t_kurzw_dlg_form.h"
#include "favourites/t_priv_add_form.h"
#include "info/t_about_box.h"
#include "info/t_anbieter_form.h"
#include "info/t_info_form.h"
#include "info/t_spl_click_form.h"
#include "info/t_splash_form.h"
#include "info/t_stat_form.h"
#include "info/t_use_form.h"
#include "info/t_werbe_form.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "search/navilot_style.h"
#include "settings/t_change_dec_form.h"

// Kept at global scope because Q_INIT_RESOURCE cannot be used inside a namespace; initResources()
// is the way in from navilot.
inline void initNavilotResources() { Q_INIT_RESOURCE(navilot); }

namespace navilot {

void initResources() { initNavilotResources(); }

NavilotApp::NavilotApp() {
  initResources();
  messages::setApplicationTitle(QStringLiteral("Navilot10"));
  help::setFileName("Navilot.hlp");
  NavilotStyle::install();
  main_ = std::make_unique<TAOLForm>();
  TAOLForm& m = *main_;
  AppForms& f = m.forms();
  // Captures the window by reference, so the function may be called only while main_ holds the
  // window.
  const ProfileComboFiller copyPrivCombo = [&m](QComboBox& box, const std::string& preselect) {
    m.CopyPrivCombo(box, preselect);
  };
  // Children of the main window, so they are destroyed with it; windows of their own
  // all the same, since they are dialogs.
  f.AboutBox = new TAboutBox(&m);
  // Takes a function for the selected line, not its value, because this runs once at start and the
  // selection changes later.
  f.InsertForm = new TInsertForm(m.branchNames(), m.regionNames(), m.table(), m.values(),
                                 [&m] { return m.selectedLine(); }, &m);
  f.InfoForm = new TInfoForm(&m);
  f.StatForm = new TStatForm(m.table(), &m);
  f.UseForm = new TUseForm(&m);
  f.SplashForm = new TSplashForm(m.values(), &m);
  f.AnbieterForm = new TAnbieterForm(&m);
  f.SplClickForm = new TSplClickForm(&m);
  f.WerbeForm = new TWerbeForm(&m);
  f.KurzwDlgForm = new TKurzwDlgForm(m.values(), copyPrivCombo, &m);
  f.GotoDlgForm = new TGotoDlgForm(m.values(), &m);
  f.ChangeDecForm = new TChangeDecForm(m.values(), &m);
  f.NeueAnbForm = new TNeueAnbForm(m.table(), m.values(), &m);
  f.PrivAddForm = new TPrivAddForm(m.table(), m.profiles(), copyPrivCombo, &m);
  f.FastKurzwDlgForm = new TFastKurzwDlgForm(m.values(), copyPrivCombo, &m);
  f.DelPrivForm = new TDelPrivForm(m.table(), m.profiles(), m.values(), copyPrivCombo, &m);
  // Pages open pages created after them.
  f.InfoForm->setPages(*f.StatForm, *f.UseForm, *f.AnbieterForm);
  f.SplashForm->setPlaceholderPage(*f.SplClickForm);
  f.AnbieterForm->setRequestForm(*f.WerbeForm);
}

NavilotApp::~NavilotApp() = default;

void NavilotApp::show() { main_->show(); }

}  // namespace navilot
