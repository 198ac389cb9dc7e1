// The installed tree, as `cmake --install` makes it from this build: where its files go,
// what the desktop's own checkers say of its menu entry and metadata, and the installer
// started from the installed medium.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <map>

#include "install/installer_fixture.h"
#include "install/medium.h"
#include "support/desktop_entry.h"

namespace navilot::install::test {
namespace {

// The output of a command and whether it ended with status 0.
struct Outcome {
  // Stays false unless the program started, ended by itself and returned 0, so a tool that is not
  // installed counts as a failure.
  bool ok = false;
  std::string output;
};
// An empty env lets the program inherit the environment of the test. A given one replaces it
// whole, so a caller has to start from systemEnvironment() and add to it, as installBuild() does.
Outcome run(const QString& program, const QStringList& args, const QProcessEnvironment& env = {}) {
  QProcess p;
  // Errors land in the same text as normal output, so a failing expectation can print what the
  // tool complained about.
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (!env.isEmpty()) p.setProcessEnvironment(env);
  p.start(program, args);
  // Waits without a limit, since a package build may take long. The result is false when the
  // program could not be started, and the exit code says nothing then.
  const bool finished = p.waitForFinished(-1);
  const std::string output = p.readAll().toStdString();
  return {finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, output};
}

// `cmake --install` of this build below `prefix`, staged in `destdir` when one is given.
Outcome installBuild(const std::string& prefix, const std::string& destdir = "") {
  auto env = QProcessEnvironment::systemEnvironment();
  // CMake puts DESTDIR in front of the whole install path: with prefix /usr and destdir /tmp/x the
  // files go to /tmp/x/usr, and the real /usr is left alone.
  if (!destdir.empty()) env.insert("DESTDIR", QString::fromStdString(destdir));
  return run(NAVILOT_CMAKE_COMMAND, {"--install", NAVILOT_BINARY_DIR, "--prefix", QString::fromStdString(prefix)}, env);
}

// The files below a folder by their path from it, with their permission bits.
std::map<std::string, unsigned> filesBelow(const std::string& folder) {
  std::map<std::string, unsigned> files;
  // Hidden and System add dot files and broken links, which Qt leaves out by default, so that a
  // stray one shows in the comparison. Folders are not listed, so an empty one goes unnoticed.
  QDirIterator it(QString::fromStdString(folder), QDir::Files | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // Paths relative to the folder make two trees in different places comparable with a plain ==.
    // status() follows links, so a link shows the mode of its target.
    files[QDir(QString::fromStdString(folder)).relativeFilePath(path).toStdString()] =
        static_cast<unsigned>(std::filesystem::status(path.toStdString()).permissions());
  }
  return files;
}

// Modes are compared whole, so an extra bit fails a test just as a missing one does.
constexpr unsigned kReadOnly = 0444, kReadOnlyProgram = 0555, kProgram = 0755, kFile = 0644;
const std::string kAppId = "de.navilot.Navilot";

TEST(InstallRules, EveryFileGoesBelowThePrefixWhereTheDesktopLooks) {
  QTemporaryDir stage;
  const Outcome installed = installBuild("/usr", stage.path().toStdString());
  ASSERT_TRUE(installed.ok) << installed.output;

  // The keys start at the staging folder and so carry usr/ without a leading slash.
  const std::map<std::string, unsigned> expected = {
      {"usr/bin/navilot-install", kProgram},
      {"usr/share/navilot/medium/INSTALL.CFG", kReadOnly},
      {"usr/share/navilot/medium/NAVILOT.EXE", kReadOnlyProgram},
      {"usr/share/navilot/medium/AOLLISTE.TXT", kReadOnly},
      {"usr/share/navilot/medium/AOLINFO.TXT", kReadOnly},
      {"usr/share/navilot/medium/NAVILOT.HLP", kReadOnly},
      {"usr/share/navilot/medium/NAVILOT.SVG", kReadOnly},
      {"usr/share/applications/" + kAppId + ".desktop", kFile},
      {"usr/share/icons/hicolor/scalable/apps/" + kAppId + ".svg", kFile},
      {"usr/share/metainfo/" + kAppId + ".metainfo.xml", kFile},
      {"usr/share/doc/navilot/README.md", kFile},
      {"usr/share/doc/navilot/copyright", kFile},
      {"usr/share/doc/navilot/changelog.gz", kFile},
      {"usr/share/man/man1/navilot-install.1.gz", kFile},
  };
  // Nothing beside these: no file outside the prefix, none the rules do not name.
  EXPECT_EQ(filesBelow(stage.path().toStdString()), expected);

  const std::string usr = stage.path().toStdString() + "/usr/";
  const std::string entry = usr + "share/applications/" + kAppId + ".desktop";
  EXPECT_EQ(navilot::test::desktopFileComplaints(entry), "");
  EXPECT_EQ(navilot::test::desktopEntryValue(entry, "Name[de]"), "Navilot installieren");
  EXPECT_EQ(navilot::test::desktopEntryValue(entry, "Exec"), "navilot-install") << "the program in bin/";
  EXPECT_EQ(navilot::test::desktopEntryValue(entry, "Icon"), kAppId) << "the icon installed with it";
  EXPECT_EQ(readWholeFile(usr + "share/icons/hicolor/scalable/apps/" + kAppId + ".svg"),
            readWholeFile(NAVILOT_SOURCE_DIR "/resources/icons/navilot.svg"));

  const std::string metainfo = usr + "share/metainfo/" + kAppId + ".metainfo.xml";
  // Without the network, the result does not hang on whether the addresses in the metadata can be
  // reached.
  const Outcome validate = run("appstreamcli", {"validate", "--no-net", QString::fromStdString(metainfo)});
  EXPECT_TRUE(validate.ok) << validate.output;
  const std::string xml = readWholeFile(metainfo);
  // The id and the launchable tie the metadata to the menu entry. All three use kAppId, so
  // renaming one of them alone fails here.
  EXPECT_NE(xml.find("<id>" + kAppId + "</id>"), std::string::npos);
  EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"), std::string::npos);
}

TEST(DebianPackage, NamesItselfItsVersionAndTheLibrariesItNeedsAndLintianAcceptsIt) {
  QTemporaryDir out;
  const Outcome made =
      run(NAVILOT_CPACK_COMMAND, {"-G", "DEB", "-B", out.path(), "--config", NAVILOT_BINARY_DIR "/CPackConfig.cmake"});
  ASSERT_TRUE(made.ok) << made.output;
  // The star stands for the architecture, which depends on the machine that builds.
  const QStringList debs = QDir(out.path()).entryList({"navilot_" NAVILOT_VERSION "_*.deb"}, QDir::Files);
  ASSERT_EQ(debs.size(), 1) << made.output;
  const QString deb = out.path() + "/" + debs.front();

  // Asked for several fields, dpkg-deb prints "Name: value" lines, which the searches below rely
  // on. For a single field it would print the bare value.
  const Outcome fields = run("dpkg-deb", {"--field", deb, "Package", "Version", "Section", "Maintainer", "Depends"});
  ASSERT_TRUE(fields.ok) << fields.output;
  EXPECT_NE(fields.output.find("Package: navilot\n"), std::string::npos) << fields.output;
  EXPECT_NE(fields.output.find("Version: " NAVILOT_VERSION "\n"), std::string::npos) << fields.output;
  EXPECT_NE(fields.output.find("Section: misc\n"), std::string::npos) << fields.output;
  EXPECT_NE(fields.output.find("Maintainer: "), std::string::npos) << fields.output;
  // From the programs' shared libraries, and the libraries they load while they run.
  for (const char* library : {"libqt6widgets6 (", "libmspack0 (", "libqt6svg6", "libcups2"}) {
    // The first two names end in an open bracket and so demand a version bound. For the others the
    // beginning of the name is enough, so libcups2t64 would pass as well.
    EXPECT_NE(fields.output.find(library), std::string::npos) << library << " in " << fields.output;
  }
  // Warnings fail the test like errors; hints of a lower level do not.
  const Outcome lintian = run("lintian", {"--fail-on", "error,warning", deb});
  EXPECT_TRUE(lintian.ok) << lintian.output;
}

class InstalledMedium : public InstallerTest {
 protected:
  // The folder of the installed files, in the world's temporary folder.
  std::string prefix() const { return world_.host("prefix"); }
  // The same place the first test expects below usr/, so a change of the install rules touches
  // both.
  std::string medium() const { return prefix() + "/share/navilot/medium"; }
};

TEST_F(InstalledMedium, TheInstalledInstallerInstallsFromItAsFromTheBuildsMedium) {
  // No staging folder here: the installer is to find its medium from bin/, so the prefix has to be
  // the real path on the disk.
  const Outcome tree = installBuild(prefix());
  ASSERT_TRUE(tree.ok) << tree.output;
  // Without write permission on the folder, files in it cannot be added or removed by an ordinary
  // user.
  ASSERT_EQ(::chmod(medium().c_str(), 0555), 0);
  // Writable again at the end, so that the temporary folder can go.
  struct Writable {
    std::string dir;
    // A destructor also runs when an ASSERT further down leaves the test early.
    ~Writable() { ::chmod(dir.c_str(), 0755); }
  } writable{medium()};
  const auto mediumBefore = filesBelow(medium());

  // The installer in bin/ takes the installed medium as A:.
  ASSERT_EQ(mediumFolder(prefix() + "/bin", NAVILOT_INSTALLED_MEDIUM), std::filesystem::canonical(medium()).string());
  dos::startOnMedium(mediumFolder(prefix() + "/bin", NAVILOT_INSTALLED_MEDIUM));
  start();
  install();
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{"     Die Programmdateien wurden kopiert     "});
  // Without an argument install() ends in C:\WINDOWS\NAVLOT10, and C: is the folder c of the
  // world; in the same way C:\AUSBAU is c/AUSBAU below.
  const std::string installed = world_.host("c/WINDOWS/NAVLOT10");
  const auto fromInstalled = filesBelow(installed);

  // The same pass from the build's medium, into another folder.
  installer_.reset();
  // Otherwise the message of the first pass would still be in the list compared after the second.
  ui_.clearBoxes();
  dos::startOnMedium(mediumFolder(NAVILOT_BINARY_DIR "/medium", NAVILOT_INSTALLED_MEDIUM));
  start();
  install("C:\\AUSBAU");
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{"     Die Programmdateien wurden kopiert     "});
  const std::string built = world_.host("c/AUSBAU");
  EXPECT_EQ(fromInstalled, filesBelow(built)) << "the same files with the same modes";
  for (const auto& [name, mode] : fromInstalled) {
    EXPECT_EQ(readWholeFile(installed + "/" + name), readWholeFile(built + "/" + name)) << name;
    // Files on the medium are 0444 or 0555, and neither has the bit 0200, so this fails if the
    // installer carries their modes over unchanged.
    EXPECT_TRUE(mode & 0200) << name << " can be written by NAVILOT";
  }
  EXPECT_TRUE(fromInstalled.at("NAVILOT.EXE") & 0100);
  // Compared with the source text: that both passes agree would not show that the list came out
  // expanded.
  EXPECT_EQ(readWholeFile(installed + "/AOLLISTE.TXT"), readWholeFile(NAVILOT_SOURCE_DIR "/data/AOLLISTE.TXT"))
      << "expanded";

  // filesBelow() knows only names and modes, so the loop after this compares the contents, with
  // the build's medium as the measure.
  EXPECT_EQ(filesBelow(medium()), mediumBefore) << "the medium stays as it was";
  for (const auto& file : mediumBefore) {
    EXPECT_EQ(readWholeFile(medium() + "/" + file.first), readWholeFile(NAVILOT_BINARY_DIR "/medium/" + file.first))
        << file.first;
  }
}

}  // namespace
}  // namespace navilot::install::test
