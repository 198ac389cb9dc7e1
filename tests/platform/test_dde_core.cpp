/*
 * Checks the command text for the Program Manager service and the files it turns into: a group
 * becomes a .directory and a .menu file, an item a .desktop file. The first test only parses and
 * quotes text. The others share a fixture that points the XDG folders and drive C: into a
 * temporary folder, and send commands through an opened Conversation. AddItem goes to the group
 * that CreateGroup or ShowGroup made active, so the order of commands matters. The results are
 * read back from the disk, as plain text or by the rules of desktop entries.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdlib>
#include <optional>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ansi.h"
#include "platform/dde.h"
#include "platform/dos.h"
#include "platform/text_file.h"
#include "support/desktop_entry.h"
#include "support/scoped_env.h"

namespace navilot::dde {
namespace {

using test::unescapedString;

TEST(DdeParse, QuotedArgumentsAreText) {
  // Inside quotes, brackets, commas and line ends are plain text, and a doubled quote stands for
  // one. Blanks around a bare argument are dropped. A comma before the closing bracket gives one
  // more, empty argument, and a command without round brackets has none. Empty text is a valid
  // list of no commands.
  struct Case {
    const char* text;
    std::vector<Command> expected;
  } cases[] = {
      {"[CreateGroup(\"Navilot\")]\r\n", {{"CreateGroup", {"Navilot"}}}},
      {"[ShowGroup(\"Navilot\",1)]\r\n", {{"ShowGroup", {"Navilot", "1"}}}},
      {"[AddItem(\"C:\\N\\NAVILOT.EXE\",\"Navilot\",\"C:\\N\\NAVILOT.EXE\",0,)]\r\n",
       {{"AddItem", {"C:\\N\\NAVILOT.EXE", "Navilot", "C:\\N\\NAVILOT.EXE", "0", ""}}}},
      {"[CreateGroup(\"A,B)]\r\n[AddItem(x)]\")]", {{"CreateGroup", {"A,B)]\r\n[AddItem(x)]"}}}},
      {"[CreateGroup(\"Say \"\"Hi\"\"\")]", {{"CreateGroup", {"Say \"Hi\""}}}},
      {" [ShowGroup( Spiele , 1 )] [ExitProgman]", {{"ShowGroup", {"Spiele", "1"}}, {"ExitProgman", {}}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    auto got = parseCommands(c.text);
    ASSERT_TRUE(got) << c.text;
    ASSERT_EQ(got->size(), c.expected.size()) << c.text;
    for (std::size_t i = 0; i < got->size(); ++i) {
      EXPECT_EQ((*got)[i].name, c.expected[i].name) << c.text;
      EXPECT_EQ((*got)[i].args, c.expected[i].args) << c.text;
    }
  }
  // One fault refuses the whole text: the last of these holds a complete command before the stray
  // x and still gives nothing.
  for (const char* bad : {"[CreateGroup(A,B)", "[CreateGroup(\"A)]", "CreateGroup(A)", "[(A)]", "[CreateGroup(A(B))]",
                          "[CreateGroup(A)]x"}) {
    EXPECT_FALSE(parseCommands(bad)) << bad;
  }
  EXPECT_EQ(dde::quoted("Say \"Hi\""), "\"Say \"\"Hi\"\"\"");
  // quoted() and the parser undo each other: a quote, brackets and a comma come back as one
  // argument.
  EXPECT_EQ(parseCommands("[X(" + dde::quoted("a\"),(b") + ")]")->front().args, std::vector<std::string>{"a\"),(b"});
}

// Gives a test its own data and config folders and an empty drive C:, and keeps the texts that
// were sent.
class ProgMan : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString();
    data_ = root_ + "/data";
    config_ = root_ + "/config";
    // Both variables have to be set before a test opens a Conversation, because open() makes the
    // menu directories below them.
    dataHome_.emplace("XDG_DATA_HOME", data_);
    configHome_.emplace("XDG_CONFIG_HOME", config_);
    dos::resetDrives();
    // The blank in the folder's name means that a program path on C: has to be quoted in Exec.
    drive_ = root_ + "/drive c";
    ::mkdir(drive_.c_str(), 0755);
    dos::mapDrive('C', drive_);
    setRecorder([this](const std::string& t) { sent_.push_back(t); });
  }
  void TearDown() override {
    // The recorder holds a pointer to this fixture, so it must be gone before sent_ is.
    setRecorder(nullptr);
    dos::resetDrives();
    configHome_.reset();
    dataHome_.reset();
  }
  std::string read(const std::string& path) const { return readWholeFile(path); }
  // Gives bare file names in order of name. A folder that does not exist gives an empty list, so
  // an empty result does not prove that the folder was made.
  std::vector<std::string> entries(const std::string& dir) const {
    std::vector<std::string> out;
    for (const QString& f : QDir(QString::fromStdString(dir)).entryList(QDir::Files, QDir::Name))
      out.push_back(f.toStdString());
    return out;
  }

  QTemporaryDir dir_;
  std::string root_, data_, config_, drive_;
  std::vector<std::string> sent_;
  // Optional, so that they can begin in SetUp(), once the paths are known, and end in TearDown().
  std::optional<test::ScopedEnv> dataHome_, configHome_;
};

TEST_F(ProgMan, GroupAndItemBecomeMenuEntries) {
  Conversation progman(kProgramManagerService);
  ASSERT_TRUE(progman.open());
  EXPECT_TRUE(progman.execute("[CreateGroup(\"Navilot\")]\r\n"));
  EXPECT_TRUE(progman.execute("[ShowGroup(\"Navilot\",1)]\r\n"));
  EXPECT_TRUE(
      progman.execute("[AddItem(\"C:\\NAVLOT10\\NAVILOT.EXE\",\"Navilot\",\"C:\\NAVLOT10\\NAVILOT.EXE\",0,)]\r\n"));
  progman.close();
  EXPECT_FALSE(progman.execute("[ShowGroup(\"Navilot\",1)]\r\n")) << "closed";
  // Three commands went out before close(); the refused fourth is not recorded.
  EXPECT_EQ(sent_.size(), 3u);

  EXPECT_EQ(read(data_ + "/desktop-directories/navilot-navilot.directory"),
            "[Desktop Entry]\nType=Directory\nName=Navilot\nIcon=folder\n");
  // Nothing was put below NAVLOT10, so this also shows that the program need not exist: the entry
  // still gets its host path, and the general icon.
  EXPECT_EQ(read(data_ + "/applications/navilot-navilot-1.desktop"),
            "[Desktop Entry]\nType=Application\nName=Navilot\nExec=\"" + drive_ + "/NAVLOT10/NAVILOT.EXE\"\nPath=" +
                drive_ + "/NAVLOT10/\nIcon=application-x-executable\nTerminal=false\n");
  const std::string menu = read(config_ + "/menus/applications-merged/navilot-navilot.menu");
  EXPECT_NE(menu.find("<Name>Applications</Name>"), std::string::npos);
  EXPECT_NE(menu.find("<Name>Navilot</Name>"), std::string::npos);
  EXPECT_NE(menu.find("<Directory>navilot-navilot.directory</Directory>"), std::string::npos);
  EXPECT_NE(menu.find("<Filename>navilot-navilot-1.desktop</Filename>"), std::string::npos);
}

TEST_F(ProgMan, NamesAreEscapedAndFileNamesReduced) {
  // Holds the characters with a meaning of their own in Exec: backslash, percent, dollar, backtick
  // and quote.
  const std::string odd = root_ + "/a\\b 100% $x `y` \"q\"";
  ::mkdir(odd.c_str(), 0755);
  dos::mapDrive('D', odd);
  Conversation progman(kProgramManagerService);
  ASSERT_TRUE(progman.open());
  const std::string group = ansi::fromUtf8("Spiele & <Spaß>, (alt) [1]");
  EXPECT_TRUE(progman.execute("[CreateGroup(" + dde::quoted(group) + ")]\r\n"));
  EXPECT_TRUE(progman.execute("[AddItem(" + dde::quoted("D:\\P.EXE") + "," + dde::quoted(ansi::fromUtf8(" Größe\t")) +
                              ",,0,)]"));
  // Runs of characters other than ASCII letters and digits become one hyphen, and capitals become
  // small. From "Spiele & <Spaß>, (alt) [1]" the ß goes with the signs after it, and the last
  // bracket leaves no hyphen: spiele-spa-alt-1. The item below adds its own number, hence -1-1.
  EXPECT_EQ(entries(data_ + "/desktop-directories"), std::vector<std::string>{"navilot-spiele-spa-alt-1.directory"});
  EXPECT_EQ(entries(data_ + "/applications"), std::vector<std::string>{"navilot-spiele-spa-alt-1-1.desktop"});
  const std::string entry = read(data_ + "/applications/navilot-spiele-spa-alt-1-1.desktop");
  // The quoted name keeps its outer blanks: the leading one is written as \s and the tab as \t. It
  // was sent in the code page and stands in the file as UTF-8.
  EXPECT_NE(entry.find("\nName=\\sGröße\\t\n"), std::string::npos) << entry;
  // Quoting escapes \ " $ ` and doubles %; the string escaping then doubles every \.
  // A path with "%" is handed to the shell.
  EXPECT_NE(entry.find("\nExec=/bin/sh -c \"exec \\\\\"\\\\$0\\\\\" \\\\\"\\\\$@\\\\\"\" \"" + root_ +
                       "/a\\\\\\\\b 100%% \\\\$x \\\\`y\\\\` \\\\\"q\\\\\"/P.EXE\"\n"),
            std::string::npos)
      << entry;
  const std::string menu = read(config_ + "/menus/applications-merged/navilot-spiele-spa-alt-1.menu");
  EXPECT_NE(menu.find("<Name>Spiele &amp; &lt;Spaß&gt;, (alt) [1]</Name>"), std::string::npos) << menu;
  // The same name as in the menu file, but & and < have no meaning in a desktop entry and stay as
  // they are.
  EXPECT_EQ(read(data_ + "/desktop-directories/navilot-spiele-spa-alt-1.directory"),
            "[Desktop Entry]\nType=Directory\nName=Spiele & <Spaß>, (alt) [1]\nIcon=folder\n");
}

// A launcher reading the entry back by the desktop entry standard starts the program
// the item names, from its own directory, whatever its path holds.
TEST_F(ProgMan, TheItemStartsItsProgramWhateverItsPathHolds) {
  const std::string root = root_ + "/drive\\ d";
  ::mkdir(root.c_str(), 0755);
  dos::mapDrive('D', root);
  // Among these are names that look like parts of the Exec syntax: "%D" is a field code there, and
  // "a%%b" would shrink to "a%b" if its signs were not doubled.
  for (const char* dir : {"MEINE PROGRAMME", "navi ärger", "Say \"Hi\" now", "100% $HOME `x`",
                          "a;b&c|d*e?f#g(h)'i'<j>~k", "quote\"only", "100%", "a%%b", "%D", "%"}) {
    const std::string hostDir = root + "/" + dir;
    ::mkdir(hostDir.c_str(), 0755);
    // The command text is in the code page, while hostDir keeps the UTF-8 bytes the file system
    // has.
    const std::string program = "D:\\" + ansi::fromUtf8(dir) + "\\NAVILOT.EXE";
    Conversation progman(kProgramManagerService);
    ASSERT_TRUE(progman.open());
    // Two layers of quoting: commandLineOf() makes the path a command line, and quoted() makes
    // that one argument of the command.
    ASSERT_TRUE(progman.execute("[CreateGroup(\"G\")][AddItem(" + dde::quoted(dos::commandLineOf(program)) + ",\"N\"," +
                                dde::quoted(program) + ",0,)]"))
        << dir;
    // The number stays 1 in all passes because the entry is deleted at the end of each.
    const std::string file = data_ + "/applications/navilot-g-1.desktop";
    // Undone in the order a launcher reads: first the string escapes of the file, then, in
    // execArguments(), the quoting of Exec.
    auto exec = unescapedString(test::desktopEntryValue(file, "Exec").value_or(""));
    ASSERT_TRUE(exec) << dir;
    const auto words = test::execArguments(*exec);
    ASSERT_TRUE(words && !words->empty()) << *exec;
    // The program named first is looked for before "%%" is read as "%".
    EXPECT_EQ(words->front().find('%'), std::string::npos) << *exec;
    EXPECT_EQ(test::launchedProgram(*words), hostDir + "/NAVILOT.EXE") << *exec;
    // Started directly, the program is the only word. Through the shell there are four: /bin/sh,
    // -c, the script, and the program's path, which the script sees as $0.
    EXPECT_EQ(words->size(), test::launchedProgram(*words) == words->front() ? 1u : 4u) << *exec;
    // Path has only the string escapes; the quoting and the doubled % belong to Exec alone.
    EXPECT_EQ(unescapedString(test::desktopEntryValue(file, "Path").value_or("")), hostDir + "/") << dir;
    EXPECT_EQ(test::desktopFileComplaints(file), "") << dir;
    ::unlink(file.c_str());
  }
}

// A menu built on GLib starts the item, a "%" in its path too.
TEST_F(ProgMan, GioStartsTheItemWhateverItsPathHolds) {
  for (const char* dir : {"MEINE PROGRAMME", "100% a%%b %D $x `y`"}) {
    const std::string hostDir = drive_ + "/" + dir;
    ::mkdir(hostDir.c_str(), 0755);
    const std::string marker = root_ + "/started";
    {
      std::ofstream program(hostDir + "/NAVILOT.EXE");
      // Written under another name and then moved, so the marker is complete as soon as it exists,
      // which is what the wait below looks for. The path is an argument of printf and not its
      // format, as it may hold a %.
      program << "#!/bin/sh\nprintf '%s' \"$0\" > '" << marker << ".new' && mv '" << marker << ".new' '" << marker
              << "'\n";
    }
    ::chmod((hostDir + "/NAVILOT.EXE").c_str(), 0755);
    Conversation progman(kProgramManagerService);
    ASSERT_TRUE(progman.open());
    ASSERT_TRUE(progman.execute("[CreateGroup(\"G\")][AddItem(" +
                                dde::quoted(dos::commandLineOf("C:\\" + std::string(dir) + "\\NAVILOT.EXE")) +
                                ",\"N\",,0,)]"));
    const std::string file = data_ + "/applications/navilot-g-1.desktop";
    ASSERT_TRUE(test::gioLaunch(file)) << read(file);
    // gio hands the program over and returns; the program writes its own path.
    for (int i = 0; i < 1000 && ::access(marker.c_str(), F_OK) != 0; ++i) ::usleep(10000);
    // The wait above gives up after 1000 turns of 10 ms, ten seconds. The path recorded is the $0
    // of the program, so this also covers the detour over the shell for a path with %.
    EXPECT_EQ(read(marker), hostDir + "/NAVILOT.EXE") << read(file);
    ::unlink(marker.c_str());
    ::unlink(file.c_str());
  }
}

// A program here carries no icon a menu could read: the item shows the image named as
// its icon file, or the one beside the program that bears the program's name.
TEST_F(ProgMan, TheItemShowsTheIconBesideItsProgram) {
  // Spelt "MEIN NAVI" in the commands below: names on a drive are found without regard to case, as
  // navilot.svg is for NAVILOT.EXE.
  const std::string dir = drive_ + "/Mein Navi";
  ::mkdir(dir.c_str(), 0755);
  std::ofstream(dir + "/navilot.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
  // Not a real image: the entry only names the file, and its content does not matter.
  std::ofstream(dir + "/LOGO.PNG") << "png";
  // The image beside the program is taken when the icon file is empty or is the program itself. A
  // named image that does not exist gives the general icon instead, although navilot.svg is there.
  struct Case {
    const char* program;
    const char* iconFile;
    std::string icon;
  } cases[] = {
      {"C:\\MEIN NAVI\\NAVILOT.EXE", "C:\\MEIN NAVI\\NAVILOT.EXE", dir + "/navilot.svg"},
      {"C:\\MEIN NAVI\\NAVILOT.EXE", "", dir + "/navilot.svg"},
      {"C:\\MEIN NAVI\\NAVILOT.EXE", "C:\\MEIN NAVI\\LOGO.PNG", dir + "/LOGO.PNG"},
      {"C:\\MEIN NAVI\\OTHER.EXE", "C:\\MEIN NAVI\\OTHER.EXE", "application-x-executable"},
      {"C:\\MEIN NAVI\\NAVILOT.EXE", "C:\\MEIN NAVI\\MISSING.SVG", "application-x-executable"},
  };
  for (const auto& c : cases) {
    Conversation progman(kProgramManagerService);
    ASSERT_TRUE(progman.open());
    ASSERT_TRUE(progman.execute("[CreateGroup(\"G\")][AddItem(" + dde::quoted(dos::commandLineOf(c.program)) +
                                ",\"N\"," + dde::quoted(c.iconFile) + ",0,)]"));
    const std::string file = data_ + "/applications/navilot-g-1.desktop";
    EXPECT_EQ(unescapedString(test::desktopEntryValue(file, "Icon").value_or("")), c.icon) << c.iconFile;
    EXPECT_EQ(test::desktopFileComplaints(file), "") << c.iconFile;
    ::unlink(file.c_str());
  }
  EXPECT_EQ(test::desktopEntryValue(data_ + "/desktop-directories/navilot-g.directory", "Icon"), "folder");
}

TEST_F(ProgMan, ControlCharactersStayOutOfTheMenuFile) {
  Conversation progman(kProgramManagerService);
  ASSERT_TRUE(progman.open());
  // The length is given because the text holds a zero byte; without it the string would end there
  // and lose the "!".
  EXPECT_TRUE(progman.execute("[CreateGroup(" + dde::quoted(std::string("Sp\x01iele\x1b\t\0!", 11)) + ")]"));
  // In the file name the byte 01 parts "Sp" from "iele" with a hyphen, while in the shown name it
  // just drops out.
  const std::string menu = read(config_ + "/menus/applications-merged/navilot-sp-iele.menu");
  // The tab stays, as XML 1.0 allows it; the bytes 01, 1B and 00 may not appear there even as
  // references.
  EXPECT_NE(menu.find("<Name>Spiele\t!</Name>"), std::string::npos) << menu;
  QXmlStreamReader xml(QByteArray::fromStdString(menu));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST_F(ProgMan, ControlCharactersStayOutOfTheEntries) {
  Conversation progman(kProgramManagerService);
  ASSERT_TRUE(progman.open());
  // The literal is cut into pieces because a hex escape takes all hex digits that follow: "\x01B"
  // would be one character. The 13 bytes are seven letters and six controls.
  const std::string controls(
      "A\x01"
      "B\x1b"
      "C\x7f"
      "D\x81"
      "E\0F\tG",
      13);
  ASSERT_TRUE(progman.execute("[CreateGroup(" + dde::quoted(controls) + ")][AddItem(\"C:\\A.EXE\"," +
                              dde::quoted(controls) + ",,0,)]"));
  const std::string directory = data_ + "/desktop-directories/navilot-a-b-c-d-e-f-g.directory";
  const std::string item = data_ + "/applications/navilot-a-b-c-d-e-f-g-1.desktop";
  for (const std::string& file : {directory, item}) {
    // Of the six controls only the tab remains, written as \t.
    EXPECT_EQ(test::desktopEntryValue(file, "Name"), "ABCDEF\\tG") << file;
    EXPECT_EQ(test::desktopFileComplaints(file), "") << file;
  }
}

// File names stay short whatever the group's name; two long names stay two groups.
TEST_F(ProgMan, LongGroupNamesGiveShortFileNames) {
  // Uncut, the name would break the usual limit of 255 bytes for a file name: 8 for "navilot-",
  // 241 for the group and 10 for ".directory" make 259. The two groups differ in the last letter
  // alone, so cutting the name short would make them one.
  const std::string common(240, 'N');
  for (const std::string& group : {common + "A", common + "B"}) {
    Conversation progman(kProgramManagerService);
    ASSERT_TRUE(progman.open());
    EXPECT_TRUE(progman.execute("[CreateGroup(" + dde::quoted(group) + ")][ShowGroup(" + dde::quoted(group) +
                                ",1)][AddItem(\"C:\\A.EXE\",\"A\",,0,)]"));
  }
  for (const std::string& dir :
       {data_ + "/applications", data_ + "/desktop-directories", config_ + "/menus/applications-merged"}) {
    auto files = entries(dir);
    EXPECT_EQ(files.size(), 2u) << dir;
    for (const std::string& f : files) {
      EXPECT_LE(f.size(), 100u) << f;
      EXPECT_TRUE(f.starts_with("navilot-nnnnnnnn")) << f;
    }
  }
  for (const std::string& menu : entries(config_ + "/menus/applications-merged")) {
    const std::string text = read(config_ + "/menus/applications-merged/" + menu);
    // The three files of a group have to agree on the shortened name, since the menu finds the
    // other two by it.
    const std::string id = menu.substr(0, menu.size() - std::string(".menu").size());
    EXPECT_NE(text.find("<Directory>" + id + ".directory</Directory>"), std::string::npos) << text;
    EXPECT_NE(text.find("<Filename>" + id + "-1.desktop</Filename>"), std::string::npos) << text;
  }
}

TEST_F(ProgMan, TheSameItemAgainTakesItsPlaceAnotherComesNext) {
  const std::string add = "[AddItem(\"C:\\A.EXE\",\"A\",\"C:\\A.EXE\",0,)]";
  // A new Conversation for each pass, as when the installer is run twice.
  for (int pass = 0; pass < 2; ++pass) {
    Conversation progman(kProgramManagerService);
    ASSERT_TRUE(progman.open());
    EXPECT_TRUE(progman.execute("[CreateGroup(\"G\")]" + add));
  }
  Conversation progman(kProgramManagerService);
  ASSERT_TRUE(progman.open());
  // ShowGroup is enough to make a group active that an earlier Conversation made. Item B gets
  // number 2, since A holds 1.
  EXPECT_TRUE(progman.execute("[ShowGroup(\"G\",1)][AddItem(\"C:\\B.EXE\",\"B\",\"C:\\B.EXE\",0,)]"));
  EXPECT_EQ(entries(data_ + "/applications"), (std::vector<std::string>{"navilot-g-1.desktop", "navilot-g-2.desktop"}));
  const std::string menu = read(config_ + "/menus/applications-merged/navilot-g.menu");
  // Both items stand in the menu, A once and before B.
  EXPECT_NE(menu.find("<Filename>navilot-g-1.desktop</Filename>\n      <Filename>navilot-g-2.desktop</Filename>"),
            std::string::npos);
}

TEST_F(ProgMan, RefusesWhatItCannotDo) {
  Conversation progman(kProgramManagerService);
  ASSERT_TRUE(progman.open());
  // Neither CreateGroup nor ShowGroup has come yet, so the item has nowhere to go.
  EXPECT_FALSE(progman.execute("[AddItem(\"C:\\A.EXE\",\"A\")]")) << "no active group";
  // ShowGroup does not make a group that is missing.
  EXPECT_FALSE(progman.execute("[ShowGroup(\"Missing\",1)]"));
  EXPECT_FALSE(progman.execute("[DeleteGroup(\"G\")]"));
  EXPECT_FALSE(progman.execute("[CreateGroup(\"G\""));
  EXPECT_FALSE(progman.execute("[CreateGroup(\"\")]"));
  // None of the refused commands left an entry behind.
  EXPECT_TRUE(entries(data_ + "/applications").empty());

  Conversation other("Shell");
  EXPECT_FALSE(other.open());
  // Without a successful open(), a command is refused even if it is well formed.
  EXPECT_FALSE(other.execute("[CreateGroup(\"G\")]"));

  // A plain file in place of the data folder stops directories from being made below it even for
  // root, whom missing write permission would not stop.
  std::ofstream(root_ + "/file") << "x";
  ::setenv("XDG_DATA_HOME", (root_ + "/file").c_str(), 1);
  Conversation blocked(kProgramManagerService);
  EXPECT_FALSE(blocked.open()) << "the menu directories cannot be made";
  EXPECT_FALSE(blocked.execute("[CreateGroup(\"G\")]"));
}

}  // namespace
}  // namespace navilot::dde
