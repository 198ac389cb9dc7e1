// The layers' direction, checked on every include of src/: the libraries each
// subsystem links, as the navilot_subsystem table of CMakeLists.txt names them, decide
// which headers a file may include. A core file reaches the core headers of its own
// folder and of the cores its core links; a window file also reaches the window headers
// of its own folder and of the window libraries its windows link. Which library a file
// belongs to follows from its name, as in the build.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace navilot {
namespace {

namespace fs = std::filesystem;

// One library of the table: a subsystem's core or its windows.
struct Library {
  std::string sub;
  bool windows = false;
  bool operator<(const Library& o) const { return std::tie(sub, windows) < std::tie(o.sub, o.windows); }
};

// What each library links directly, read from the navilot_subsystem calls.
using LinkTable = std::map<Library, std::vector<Library>>;

// A source file of src/, named by its path below src/ ("database/keywords.cpp").
struct SourceFile {
  std::string path;
  std::string text;
};

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Reads the navilot_<sub> and navilot_<sub>_core names in one argument list.
std::vector<Library> librariesIn(const std::string& words) {
  static const std::regex name(R"(\bnavilot_([a-z]+?)(_core)?\b)");
  std::vector<Library> out;
  for (std::sregex_iterator it(words.begin(), words.end(), name), end; it != end; ++it)
    out.push_back({(*it)[1].str(), !(*it)[2].matched});
  return out;
}

LinkTable linkTableOf(const std::string& cmake) {
  static const std::regex call(R"(\nnavilot_subsystem\(([a-z]+)\s+CORE([^)]*?)\s+WINDOWS([^)]*)\))");
  LinkTable table;
  for (std::sregex_iterator it(cmake.begin(), cmake.end(), call), end; it != end; ++it) {
    const std::string sub = (*it)[1].str();
    table[{sub, false}] = librariesIn((*it)[2].str());
    std::vector<Library> windows = librariesIn((*it)[3].str());
    windows.push_back({sub, false});  // the windows link their own core
    table[{sub, true}] = windows;
  }
  return table;
}

// The libraries `from` reaches: itself and everything it links, directly or not.
std::set<Library> reach(const LinkTable& table, const Library& from) {
  std::set<Library> seen{from};
  std::vector<Library> todo{from};
  while (!todo.empty()) {
    const Library next = todo.back();
    todo.pop_back();
    const auto links = table.find(next);
    if (links == table.end()) continue;
    for (const Library& l : links->second)
      if (seen.insert(l).second) todo.push_back(l);
  }
  return seen;
}

// The library of a file by its path below src/, as the build sorts it; main.cpp links
// its subsystem's windows.
Library libraryOf(const std::string& path) {
  const fs::path p(path);
  const std::string stem = p.stem().string();
  const bool windows = stem.starts_with("t_") || stem.ends_with("_ui") || stem == "main";
  return {p.begin()->string(), windows};
}

std::string nameOf(const Library& l) { return "navilot_" + l.sub + (l.windows ? "" : "_core"); }

// Every include of `files` that its file's library does not reach, one line each.
std::vector<std::string> layerViolations(const LinkTable& table, const std::vector<SourceFile>& files) {
  static const std::regex include(R"re(^[ \t]*#[ \t]*include[ \t]*"([^"]+)")re");
  std::vector<std::string> out;
  for (const SourceFile& file : files) {
    const Library own = libraryOf(file.path);
    const std::set<Library> reached = reach(table, own);
    std::istringstream lines(file.text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string header = m[1].str();
      const Library target = libraryOf(header);
      if (header.find('/') == std::string::npos || !table.contains(target)) {
        out.push_back(file.path + ":" + std::to_string(number) + " includes \"" + header +
                      "\", which names no subsystem folder");
      } else if (!reached.contains(target)) {
        out.push_back(file.path + ":" + std::to_string(number) + " includes \"" + header + "\" of " + nameOf(target) +
                      ", which " + nameOf(own) + " does not link");
      }
    }
  }
  return out;
}

std::vector<SourceFile> sourcesUnder(const fs::path& src) {
  std::vector<SourceFile> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    out.push_back({fs::relative(entry.path(), src).generic_string(), readText(entry.path())});
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

const fs::path kSourceDir(NAVILOT_SOURCE_DIR);

LinkTable projectTable() { return linkTableOf(readText(kSourceDir / "CMakeLists.txt")); }

TEST(IncludeLayers, TheTableNamesEverySubsystemFolder) {
  const LinkTable table = projectTable();
  for (const auto& entry : fs::directory_iterator(kSourceDir / "src")) {
    if (!entry.is_directory()) continue;
    const std::string sub = entry.path().filename().string();
    EXPECT_TRUE(table.contains({sub, false}) && table.contains({sub, true})) << sub;
  }
}

TEST(IncludeLayers, EveryIncludeOfTheSourcesFollowsTheLayers) {
  const std::vector<std::string> violations = layerViolations(projectTable(), sourcesUnder(kSourceDir / "src"));
  EXPECT_TRUE(violations.empty()) << "includes against the layers of CMakeLists.txt's navilot_subsystem table:\n"
                                  << joined(violations);
}

// A small tree of two subsystems with the shape of the real table: low below high, and
// high's windows linking low's windows.
TEST(IncludeLayers, AnIncludeAgainstTheLayersIsNamedWithItsLine) {
  const LinkTable table = linkTableOf(
      "\nnavilot_subsystem(low CORE Qt6::Core WINDOWS Qt6::Widgets)"
      "\nnavilot_subsystem(high CORE navilot_low_core WINDOWS navilot_low)\n");
  struct Case {
    const char* name;
    SourceFile file;
    std::vector<std::string> violations;
  };
  const std::vector<Case> cases = {
      {"CoreIncludesItsOwnCore", {"low/a.cpp", "#include \"low/b.h\"\n#include <vector>\n"}, {}},
      {"CoreIncludesTheCoreBelow", {"high/a.cpp", "#include \"low/a.h\"\n"}, {}},
      {"WindowIncludesTheWindowsBelow", {"high/t_form.cpp", "#include \"low/kit_ui.h\"\n#include \"high/a.h\"\n"}, {}},
      {"MainIsAWindowFile", {"high/main.cpp", "#include \"high/t_form.h\"\n"}, {}},
      {"CoreIncludesTheCoreAbove",
       {"low/a.cpp", "// the search\n  #  include \"high/a.h\"  // no\n"},
       {"low/a.cpp:2 includes \"high/a.h\" of navilot_high_core, which navilot_low_core does not link"}},
      {"CoreIncludesAWindowOfItsOwnFolder",
       {"low/a.cpp", "#include \"low/t_form.h\"\n"},
       {"low/a.cpp:1 includes \"low/t_form.h\" of navilot_low, which navilot_low_core does not link"}},
      {"CoreIncludesAWindowLayerBelow",
       {"high/a.h", "#include \"low/kit_ui.h\"\n"},
       {"high/a.h:1 includes \"low/kit_ui.h\" of navilot_low, which navilot_high_core does not link"}},
      {"WindowIncludesAWindowAbove",
       {"low/t_form.cpp", "#include \"high/t_form.h\"\n"},
       {"low/t_form.cpp:1 includes \"high/t_form.h\" of navilot_high, which navilot_low does not link"}},
      {"IncludeOfNoSubsystem",
       {"low/a.cpp", "#include \"a.h\"\n#include \"other/b.h\"\n"},
       {"low/a.cpp:1 includes \"a.h\", which names no subsystem folder",
        "low/a.cpp:2 includes \"other/b.h\", which names no subsystem folder"}},
  };
  for (const Case& c : cases) EXPECT_EQ(layerViolations(table, {c.file}), c.violations) << c.name;
}

// The real tree with one file more: a database file that includes the search's core.
TEST(IncludeLayers, ADatabaseFileThatIncludesTheSearchFailsTheCheck) {
  std::vector<SourceFile> files = sourcesUnder(kSourceDir / "src");
  files.push_back(
      {"database/stray.cpp", "#include \"database/provider_table.h\"\n#include \"search/search_core.h\"\n"});
  EXPECT_EQ(layerViolations(projectTable(), files),
            std::vector<std::string>{"database/stray.cpp:2 includes \"search/search_core.h\" of navilot_search_core, "
                                     "which navilot_database_core does not link"});
}

}  // namespace
}  // namespace navilot
