/*
 * Drives the installer's windows as a user would, from the start screen through the options dialog
 * to the question asked on leaving. A test puts the script and the medium's files in place first,
 * then calls start, and reaches the options dialog through startPass, whose callback acts while
 * the dialog is open. Message boxes, sounds and shown forms are recorded by the fixture and
 * compared afterwards. Tests that run several cases drop the installer between them, while the
 * world and the records live on.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "install/installer_fixture.h"
#include "support/keyboard.h"

namespace navilot::install::test {
namespace {

using messages::Button;
using navilot::test::buttonsPressedByEnter;

class StartScreen : public InstallerTest {};

TEST_F(StartScreen, WindowsAsDescribed) {
  script(exampleScript());
  start();
  EXPECT_EQ(main().windowTitle(), QString::fromUtf8("Installation der Datenbank"));
  EXPECT_TRUE(main().windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(main().windowState() & Qt::WindowMaximized);
  EXPECT_EQ(main().palette().color(QPalette::Window), QColor(Qt::blue));
  struct Label {
    QLabel* label;
    const char* text;
    int pixels;
    bool italic;
  } labels[] = {
      {main().TitleLabel, "Navilot", 64, false},
      {main().SubtitleLabel, "Offline-Suchsystem für America Online", 24, false},
      {main().BandLabel, "Installationsprogramm", 32, true},
  };
  // Sizes are compared in pixels, which do not change with the screen's resolution as point sizes
  // would.
  for (const auto& l : labels) {
    EXPECT_EQ(l.label->text(), QString::fromUtf8(l.text));
    EXPECT_EQ(l.label->font().pixelSize(), l.pixels) << l.text;
    EXPECT_TRUE(l.label->font().bold()) << l.text;
    EXPECT_EQ(l.label->font().italic(), l.italic) << l.text;
  }
  EXPECT_EQ(main().TitleLabel->font().family(), "Arial");
  EXPECT_EQ(main().BandLabel->font().family(), "MS Sans Serif");
  EXPECT_EQ(main().BandLabel->parentWidget()->height(), 151);
  EXPECT_EQ(state(), "Ready");
  EXPECT_EQ(main().OkButton->text(), "&Start");
  EXPECT_LT(main().OkButton->x(), main().CancelButton->x());

  tInstallForm& f = form();
  EXPECT_EQ(f.windowTitle(), "Installation");
  EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(f.Heading->text(), "Installation der Programmkomponenten");
  EXPECT_EQ(f.Heading->font().pixelSize(), 19);
  EXPECT_EQ(f.CheckBox2->text(), "Programme auf Festplatte installieren");
  EXPECT_EQ(f.CheckBox3->text(), "Gruppendatei anlegen:");
  EXPECT_EQ(f.SourceCaption->text(), "Programm-Installation von:");
  EXPECT_EQ(f.TargetCaption->text(), "nach:");
  EXPECT_EQ(f.StartButton->text(), "&Installation beginnen");
  EXPECT_EQ(f.BackButton->text(), QString::fromUtf8("&Zurück"));
  EXPECT_TRUE(f.StartButton->isDefault());
  EXPECT_EQ(f.Edit2->text(), "Navilot");
  std::vector<QWidget*> order{f.CheckBox2};
  // The focus chain is a ring through the widgets of the window, including those Tab skips, so the
  // walk keeps only those that take Tab and stops on coming back to CheckBox2 or once six are
  // found.
  for (QWidget* w = f.CheckBox2->nextInFocusChain(); w != f.CheckBox2 && order.size() < 6; w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
  }
  EXPECT_EQ(order, (std::vector<QWidget*>{f.CheckBox2, f.Edit1, f.Edit2, f.CheckBox3, f.StartButton, f.BackButton}));

  tEndForm& e = installer_->EndForm();
  EXPECT_EQ(e.windowTitle(), "Warnung");
  EXPECT_EQ(e.OkButton->text(), "&Ja");
  EXPECT_EQ(e.NoButton->text(), "&Nein");
  EXPECT_TRUE(e.OkButton->isDefault());
  // Escape therefore means no, while Enter means yes through the default button.
  EXPECT_EQ(e.cancelButton(), e.NoButton);

  tCpyPrg& p = installer_->CpyPrg();
  EXPECT_EQ(p.windowTitle(), "Kopierfortschritt");
  EXPECT_EQ(p.size(), QSize(377, 140));
  EXPECT_EQ(p.Gauge1->size(), QSize(286, 26));
  EXPECT_EQ(p.Label2->text(), "Kopiere:");
  // The progress window exists from the start but must stay hidden until there is something to
  // copy.
  EXPECT_FALSE(p.isVisible());
}

// A screen reader calls the options dialog's fields by what labels them: the target by
// "nach:", the group's name by the check box before it.
TEST_F(StartScreen, TheFieldsAreCalledByTheirLabels) {
  script(exampleScript());
  start();
  // The colon of the visible caption is not part of the name: CheckBox3 shows "Gruppendatei
  // anlegen:" and Edit2 is called "Gruppendatei anlegen".
  const std::pair<QObject*, const char*> fields[] = {{form().Edit1, "nach"}, {form().Edit2, "Gruppendatei anlegen"}};
  for (const auto& [field, name] : fields) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name).toStdString(), name);
  }
}

TEST_F(StartScreen, EnterPressesTheFocusedButtonElseTheDefaultOneInEveryWindow) {
  script(exampleScript());
  start();
  tInstallForm& options = form();
  tEndForm& end = installer_->EndForm();
  struct Case {
    const char* what;
    QWidget& window;
    QWidget* focus;  // nullptr: no control has the focus
    QAbstractButton* pressed;
  };
  // A check box is a button to Qt as well, yet Enter does not toggle it and goes to the default
  // button, just as it does from a text field.
  const std::vector<Case> cases = {
      {"options, Zurück", options, options.BackButton, options.BackButton},
      {"options, a check box", options, options.CheckBox2, options.StartButton},
      {"options, the target field", options, options.Edit1, options.StartButton},
      {"end form, Nein", end, end.NoButton, end.NoButton},
      {"end form, no control", end, nullptr, end.OkButton},
      {"start screen, Beenden", main(), main().CancelButton, main().CancelButton},
      {"start screen, no control", main(), nullptr, main().OkButton},
  };
  for (const auto& c : cases) {
    std::vector<QAbstractButton*> pressed;
    if (auto* modal = dynamic_cast<Form*>(&c.window)) {
      // The handler has to be set before the dialog is shown, because it presses Enter while the
      // dialog is open; its result is in the vector by the time of the comparison.
      ui_.onModal<Form>([&](Form& f) { pressed = buttonsPressedByEnter(f, c.focus); });
      showModal(*modal);
    } else {
      pressed = buttonsPressedByEnter(c.window, c.focus);
    }
    // Comparing the whole list also catches a second button reacting to the same key press.
    EXPECT_EQ(pressed, std::vector{c.pressed}) << c.what;
  }
}

TEST_F(StartScreen, AfterAPassEnterPressesEndWhichHasTheFocus) {
  script(exampleScript());
  medium("NAVILOT.EXE", "x");
  medium("AOLLISTE.TXT", "x");
  start();
  install();
  ASSERT_EQ(state(), "Done");
  // The key below is sent straight to this button, so only this check shows that a real Enter
  // would arrive there.
  ASSERT_EQ(main().focusWidget(), main().CancelButton);
  QTest::keyClick(main().CancelButton, Qt::Key_Return);
  // No answer to the closing question is prepared here, since a completed pass lets the window go
  // without one.
  EXPECT_FALSE(main().isVisible()) << "Ende closes the installer";
}

TEST_F(StartScreen, ProposesTargetAndSourceEachTime) {
  // An empty script gives the built-in folder KALMO and the group "Neue Gruppe". That group name
  // also stands in when the line after the marker is empty or missing, and the leading backslash
  // of "\SUB" does not double the one after WINDOWS.
  struct Case {
    std::vector<std::string> script;
    const char* target;
    const char* group;
  } cases[] = {
      {exampleScript(), "C:\\WINDOWS\\NAVLOT10", "Navilot"},
      {{}, "C:\\WINDOWS\\KALMO", "Neue Gruppe"},
      {{"[INSTALL]", "SOURCEDIR = navlot10", "[GROUP]", ""}, "C:\\WINDOWS\\NAVLOT10", "Neue Gruppe"},
      {{"[INSTALL]", "SOURCEDIR=\\SUB", "[GROUP]"}, "C:\\WINDOWS\\SUB", "Neue Gruppe"},
  };
  for (const auto& c : cases) {
    script(c.script);
    start();
    // The first pass leaves another target in the field, so the second shows that the proposal is
    // made afresh and not carried over.
    for (int pass = 0; pass < 2; ++pass) {
      startPass([&](tInstallForm& f) {
        EXPECT_EQ(f.Edit1->text(), c.target) << "pass " << pass;
        EXPECT_EQ(f.Label2->text(), "A:");
        EXPECT_EQ(f.Edit2->text(), c.group);
        EXPECT_EQ(f.focusWidget(), f.StartButton);
        // The start screen's own buttons are gone while the dialog is up, and the focus returns to
        // OkButton after it.
        EXPECT_FALSE(main().OkButton->isVisible());
        EXPECT_FALSE(main().CancelButton->isVisible());
        f.Edit1->setText("C:\\ELSEWHERE");
        f.BackButton->click();
      });
      EXPECT_EQ(state(), "Ready");
      EXPECT_EQ(main().focusWidget(), main().OkButton);
    }
    // The next case needs a new installer to take up its own script.
    installer_.reset();
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(StartScreen, CheckBoxesAreCoupledAndMoveTheFocus) {
  start();
  startPass([](tInstallForm& f) {
    f.CheckBox2->click();
    EXPECT_FALSE(f.CheckBox3->isChecked()) << "clearing the install box clears the group box";
    EXPECT_FALSE(f.Edit1->isEnabled());
    EXPECT_FALSE(f.Edit2->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.StartButton);
    // The group box can be ticked alone; the dialog allows this state, and it is refused only when
    // the installation is begun.
    f.CheckBox3->click();
    EXPECT_TRUE(f.Edit2->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.Edit2) << "Edit1 is disabled";
    f.CheckBox3->click();
    EXPECT_EQ(f.focusWidget(), f.StartButton);
    f.CheckBox2->click();
    EXPECT_TRUE(f.CheckBox3->isChecked()) << "ticking it again ticks both";
    EXPECT_TRUE(f.Edit1->isEnabled());
    EXPECT_TRUE(f.Edit2->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.Edit1);
    // Clearing and ticking the group box while the target field is enabled leads the focus to
    // Edit1, not Edit2: the first enabled field wins.
    f.CheckBox3->click();
    f.CheckBox3->click();
    EXPECT_EQ(f.focusWidget(), f.Edit1);

    f.Edit1->clear();
    QTest::keyClicks(f.Edit1, "d:\\neu-");
    // The umlaut is sent as a key event with its own text, so the upper-casing is tried beyond the
    // letters a to z.
    QTest::sendKeyEvent(QTest::Click, f.Edit1, Qt::Key_Adiaeresis, QString::fromUtf8("ä"), Qt::NoModifier);
    EXPECT_EQ(f.Edit1->text(), QString::fromUtf8("D:\\NEU-Ä")) << "the target field takes upper case";
    f.BackButton->click();
  });
  // The boxes keep what the user left in them.
  startPass([](tInstallForm& f) {
    EXPECT_TRUE(f.CheckBox2->isChecked());
    f.CheckBox3->click();
    f.BackButton->click();
  });
  // The previous pass cleared the group box and went back, and the choice still holds here, unlike
  // the target's text, which is proposed anew.
  startPass([](tInstallForm& f) {
    EXPECT_FALSE(f.CheckBox3->isChecked());
    f.BackButton->click();
  });
}

TEST_F(StartScreen, ClosingBeforeACompletedPassAsks) {
  start();
  // Each answer is prepared before the action that raises the question, as the question is already
  // open when the handler runs.
  ui_.onModal<tEndForm>([](tEndForm& e) {
    EXPECT_EQ(e.focusWidget(), e.OkButton);
    e.NoButton->click();
  });
  main().CancelButton->click();
  EXPECT_TRUE(main().isVisible()) << "\"&Nein\" stays";
  ui_.onModal<tEndForm>([](tEndForm& e) { e.close(); });
  // Closing the window takes the same path as the button: it asks first and is called off unless
  // the answer is yes.
  main().close();
  EXPECT_TRUE(main().isVisible()) << "the close box of the question is no yes";
  ui_.onModal<tEndForm>([](tEndForm& e) { e.OkButton->click(); });
  main().close();
  EXPECT_FALSE(main().isVisible());
  // Three entries show that each of the three attempts asked exactly once.
  EXPECT_EQ(ui_.formsShown(), (std::vector<std::string>{"navilot::install::tEndForm", "navilot::install::tEndForm",
                                                        "navilot::install::tEndForm"}));
}

// A minimized dialog would take the whole installer with it, on a desktop that may
// have no taskbar to bring it back.
TEST_F(StartScreen, TheDialogsHaveNoTitleBarButtonsAndStayUp) {
  start();
  // The element type is written out because the three addresses have different types, from which
  // none could be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{&form(), &installer_->EndForm(), &installer_->CpyPrg()}) {
    const Qt::WindowFlags flags = w->windowFlags();
    // CustomizeWindowHint is what turns off the default title bar buttons; the title hint then
    // brings back the bar alone. Both must be set, and none of the four hints below may be.
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint)) << w->windowTitle().toStdString();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint))
        << w->windowTitle().toStdString();
    w->show();
    // Asks for the minimized state from code, because a window manager can do so even without a
    // button in the title bar.
    w->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(w->isMinimized()) << w->windowTitle().toStdString();
    EXPECT_TRUE(w->isVisible()) << w->windowTitle().toStdString();
    w->hide();
  }
}

TEST_F(StartScreen, NeitherBoxTickedJustReturns) {
  script(exampleScript());
  start();
  startPass([](tInstallForm& f) {
    // One click empties both boxes, as they are coupled, so nothing is left to do and beginning is
    // no error.
    f.CheckBox2->click();
    f.StartButton->click();
  });
  EXPECT_EQ(state(), "Ready");
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_FALSE(world_.exists("c/WINDOWS/NAVLOT10"));
}

TEST_F(StartScreen, RefusedChoicesShowTheirMessageAndReturn) {
  struct Case {
    const char* name;
    std::function<void(tInstallForm&)> choose;
    const char* text;
  } cases[] = {
      {"group without install",
       [](tInstallForm& f) {
         // The first click clears both boxes and the second ticks the group box again, which
         // leaves a group without programs.
         f.CheckBox2->click();
         f.CheckBox3->click();
       },
       "Eine Gruppe kann nur angelegt werden, wenn\ngleichzeitig auch die Programme installiert\n              "
       "werden!"},
      {"source equals target", [](tInstallForm& f) { f.Edit1->setText("a:"); },
       "Quell- und Zielverzeichnis dürfen\n      nicht identisch sein!"},
      {"the medium's root", [](tInstallForm& f) { f.Edit1->setText("A:\\"); },
       "Quell- und Zielverzeichnis dürfen\n      nicht identisch sein!"},
      {"a directory on the medium", [](tInstallForm& f) { f.Edit1->setText("a:\\NEU"); },
       "Quell- und Zielverzeichnis dürfen\n      nicht identisch sein!"},
      {"relative on the medium", [](tInstallForm& f) { f.Edit1->setText("A:NEU"); },
       "Quell- und Zielverzeichnis dürfen\n      nicht identisch sein!"},
  };
  // Written once for all cases: the world outlasts each installer, so a case that damaged the
  // medium would be noticed in its own round.
  script(exampleScript());
  medium("NAVILOT.EXE", "program");
  medium("AOLLISTE.TXT", "packed");
  for (const auto& c : cases) {
    start();
    startPass([&](tInstallForm& f) {
      c.choose(f);
      f.StartButton->click();
    });
    EXPECT_EQ(state(), "Ready") << c.name;
    // Ends the test when no box appeared, as the checks below read the first one.
    ASSERT_EQ(ui_.boxes().size(), 1u) << c.name;
    EXPECT_EQ(ui_.boxes()[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(ui_.boxes()[0].caption, "Fehler");
    EXPECT_EQ(ui_.boxes()[0].icon, messages::Icon::Stop);
    EXPECT_EQ(ui_.boxes()[0].buttons, std::vector<Button>{Button::CancelAmp});
    EXPECT_EQ(messages::buttonText(Button::CancelAmp), "&Abbruch");
    EXPECT_EQ(world_.sounds(), std::vector<dos::Sound>{dos::Sound::Asterisk});
    EXPECT_FALSE(world_.exists("c/WINDOWS/NAVLOT10"));
    // With the target on the medium, a copy could write over its own source; the old content shows
    // that the refusal came before any copying.
    EXPECT_EQ(world_.read("a/AOLLISTE.TXT"), "packed") << c.name;
    EXPECT_FALSE(world_.exists("a/NEU")) << c.name;
    // Boxes and sounds pile up in the fixture, not in the installer, so they are emptied by hand
    // for the next case to count from zero.
    ui_.clearBoxes();
    world_.sounds().clear();
    installer_.reset();
  }
}

}  // namespace
}  // namespace navilot::install::test
