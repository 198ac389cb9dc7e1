// The Program Manager's command parser takes any text: what it parses comes back the
// same when written again with every argument quoted. Carried out, the commands write
// only the menu files of the navilot groups, each desktop entry one key a line and
// each menu a well-formed XML document.

#include <QXmlStreamReader>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/dde.h"
#include "platform/dos.h"
#include "platform/text_file.h"

using namespace navilot;

namespace {

// Gives the text form that parseCommands must accept again. A command with an empty argument list
// gets no parentheses, so {X, {}} becomes [X] and {X, {a, b}} becomes [X(a,b)] with a and b each
// passed through quoted().
std::string written(const std::vector<dde::Command>& commands) {
  std::string out;
  for (const dde::Command& c : commands) {
    out += "[" + c.name;
    if (!c.args.empty()) {
      out += "(";
      for (std::size_t i = 0; i < c.args.size(); ++i) out += (i ? "," : "") + dde::quoted(c.args[i]);
      out += ")";
    }
    out += "]\r\n";
  }
  return out;
}

// The sizes are compared first, so that the index into `a` is valid in `b` too.
bool sameCommands(const std::vector<dde::Command>& a, const std::vector<dde::Command>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].args != b[i].args) return false;
  }
  return true;
}

// Runs its setup once per process and must be called before a conversation opens, so that the
// environment and drive C already point into the scratch directory. The path ends in a slash, so
// callers append names directly.
const std::string& root() {
  static const std::string r = [] {
    const std::string dir = fuzz::scratchDir();
    ::setenv("XDG_DATA_HOME", (dir + "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir + "config").c_str(), 1);
    ::mkdir((dir + "c").c_str(), 0755);
    ::mkdir((dir + "c/NAVLOT10").c_str(), 0755);
    dos::mapDrive('C', dir + "c");
    return dir;
  }();
  return r;
}

// A directory that is missing or empty passes, as namesIn() then gives no names.
void checkFiles(const std::string& dir, const std::string& suffix, bool xml) {
  for (const std::string& name : fuzz::namesIn(dir)) {
    fuzz::require(name.starts_with("navilot-") && name.ends_with(suffix));
    const std::string text = fuzz::readFile(dir + "/" + name);
    if (xml) {
      QXmlStreamReader reader(QByteArray::fromStdString(text));
      while (!reader.atEnd()) reader.readNext();
      // atEnd() also turns true at a parse error, so the loop ends on malformed text and only
      // hasError() tells the two apart.
      fuzz::require(!reader.hasError());
    } else {
      std::size_t start = 0;
      while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // The last line needs its LF too; an empty file never gets here.
        fuzz::require(end != std::string::npos);
        const std::string_view line(text.data() + start, end - start);
        // A line break let through from an argument would leave a line with no '=' and fail here,
        // as would an empty line.
        fuzz::require(line.starts_with("[Desktop Entry]") || line.find('=') != std::string_view::npos);
        start = end + 1;
      }
    }
    // Each input must start without the files of the one before, or a failure could not be
    // reproduced from its input alone.
    std::filesystem::remove(dir + "/" + name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string& dir = root();
  if (auto commands = dde::parseCommands(text)) {
    auto again = dde::parseCommands(written(*commands));
    // The parsed commands are compared, not the texts, since the input may be spaced or quoted
    // differently from what written() gives.
    fuzz::require(again && sameCommands(*commands, *again));
  }
  dde::Conversation conversation(dde::kProgramManagerService);
  fuzz::require(conversation.open());
  (void)conversation.execute(text);
  conversation.close();
  // root() makes only "c", so opening and executing must have made "config" and "data", even for
  // text that does not parse.
  fuzz::require(fuzz::namesIn(dir) == (std::vector<std::string>{"c", "config", "data"}));
  fuzz::require(fuzz::namesIn(dir + "data") == (std::vector<std::string>{"applications", "desktop-directories"}));
  checkFiles(dir + "data/applications", ".desktop", false);
  checkFiles(dir + "data/desktop-directories", ".directory", false);
  checkFiles(dir + "config/menus/applications-merged", ".menu", true);
  fuzz::require(fuzz::namesIn(dir + "c") == std::vector<std::string>{"NAVLOT10"});
  return 0;
}
