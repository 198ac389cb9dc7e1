#pragma once

// A DDE client conversation as the installer uses it, and the Program Manager that
// answers it on a modern desktop. The Program Manager runs in the process: CreateGroup,
// ShowGroup and AddItem become freedesktop menu entries under the user's XDG
// directories:
//   $XDG_DATA_HOME/desktop-directories/navilot-GROUP.directory   the group's name
//   $XDG_CONFIG_HOME/menus/applications-merged/navilot-GROUP.menu  the group's menu
//   $XDG_DATA_HOME/applications/navilot-GROUP-N.desktop           one per item
// where GROUP is the group name reduced to lower-case letters, digits and "-".
// Command texts are Windows-1252 bytes; the files are UTF-8.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace navilot::dde {

inline constexpr std::string_view kProgramManagerService = "ProgMan";

// One command of an execute text, "[Name(arg,arg,...)]".
struct Command {
  std::string name;
  std::vector<std::string> args;
};
// Splits an execute text into its commands. An argument is either bare (blanks around
// it dropped) or in double quotes, with a doubled quote standing for one; a quoted
// argument is carried as text whatever it holds. Nothing for a text that is not a
// series of commands.
std::optional<std::vector<Command>> parseCommands(std::string_view text);

// `text` in double quotes, every double quote in it doubled.
std::string quoted(std::string_view text);

// The Program Manager of the desktop.
class ProgramManager {
 public:
  // Nothing when the menu directories cannot be created or written.
  static std::optional<ProgramManager> start();
  // Carries out every command of the text; false when the text does not parse or a
  // command fails (a group that does not exist, no active group, a file not written).
  bool execute(std::string_view text);

 private:
  ProgramManager(std::string data, std::string config) : data_(std::move(data)), config_(std::move(config)) {}
  bool run(const Command& c);
  bool createGroup(const std::string& name);
  bool showGroup(const std::string& name);
  bool addItem(const Command& c);
  bool writeMenu() const;

  std::string data_;    // XDG_DATA_HOME
  std::string config_;  // XDG_CONFIG_HOME
  std::string groupName_;
  std::string groupId_;  // empty while no group is active
};

// A client conversation with a service; "ProgMan" is the only one there is.
class Conversation {
 public:
  explicit Conversation(std::string_view service) : service_(service) {}
  // True when a server answered.
  bool open();
  // Sends an execute text; true when the conversation is open and the server took it.
  bool execute(std::string_view text);
  void close();
  bool isOpen() const { return server_.has_value(); }

 private:
  std::string service_;
  std::optional<ProgramManager> server_;
};

// Test seam: gets every execute text a conversation sends, taken or not.
void setRecorder(std::function<void(const std::string&)> recorder);

}  // namespace navilot::dde
