/*
 * Saves the settings through the error box and the directory dialog and checks what the user sees,
 * what the values hold and what is on disk. A ProgramDir must exist before anything is saved,
 * because it sets the directory the program writes to. The ScriptedUi records message boxes and
 * runs one registered handler for each dialog shown, so onModal has to come before showModal.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>

#include "platform/ansi.h"
#include "platform/text_file.h"
#include "settings/config.h"
#include "settings/config_ui.h"
#include "settings/t_change_dec_form.h"
#include "support/save_faults.h"
#include "support/scripted_ui.h"

namespace navilot {
namespace {

using test::crlf;

TEST(Config, FailedSaveShowsThePathAndKeepsTheFile) {
  // With one write in a save this gives twelve faults, four steps with three errors each. Each
  // gets a fresh directory, so no file of an earlier round can hide a loss.
  for (const test::SaveFault& fault : test::everySaveFault()) {
    test::ProgramDir dir;
    dir.write(kConfigFileName, crlf({"[KONFIGURATION]", "Decoderverzeichnis=old"}));
    test::ScriptedUi ui;
    ProgramValues v;
    v.clientDirectory = "new";
    faults::arm(fault.step, fault.nth, fault.err);
    EXPECT_FALSE(saveConfigOrTell(v)) << fault;
    // Disarmed before the checks, so that they read the directory without a fault.
    faults::reset();
    ASSERT_EQ(ui.boxes().size(), 1u) << fault;
    EXPECT_EQ(ui.boxes()[0].caption.toStdString(), "Fehler");
    EXPECT_EQ(ui.boxTexts()[0], "Kann nicht nach " + dir.path() + "NVCONFIG.INI schreiben");
    EXPECT_EQ(dir.read(kConfigFileName), crlf({"[KONFIGURATION]", "Decoderverzeichnis=old"})) << fault;
    // The listing includes hidden files, so a temporary file left by the failed save would show up
    // here.
    EXPECT_EQ(dir.files(), std::vector<std::string>{kConfigFileName}) << fault;
    EXPECT_EQ(v.clientDirectory, "new");
  }
}

TEST(ChangeDecForm, OkStoresWhatIsTypedAndWrites) {
  test::ProgramDir dir;
  test::ScriptedUi ui;
  ProgramValues v;
  v.clientDirectory = "C:\\AOL";
  TChangeDecForm form(v);
  // The typed directory has blanks at both ends, a closing backslash and an umlaut; all of them
  // must survive both the form and the file.
  ui.onModal<TChangeDecForm>([](TChangeDecForm& f) {
    EXPECT_EQ(f.OldDirEdit->text(), "C:\\AOL");
    EXPECT_EQ(f.NewDirEdit->text(), "C:\\AOL");
    EXPECT_TRUE(f.OldDirEdit->isReadOnly());
    f.NewDirEdit->setText(QString::fromUtf8(" D:\\Programme\\AOL Ä\\ "));
    f.OKButton->click();
    EXPECT_FALSE(f.isVisible());
  });
  showModal(form);
  // The value is held in Windows-1252, so it is converted before it is compared with the UTF-8
  // literal.
  EXPECT_EQ(ansi::toUtf8(v.clientDirectory), " D:\\Programme\\AOL Ä\\ ");
  EXPECT_EQ(ProgramValues{}.splashSwitch, 1);
  ProgramValues back;
  ConfigRead(dir.path() + kConfigFileName, back);
  EXPECT_EQ(back.clientDirectory, v.clientDirectory);
}

TEST(ChangeDecForm, BothDirectoryFieldsStartAndEndInOneColumn) {
  test::ProgramDir dir;
  test::ScriptedUi ui;
  ProgramValues v;
  TChangeDecForm form(v);
  ui.onModal<TChangeDecForm>([](TChangeDecForm& f) {
    // Both positions are mapped to the form, since a widget's own position is relative to its
    // parent and the two fields need not share one.
    const QRect current(f.OldDirEdit->mapTo(&f, QPoint(0, 0)), f.OldDirEdit->size());
    const QRect next(f.NewDirEdit->mapTo(&f, QPoint(0, 0)), f.NewDirEdit->size());
    EXPECT_EQ(current.left(), next.left());
    EXPECT_EQ(current.right(), next.right());
    EXPECT_LT(current.bottom(), next.top());
  });
  showModal(form);
}

TEST(ChangeDecForm, CancelEscAndCloseBoxChangeNothing) {
  test::ProgramDir dir;
  test::ScriptedUi ui;
  ProgramValues v;
  v.clientDirectory = "C:\\AOL";
  TChangeDecForm form(v);
  const std::function<void(TChangeDecForm&)> ways[] = {
      [](TChangeDecForm& f) { f.CancelButton->click(); },
      [](TChangeDecForm& f) { QTest::keyClick(&f, Qt::Key_Escape); },
      [](TChangeDecForm& f) { f.close(); },
  };
  for (const auto& way : ways) {
    // A handler serves a single dialog, so each way of closing registers its own. The same form is
    // shown three times.
    ui.onModal<TChangeDecForm>([&](TChangeDecForm& f) {
      f.NewDirEdit->setText("X:\\");
      way(f);
      EXPECT_FALSE(f.isVisible());
    });
    showModal(form);
    EXPECT_EQ(v.clientDirectory, "C:\\AOL");
  }
  EXPECT_FALSE(dir.exists(kConfigFileName));
}

TEST(ChangeDecForm, RefusedWriteKeepsTheDialogOpen) {
  test::ProgramDir dir;
  test::ScriptedUi ui;
  ProgramValues v;
  TChangeDecForm form(v);
  ui.onModal<TChangeDecForm>([&](TChangeDecForm& f) {
    f.NewDirEdit->setText("C:\\AOL");
    // Refuses the creation of the file, the first step of the save.
    faults::arm(faults::Step::Create, 1, EACCES);
    f.OKButton->click();
    faults::reset();
    EXPECT_TRUE(f.isVisible());
    // The failed write left the dialog open, so the handler has to close it itself.
    f.CancelButton->click();
  });
  showModal(form);
  // The typed directory is taken over before the write, and neither the failure nor Cancel takes
  // it back.
  EXPECT_EQ(v.clientDirectory, "C:\\AOL");
  EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{"Kann nicht nach " + dir.path() + "NVCONFIG.INI schreiben"});
}

}  // namespace
}  // namespace navilot
