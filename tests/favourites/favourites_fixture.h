#pragma once

// What the GUI tests of the favourites share: a program directory with a database and
// the welcome page off, a drive C: in a temporary folder, the scripted user, and the
// program's windows.

#include <gtest/gtest.h>

#include <QDir>
#include <QListView>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <memory>

#include "platform/dos.h"
#include "platform/text_file.h"
#include "search/navilot_app_ui.h"
#include "support/scoped_env.h"
#include "support/scripted_ui.h"

namespace navilot::test {

inline std::string record(const std::string& name, const std::string& keywords, const std::string& profile = "") {
  return providerRecord(name, keywords, "", "D", "", "", profile);
}

inline const std::string kDatabaseHeader = crlf({"[AOL-DATEN]"});

class FavouritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    faults::reset();
    ASSERT_TRUE(drive.isValid() && config.isValid());
    configHome_.emplace("XDG_CONFIG_HOME", config.path().toStdString());
    dos::mapDrive('C', drive.path().toStdString());
  }
  void TearDown() override {
    app.reset();
    faults::reset();
    dos::resetDrives();
    configHome_.reset();
  }

  // Starts the program on these providers, with this AOL client directory stored.
  TAOLForm& start(const std::string& providers, const std::string& clientDirectory = "") {
    dir.write("AOLLISTE.TXT", kDatabaseHeader + providers);
    dir.write("NVCONFIG.INI",
              crlf({"[KONFIGURATION]", "Decoderverzeichnis=" + clientDirectory, "Splash-Anzeige=False"}));
    app = std::make_unique<NavilotApp>();
    return app->main();
  }

  TAOLForm& w() { return app->main(); }
  void selectLine(int line) { w().ListBox1->setCurrentIndex(w().ListBox1->model()->index(line, 0)); }
  std::string profileField(int row) { return std::string(w().table().field(row, kProfile)); }
  std::vector<std::string> profileEntries() { return w().profiles().entries(); }

  // A directory on drive C:, created, and the host path of a file in it.
  std::string makeDir(const std::string& rel) {
    QDir().mkpath(drive.path() + "/" + QString::fromStdString(rel));
    return drive.path().toStdString() + "/" + rel;
  }
  std::string onDrive(const std::string& rel) const { return drive.path().toStdString() + "/" + rel; }
  bool existsOnDrive(const std::string& rel) const { return QFile::exists(QString::fromStdString(onDrive(rel))); }
  // The files of a directory on drive C:, hidden ones (a writer's temporary file) too.
  std::vector<std::string> filesOnDrive(const std::string& rel) const {
    std::vector<std::string> out;
    for (const QString& f :
         QDir(QString::fromStdString(onDrive(rel))).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
      out.push_back(f.toStdString());
    }
    return out;
  }

  ProgramDir dir;
  ScriptedUi ui;
  QTemporaryDir drive;
  QTemporaryDir config;
  std::unique_ptr<NavilotApp> app;

 private:
  std::optional<ScopedEnv> configHome_;
};

}  // namespace navilot::test
