#include "search/navilot_app.h"

#include "database/t_neue_anb_form.h"
#include "editing/t_insert_form.h"
#include "favourites/t_del_priv_form.h"
#include "favourites/t_fast_kurzw_dlg_form.h"
#include "favourites/t_goto_dlg_form.h"
#include "favourites/t_kurzw_dlg_form.h"
#include "favourites/t_priv_add_form.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "settings/t_change_dec_form.h"

inline void initNavilotResources() { Q_INIT_RESOURCE(navilot); }

namespace navilot {

void initResources() { initNavilotResources(); }

NavilotApp::NavilotApp() {
  initResources();
  messages::setApplicationTitle(QStringLiteral("Navilot10"));
  help::setFileName("Navilot.hlp");
  main_ = std::make_unique<TAOLForm>();
  TAOLForm& m = *main_;
  AppForms& f = m.forms();
  const ProfileComboFiller copyPrivCombo = [&m](QComboBox& box, const std::string& preselect) {
    m.CopyPrivCombo(box, preselect);
  };
  // Children of the main window, so they are destroyed with it; windows of their own
  // all the same, since they are dialogs.
  f.InsertForm = new TInsertForm(m.branchNames(), m.regionNames(), m.table(), m.values(),
                                 [&m] { return m.selectedLine(); }, &m);
  f.KurzwDlgForm = new TKurzwDlgForm(m.values(), copyPrivCombo, &m);
  f.GotoDlgForm = new TGotoDlgForm(m.values(), &m);
  f.ChangeDecForm = new TChangeDecForm(m.values(), &m);
  f.NeueAnbForm = new TNeueAnbForm(m.table(), m.values(), &m);
  f.PrivAddForm = new TPrivAddForm(m.table(), m.profiles(), copyPrivCombo, &m);
  f.FastKurzwDlgForm = new TFastKurzwDlgForm(m.values(), copyPrivCombo, &m);
  f.DelPrivForm = new TDelPrivForm(m.table(), m.profiles(), m.values(), copyPrivCombo, &m);
}

NavilotApp::~NavilotApp() = default;

void NavilotApp::show() { main_->show(); }

}  // namespace navilot
