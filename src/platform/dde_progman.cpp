// The Program Manager of the desktop: groups and items become freedesktop menu
// entries (Desktop Entry and Menu specifications).

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ansi.h"
#include "platform/dde.h"
#include "platform/dos.h"
#include "platform/text_file.h"

namespace navilot::dde {
namespace {

constexpr const char* kPrefix = "navilot-";
constexpr const char* kItemIcon = "application-x-executable";
constexpr const char* kGroupIcon = "folder";

std::string xdgDir(const char* var, const char* fallback) {
  if (const char* v = std::getenv(var); v && *v && v[0] == '/') return v;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/" + fallback;
}

bool makeWritableDirs(const std::string& path) {
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
  }
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string applicationsDir(const std::string& data) { return data + "/applications"; }
std::string directoriesDir(const std::string& data) { return data + "/desktop-directories"; }
std::string menusDir(const std::string& config) { return config + "/menus/applications-merged"; }

// A group's file names are the prefix, its id and at most "-NNNNNN.desktop"; the id
// is cut well below the host's 255 bytes, so that any name fits, a temporary name
// beside the file too.
constexpr std::size_t kMaxGroupId = 64;
constexpr std::size_t kCutIdHash = 8;  // hex digits of the whole name's hash after a cut

// FNV-1a: the same on every build, so a second installation finds its group again.
std::uint32_t nameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// An id cut to its length; the hash of the whole name keeps two long names that
// begin alike apart.
std::string cutId(std::string id, std::string_view name) {
  if (id.size() <= kMaxGroupId) return id;
  id.resize(kMaxGroupId - kCutIdHash - 1);
  while (!id.empty() && id.back() == '-') id.pop_back();
  char hash[kCutIdHash + 1];
  std::snprintf(hash, sizeof hash, "%08x", nameHash(name));
  return id + "-" + hash;
}

// A group name as it may stand in a file name: lower-case letters and digits, every
// other run of characters one "-".
std::string groupIdOf(std::string_view name) {
  std::string id;
  for (char ch : name) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x80 && std::isalnum(c)) {
      id += static_cast<char>(std::tolower(c));
    } else if (!id.empty() && id.back() != '-') {
      id += '-';
    }
  }
  while (!id.empty() && id.back() == '-') id.pop_back();
  return id.empty() ? "gruppe" : cutId(std::move(id), name);
}

// Control characters other than the escaped ones may not stand in a desktop entry's
// value, raw or escaped (C0, DEL and the C1 range, which UTF-8 writes as C2 80 to C2 9F).
std::string withoutControls(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      ++i;
      continue;
    }
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) continue;
    out += utf8[i];
  }
  return out;
}

// A string value of a desktop entry.
std::string entryValue(std::string_view value) {
  const std::string utf8 = withoutControls(value);
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    char c = utf8[i];
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case ' ':
        // A leading blank would be taken for the blank after "=".
        out += i == 0 ? "\\s" : " ";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// One argument of an Exec line: quoted, the quoting characters escaped, "%" doubled
// so that no field code is seen. The string escaping of the value comes on top.
std::string execArgument(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    out += c;
    if (c == '%') out += '%';
  }
  return out + "\"";
}

// The Exec line that starts `program` (a host path) with `arguments` (UTF-8). A
// launcher built on GLib looks for the program named by the first word before it reads
// "%%" as "%", and so finds no program whose path holds a "%"; such a path is handed to
// the shell as an argument instead, and the shell, a first word without "%", runs it.
std::string execLine(const std::string& program, const std::vector<std::string>& arguments) {
  std::string exec = execArgument(program);
  if (program.find('%') != std::string::npos) exec = "/bin/sh -c " + execArgument("exec \"$0\" \"$@\"") + " " + exec;
  for (const std::string& a : arguments) exec.append(1, ' ').append(execArgument(a));
  return exec;
}

// Text of an XML element. Control characters other than tab and the line ends have no
// place in XML at all, not even escaped: a group name holding one would make the whole
// menu file unreadable, so they are left out.
std::string xmlText(std::string_view utf8) {
  std::string out;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  try {
    AtomicFileWriter w(path);
    w.write(bytes);
    w.commit();
    return true;
  } catch (const IoError&) {
    return false;
  }
}

std::optional<std::string> readFile(const std::string& path) {
  try {
    return readWholeFile(path);
  } catch (const IoError&) {
    return std::nullopt;
  }
}

// The items of a group on disk, by number.
std::map<int, std::string> itemFiles(const std::string& data, const std::string& groupId) {
  std::map<int, std::string> out;
  const std::string prefix = kPrefix + groupId + "-";
  const std::string suffix = ".desktop";
  DIR* d = ::opendir(applicationsDir(data).c_str());
  if (!d) return out;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) continue;
    std::string number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (number.empty() || number.size() > 6 || !std::all_of(number.begin(), number.end(), ::isdigit)) continue;
    out[std::stoi(number)] = name;
  }
  ::closedir(d);
  return out;
}

bool isRegularFile(const std::string& hostPath) {
  struct stat st {};
  return ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool hasExtension(std::string_view path, std::string_view ext) {
  return path.size() >= ext.size() &&
         ::strncasecmp(path.data() + path.size() - ext.size(), ext.data(), ext.size()) == 0;
}

// The images a menu can show.
constexpr std::string_view kIconExtensions[] = {".SVG", ".PNG", ".XPM"};

bool isImage(std::string_view path) {
  return std::any_of(std::begin(kIconExtensions), std::end(kIconExtensions),
                     [path](std::string_view ext) { return hasExtension(path, ext); });
}

// An item's icon. A program here carries no icon a menu could read, so an icon file
// that is no image stands for the image beside it with its name (NAVILOT.SVG for
// NAVILOT.EXE); without one the item shows the desktop's icon for programs.
std::string iconOf(std::string_view dosIconFile) {
  const std::string file(dosIconFile);
  if (isImage(file)) {
    auto host = dos::hostPathOf(file);
    return host && isRegularFile(*host) ? *host : kItemIcon;
  }
  const std::size_t dot = file.rfind('.'), slash = file.find_last_of("\\/:");
  const std::string base =
      dot != std::string::npos && (slash == std::string::npos || dot > slash) ? file.substr(0, dot) : file;
  for (std::string_view ext : kIconExtensions) {
    auto host = dos::hostPathOf(base + std::string(ext));
    if (host && isRegularFile(*host)) return *host;
  }
  return kItemIcon;
}

}  // namespace

std::optional<ProgramManager> ProgramManager::start() {
  std::string data = xdgDir("XDG_DATA_HOME", ".local/share");
  std::string config = xdgDir("XDG_CONFIG_HOME", ".config");
  if (!makeWritableDirs(applicationsDir(data)) || !makeWritableDirs(directoriesDir(data)) ||
      !makeWritableDirs(menusDir(config))) {
    return std::nullopt;
  }
  return ProgramManager(std::move(data), std::move(config));
}

bool ProgramManager::execute(std::string_view text) {
  auto commands = parseCommands(text);
  if (!commands || commands->empty()) return false;
  for (const Command& c : *commands) {
    if (!run(c)) return false;
  }
  return true;
}

bool ProgramManager::run(const Command& c) {
  auto is = [&c](const char* name) { return ::strcasecmp(c.name.c_str(), name) == 0; };
  if (is("CreateGroup")) return !c.args.empty() && createGroup(c.args[0]);
  if (is("ShowGroup")) return !c.args.empty() && showGroup(c.args[0]);
  if (is("AddItem")) return addItem(c);
  return false;
}

bool ProgramManager::createGroup(const std::string& name) {
  if (name.empty()) return false;
  const std::string id = groupIdOf(name);
  const std::string entry =
      "[Desktop Entry]\nType=Directory\nName=" + entryValue(ansi::toUtf8(name)) + "\nIcon=" + kGroupIcon + "\n";
  if (!writeFile(directoriesDir(data_) + "/" + kPrefix + id + ".directory", entry)) return false;
  groupName_ = name;
  groupId_ = id;
  return writeMenu();
}

bool ProgramManager::showGroup(const std::string& name) {
  const std::string id = groupIdOf(name);
  struct stat st {};
  if (::stat((directoriesDir(data_) + "/" + kPrefix + id + ".directory").c_str(), &st) != 0) return false;
  groupName_ = name;
  groupId_ = id;
  return true;
}

bool ProgramManager::addItem(const Command& c) {
  if (groupId_.empty() || c.args.empty()) return false;
  // The command line is a DOS one: a program path with blanks stands in quotes.
  std::vector<std::string> command = dos::commandLineWords(c.args[0]);
  if (command.empty()) return false;
  auto program = dos::hostPathOf(command[0]);
  if (!program) return false;
  std::vector<std::string> arguments;
  for (std::size_t i = 1; i < command.size(); ++i) arguments.push_back(ansi::toUtf8(command[i]));
  const std::string exec = execLine(*program, arguments);
  std::string title = c.args.size() > 1 ? ansi::toUtf8(c.args[1]) : std::string();
  const std::string icon = iconOf(c.args.size() > 2 && !c.args[2].empty() ? c.args[2] : command[0]);
  if (title.empty()) title = program->substr(program->rfind('/') + 1);
  const std::string entry = "[Desktop Entry]\nType=Application\nName=" + entryValue(title) +
                            "\nExec=" + entryValue(exec) +
                            "\nPath=" + entryValue(program->substr(0, program->rfind('/') + 1)) +
                            "\nIcon=" + entryValue(icon) + "\nTerminal=false\n";
  auto items = itemFiles(data_, groupId_);
  // The same item again (a second installation) takes its old place instead of
  // standing twice in the menu.
  for (const auto& [number, file] : items) {
    if (readFile(applicationsDir(data_) + "/" + file) == entry) return writeMenu();
  }
  const int number = items.empty() ? 1 : items.rbegin()->first + 1;
  const std::string file = kPrefix + groupId_ + "-" + std::to_string(number) + ".desktop";
  return writeFile(applicationsDir(data_) + "/" + file, entry) && writeMenu();
}

bool ProgramManager::writeMenu() const {
  std::string menu =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
      "<Menu>\n"
      "  <Name>Applications</Name>\n"
      "  <Menu>\n"
      "    <Name>" +
      xmlText(ansi::toUtf8(groupName_)) +
      "</Name>\n"
      "    <Directory>" +
      kPrefix + groupId_ +
      ".directory</Directory>\n"
      "    <Include>\n";
  for (const auto& [number, file] : itemFiles(data_, groupId_)) menu += "      <Filename>" + file + "</Filename>\n";
  menu +=
      "    </Include>\n"
      "  </Menu>\n"
      "</Menu>\n";
  return writeFile(menusDir(config_) + "/" + kPrefix + groupId_ + ".menu", menu);
}

}  // namespace navilot::dde
