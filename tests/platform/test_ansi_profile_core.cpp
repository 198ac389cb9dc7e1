/*
 * Checks the platform layer beneath the program: conversion between code page bytes and Unicode,
 * INI files, file lookup without regard to case, and the mapping of DOS paths to host paths. File
 * tests work in a temporary program directory and compare whole file contents or full paths. The
 * drive table is shared by the whole process, so each path test resets it before mapping its own
 * drive C and again at the end.
 */
#include <gtest/gtest.h>

#include "platform/ansi.h"
#include "platform/dos.h"
#include "platform/profile.h"
#include "platform/program_dir.h"
#include "support/program_files.h"

namespace navilot {
namespace {

TEST(Ansi, EveryByteSurvivesTheWidgetEdge) {
  std::string all;
  // Covers zero and the bytes to which the code page gives no character.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(ansi::fromQString(ansi::toQString(all)), all);
  EXPECT_EQ(ansi::toQString("\x80\xe4\xdf"), QString::fromUtf8("€äß"));
  // The literal is split because the b after \xdf is a hex digit and would be read as part of the
  // escape.
  EXPECT_EQ(ansi::fromUtf8("Großbritannien"),
            "Gro\xdf"
            "britannien");
}

// Setting a known key rewrites its line in place with the caller's spelling, while the section
// header keeps its own. A new key goes to the end of the section, and blanks around a value are
// kept.
TEST(IniFile, KeepsOtherLinesAndMatchesNamesWithoutCase) {
  test::ProgramDir dir;
  dir.write("X.INI", test::crlf({"; comment", "[Other]", "a=1", "", "[konfiguration]", "SPLASH-ANZEIGE=false", "x=y"}));
  IniFile ini(dir.path() + "X.INI");
  EXPECT_EQ(ini.get("KONFIGURATION", "Splash-Anzeige", "TRUE"), "false");
  EXPECT_EQ(ini.get("KONFIGURATION", "missing", "dflt"), "dflt");
  ini.set("KONFIGURATION", "Splash-Anzeige", "True");
  ini.set("KONFIGURATION", "Decoderverzeichnis", " C:\\AOL\\ ");
  ini.save();
  EXPECT_EQ(dir.read("X.INI"), test::crlf({"; comment", "[Other]", "a=1", "", "[konfiguration]", "Splash-Anzeige=True",
                                           "x=y", "Decoderverzeichnis= C:\\AOL\\ "}));
  EXPECT_EQ(readProfileString(dir.path() + "X.INI", "Konfiguration", "decoderverzeichnis", ""), " C:\\AOL\\ ");
}

TEST(IniFile, NewFileGetsTheSection) {
  test::ProgramDir dir;
  writeProfileString(dir.path() + "N.INI", "KONFIGURATION", "Decoderverzeichnis", "");
  EXPECT_EQ(dir.read("N.INI"), test::crlf({"[KONFIGURATION]", "Decoderverzeichnis="}));
}

TEST(ProgramDir, FindsFilesWithoutRegardToCase) {
  test::ProgramDir dir;
  dir.write("aolliste.txt", "x");
  EXPECT_EQ(program_dir::file("AOLLISTE.TXT"), dir.path() + "aolliste.txt");
  // A file that does not exist comes back under the name asked for, so it can be created there.
  EXPECT_EQ(program_dir::file("NVCONFIG.INI"), dir.path() + "NVCONFIG.INI");
}

TEST(DosPath, DrivesBackslashesAndCase) {
  test::ProgramDir dir;
  dos::resetDrives();
  dos::mapDrive('C', dir.path() + "drive_c");
  ::mkdir((dir.path() + "drive_c").c_str(), 0755);
  ::mkdir((dir.path() + "drive_c/AOL25i").c_str(), 0755);
  dir.write("drive_c/AOL25i/GOTO.INI", "");
  // Existing parts take the spelling found on disk, while a new last part, as in the next line,
  // stays as typed. A path without a drive letter is looked up on C, and a host path is accepted
  // too.
  EXPECT_EQ(dos::toHostPath("C:\\aol25I\\goto.ini"), dir.path() + "drive_c/AOL25i/GOTO.INI");
  EXPECT_EQ(dos::toHostPath("c:\\AOL25i\\neu.ini"), dir.path() + "drive_c/AOL25i/neu.ini");
  EXPECT_EQ(dos::toHostPath("\\AOL25i"), dir.path() + "drive_c/AOL25i");
  EXPECT_EQ(dos::toHostPath(dir.path() + "drive_c/aol25i\\goto.ini"), dir.path() + "drive_c/AOL25i/GOTO.INI");
  EXPECT_EQ(dos::toHostPath("Q:\\X"), std::nullopt);
  dos::resetDrives();
}

// A step up from the root of the drive stays at the root: in C:\AOL25i\..\..\goto.ini the first
// ".." reaches the root and the second does nothing, which leaves goto.ini.
TEST(DosPath, NeverLeavesTheDirectoryOfItsDrive) {
  test::ProgramDir dir;
  dos::resetDrives();
  dos::mapDrive('C', dir.path() + "drive_c");
  ::mkdir((dir.path() + "drive_c").c_str(), 0755);
  ::mkdir((dir.path() + "drive_c/AOL25i").c_str(), 0755);
  // The relative row starts from this directory.
  dos::setCurrentDirectory('C', "\\AOL25i");
  struct Case {
    const char* dosPath;
    const char* underDrive;
  } cases[] = {
      {"C:\\..\\..\\..\\..\\escape\\goto.ini", "escape/goto.ini"},
      {"C:\\AOL25i\\..\\..\\goto.ini", "goto.ini"},
      {"C:/../goto.ini", "goto.ini"},
      {"..\\..\\AOL25i\\.\\goto.ini", "AOL25i/goto.ini"},
      {"C:\\AOL25i\\..\\AOL25i\\goto.ini", "AOL25i/goto.ini"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dos::toHostPath(c.dosPath), dir.path() + "drive_c/" + c.underDrive) << c.dosPath;
  dos::resetDrives();
}

TEST(DosPath, MatchesTheLettersOfTheCodePageWithoutRegardToCase) {
  test::ProgramDir dir;
  dos::resetDrives();
  dos::mapDrive('C', dir.path() + "drive_c");
  ::mkdir((dir.path() + "drive_c").c_str(), 0755);
  // The directories are created with UTF-8 names, while the path under test is passed in code page
  // bytes.
  for (const char* name : {"M\u00fcller", "CAF\u00c9", "\u00c4rger"})
    ::mkdir((dir.path() + "drive_c/" + name).c_str(), 0755);
  struct Case {
    const char* typed;  // as the user types it (UTF-8 here, the program holds the code page)
    const char* found;
  } cases[] = {
      {"C:\\M\u00dcLLER\\goto.ini", "M\u00fcller/goto.ini"},
      {"C:\\caf\u00e9", "CAF\u00c9"},
      {"C:\\\u00e4RGER", "\u00c4rger"},
      {"C:\\MULLER", "MULLER"},  // an umlaut is not its base letter
  };
  for (const auto& c : cases) {
    // MULLER matches none of the directories, so it comes back as typed.
    EXPECT_EQ(dos::toHostPath(ansi::fromUtf8(c.typed)), dir.path() + "drive_c/" + c.found) << c.typed;
  }
  dos::resetDrives();
}

}  // namespace
}  // namespace navilot
