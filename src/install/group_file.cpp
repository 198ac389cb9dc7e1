#include "install/group_file.h"

#include "install/install_texts.h"
#include "install/setup_script.h"
#include "platform/dos.h"

namespace navilot::install {
namespace {

constexpr std::string_view kCommandEnd = "\r\n";

// Text arguments stand in quotes, so that a name holding a comma, a parenthesis or a
// bracket stays a name and cannot add or change commands.
std::string createGroup(const std::string& group) {
  return "[CreateGroup(" + dde::quoted(group) + ")]" + std::string(kCommandEnd);
}

std::string showGroup(const std::string& group) {
  return "[ShowGroup(" + dde::quoted(group) + ",1)]" + std::string(kCommandEnd);
}

// The item's command line quotes a path with blanks, as long file names are written, so
// that Program Manager does not take its second half for an argument.
std::string addItem(const std::string& path, const std::string& title, char iconIndex) {
  return "[AddItem(" + dde::quoted(dos::commandLineOf(path)) + "," + dde::quoted(title) + "," + dde::quoted(path) +
         "," + std::string(1, iconIndex) + ",)]" + std::string(kCommandEnd);
}

// Closes the conversation on every way out, a conversion error included.
struct Closing {
  dde::Conversation& conversation;
  ~Closing() { conversation.close(); }
};

}  // namespace

bool MakeTheGroupFile(std::string& group, const std::string& target, const std::string& defaultGroup,
                      dde::Conversation& client, InstallObserver& observer) {
  if (group.empty()) {
    observer.ask({dos::Sound::Asterisk, BoxKind::Error, texts::kEmptyGroupName.with(defaultGroup), {Reply::Ok}});
    group = defaultGroup;
  }
  client.open();
  Closing closing{client};
  if (!client.execute(createGroup(group))) {
    observer.ask({dos::Sound::Asterisk, BoxKind::Information, texts::kCannotMakeGroup, {Reply::Ok}});
    return false;
  }
  client.execute(showGroup(group));

  auto entries = SetupScript::read().lineAfter(kEntriesMarker);
  const std::int64_t count = entries ? wholeNumber(*entries) : 1;
  auto lines = SetupScript::read().linesAfter(kIconMarker, count);
  if (!lines) return true;
  for (const std::string& line : *lines) {
    // A line not of the form "title, file, index" adds no item but still counts.
    auto item = parseItemLine(line);
    if (!item) continue;
    const std::string path = collapseBackslashes(target + "\\" + item->fileName);
    client.execute(addItem(path, item->title, item->iconIndex));
  }
  return true;
}

}  // namespace navilot::install
