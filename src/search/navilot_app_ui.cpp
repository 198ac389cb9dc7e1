/*
 * Creates only the main window at start and registers a factory for each other form, which is run
 * when that form is first needed. Resources, title, help file name, style and accessible
 * descriptions are put in place before the main window, since its creation already makes controls.
 * Each factory makes its form a child of the main window, and forms that open other pages are
 * linked to them inside the factory.
 */
#include "search/navilot_app_ui.h"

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
#include "platform/accessible_ui.h"
#include "platform/help_ui.h"
#include "platform/messages_ui.h"
#include "search/help_file.h"
#include "search/navilot_style_ui.h"
#include "search/texts.h"
#include "settings/t_change_dec_form.h"

// Both calls sit outside the namespace, the only place where Q_INIT_RESOURCE can be used.
inline void initNavilotResources() {
  Q_INIT_RESOURCE(navilot);
  Q_INIT_RESOURCE(ready_icons);  // the toolbar's images, drawn at build time
}

namespace navilot {

void initResources() { initNavilotResources(); }

NavilotApp::NavilotApp() {
  initResources();
  messages::setApplicationTitle(QStringLiteral("Navilot10"));
  help::setFileName(kHelpFileAtStart);
  NavilotStyle::install();
  // Before the first window, so that no control is described the standard way first.
  accessible::describeNamedControls();
  main_ = std::make_unique<TAOLForm>();
  TAOLForm& m = *main_;
  AppForms& f = m.forms();
  const ProfileComboFiller copyPrivCombo = [&m](QComboBox& box, const std::string& preselect) {
    m.CopyPrivCombo(box, preselect);
  };
  // Children of the main window, so they are destroyed with it; windows of their own
  // all the same, since they are dialogs.
  f.AboutBox.setFactory([&m] { return new TAboutBox(&m); });
  f.InsertForm.setFactory([&m] {
    return new TInsertForm(
        m.branchNames(), m.regionNames(), m.table(), m.values(), [&m] { return m.selectedLine(); }, &m);
  });
  // StatForm, UseForm and AnbieterForm get their factories further down. That order works because
  // this body runs only when InfoForm is first needed, after the constructor has set them all.
  f.InfoForm.setFactory([&m, &f] {
    auto* form = new TInfoForm(&m);
    form->setPages(*f.StatForm, *f.UseForm, *f.AnbieterForm);
    return form;
  });
  f.StatForm.setFactory([&m] { return new TStatForm(m.table(), &m); });
  f.UseForm.setFactory([&m] { return new TUseForm(&m); });
  f.SplashForm.setFactory([&m, &f] {
    auto* form = new TSplashForm(m.values(), &m);
    form->setPlaceholderPage(*f.SplClickForm);
    return form;
  });
  // InfoForm links to this form and this form to WerbeForm, which links back to neither, so the
  // factories cannot call each other in a circle.
  f.AnbieterForm.setFactory([&m, &f] {
    auto* form = new TAnbieterForm(&m);
    form->setRequestForm(*f.WerbeForm);
    return form;
  });
  f.SplClickForm.setFactory([&m] { return new TSplClickForm(&m); });
  f.WerbeForm.setFactory([&m] { return new TWerbeForm(&m); });
  // copyPrivCombo is copied into the lambda because the local is gone by the time the factory
  // runs; m and f refer to the window and its forms, which live on.
  f.KurzwDlgForm.setFactory([&m, copyPrivCombo] { return new TKurzwDlgForm(m.values(), copyPrivCombo, &m); });
  f.GotoDlgForm.setFactory([&m] { return new TGotoDlgForm(m.values(), &m); });
  f.ChangeDecForm.setFactory([&m] { return new TChangeDecForm(m.values(), &m); });
  f.NeueAnbForm.setFactory([&m] { return new TNeueAnbForm(m.table(), m.values(), &m); });
  f.PrivAddForm.setFactory(
      [&m, copyPrivCombo] { return new TPrivAddForm(m.table(), m.profiles(), copyPrivCombo, &m); });
  f.FastKurzwDlgForm.setFactory([&m, copyPrivCombo] { return new TFastKurzwDlgForm(m.values(), copyPrivCombo, &m); });
  f.DelPrivForm.setFactory(
      [&m, copyPrivCombo] { return new TDelPrivForm(m.table(), m.profiles(), m.values(), copyPrivCombo, &m); });
}

NavilotApp::~NavilotApp() = default;

void NavilotApp::show() { main_->show(); }

}  // namespace navilot
