/*
 * Turns a list of providers into a database file, starts the application on it and gives tests
 * direct access to the main form, its table and its profiles. A test calls start() first: app is
 * empty until then, and the accessors go through it without a check. The free functions drive list
 * and text widgets through events, as a user's hands would.
 */
#pragma once

// A program directory with a small database, the scripted user and NAVILOT started on
// it, plus the few gestures the editing tests repeat.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "editing/t_insert_form.h"
#include "search/navilot_app_ui.h"
#include "search/search_core.h"
#include "support/scripted_ui.h"

namespace navilot::test {

struct Provider {
  Provider(std::string n, std::string k, std::string c = "", std::string r = "D", std::string i = "",
           std::string p = "")
      : name(std::move(n)),
        keywords(std::move(k)),
        categories(std::move(c)),
        region(std::move(r)),
        info(std::move(i)),
        profile(std::move(p)) {}
  std::string name;
  std::string keywords;
  std::string categories;
  std::string region;
  std::string info;
  std::string profile;
};

// Providers are written in the order given, without sorting. The same text serves as input for
// start() and as the expected file after saving.
inline std::string databaseOf(const std::vector<Provider>& providers) {
  std::string db = crlf({"[AOL-DATEN]"});
  for (const auto& p : providers)
    db += providerRecord(p.name, p.keywords, p.categories, p.region, p.info, "", p.profile);
  return db;
}

class EditingTest : public testing::Test {
 protected:
  void start(const std::vector<Provider>& providers) {
    dir.write("AOLLISTE.TXT", databaseOf(providers));
    app = std::make_unique<NavilotApp>();
    w().setEventsEveryRow(true);
  }
  TAOLForm& w() { return app->main(); }
  ProviderTable& table() { return w().table(); }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (int r = 0; r < table().rowCount(); ++r) out.emplace_back(table().field(r, kName));
    return out;
  }
  void selectLine(int line) { w().ListBox1->setCurrentIndex(w().ListBox1->model()->index(line, 0)); }
  void searchName(const std::string& text) {
    w().ComboBox1->setCurrentIndex(kCritName);
    w().Edit1->setText(QString::fromStdString(text));
  }
  std::vector<std::string> profileEntries() { return w().profiles().entries(); }

  // Members are destroyed in reverse order, so app goes first, while the directory and the
  // scripted user still exist.
  ProgramDir dir;
  ScriptedUi ui;
  std::unique_ptr<NavilotApp> app;
};

// A real click on an entry of a list.
inline void clickEntry(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  // visualItemRect() gives viewport coordinates, so an entry scrolled out of view must be brought
  // in first or the click would miss it.
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Rows come in ascending order, whatever order they were selected in.
inline std::vector<int> selectedRows(QListWidget* list) {
  std::vector<int> out;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->isSelected()) out.push_back(i);
  }
  return out;
}

// Types `text` into a widget key by key, umlauts too (which QTest::keyClicks cannot).
inline void typeText(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    // The character travels in the event's text, so no key code is needed for it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

inline void addKeyword(TInsertForm& f, const char* typed) {
  typeText(f.KennwortPlusEdit, QString::fromUtf8(typed));
  f.KennwPlusButton->click();
}

}  // namespace navilot::test
