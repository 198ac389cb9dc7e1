#include "search/navilot_app.h"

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
  // Children of the main window, so they are destroyed with it; windows of their own
  // all the same, since they are dialogs.
  f.ChangeDecForm = new TChangeDecForm(m.values(), &m);
}

NavilotApp::~NavilotApp() = default;

void NavilotApp::show() { main_->show(); }

}  // namespace navilot
