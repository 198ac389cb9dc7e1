/*
 * Parses execute texts into commands and passes them from a conversation to the Program Manager
 * running in the same process. `Conversation::open` must succeed before `execute` does anything;
 * the text then goes to the recorder, if one is set, and on to the server, which can split it with
 * `parseCommands`. The recorder is shared by all conversations of the process.
 */
#include <cctype>
#include <strings.h>

#include "platform/dde.h"

namespace navilot::dde {
namespace {

std::function<void(const std::string&)>& recorder() {
  static std::function<void(const std::string&)> r;
  return r;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // One malformed command discards those already parsed, so a caller never gets half a text. A
  // text of blanks alone gives an empty list, not a failure.
  std::optional<std::vector<Command>> commands() {
    std::vector<Command> out;
    for (skipBlanks(); pos_ < text_.size(); skipBlanks()) {
      auto c = command();
      if (!c) return std::nullopt;
      out.push_back(std::move(*c));
    }
    return out;
  }

 private:
  std::optional<Command> command() {
    if (!take('[')) return std::nullopt;
    Command c;
    while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])))) c.name += text_[pos_++];
    if (c.name.empty()) return std::nullopt;
    skipBlanks();
    // Without parentheses the command has no arguments, but "()" gives one empty argument, since
    // `argument` runs before the closing parenthesis is looked for.
    if (take('(')) {
      do {
        auto a = argument();
        if (!a) return std::nullopt;
        c.args.push_back(std::move(*a));
      } while (take(','));
      if (!take(')')) return std::nullopt;
    }
    skipBlanks();
    if (!take(']')) return std::nullopt;
    return c;
  }

  std::optional<std::string> argument() {
    skipSpaces();
    std::string a;
    if (take('"')) {
      for (;;) {
        if (pos_ >= text_.size()) return std::nullopt;
        char ch = text_[pos_++];
        if (ch == '"') {
          // A quote followed by another is text, a single one ends the argument: "a""b" is read as
          // a"b, which reverses `quoted`.
          if (!take('"')) break;
        }
        a += ch;
      }
      skipSpaces();
      return a;
    }
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != ')') {
      // These characters need quotes; bare, they would blur where an argument or command ends.
      if (text_[pos_] == '(' || text_[pos_] == '[' || text_[pos_] == ']' || text_[pos_] == '"') return std::nullopt;
      a += text_[pos_++];
    }
    while (!a.empty() && a.back() == ' ') a.pop_back();
    return a;
  }

  bool take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  }
  void skipSpaces() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  // Only a view: the caller's text must outlive the parser. The parsed commands hold their own
  // copies.
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::vector<Command>> parseCommands(std::string_view text) { return Parser(text).commands(); }

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

bool Conversation::open() {
  // The service name is matched without regard to case. A successful open starts a fresh server,
  // so no group is active until a command creates or shows one.
  if (::strcasecmp(service_.c_str(), std::string(kProgramManagerService).c_str()) == 0)
    server_ = ProgramManager::start();
  return server_.has_value();
}

bool Conversation::execute(std::string_view text) {
  if (!server_) return false;
  // Recorded before the server runs it, so a failing text is seen too; a closed conversation
  // records nothing.
  if (recorder()) recorder()(std::string(text));
  return server_->execute(text);
}

void Conversation::close() { server_.reset(); }

void setRecorder(std::function<void(const std::string&)> r) { recorder() = std::move(r); }

}  // namespace navilot::dde
