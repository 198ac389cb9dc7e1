// The system services of the old platform that the installer uses: the Windows
// directory, its own place on the medium, system sounds and starting programs.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <sys/stat.h>

#include "platform/ansi.h"
#include "platform/dos.h"

namespace navilot::dos {
namespace {

constexpr const char* kWindowsDirectory = "C:\\WINDOWS";
constexpr const char* kOwnProgramName = "INSTALL.EXE";

// While this is set, messageBeep hands each sound to it and leaves the sound output alone.
std::function<void(Sound)>& soundRecorder() {
  static std::function<void(Sound)> r;
  return r;
}

std::function<void()>& soundOutput() {
  static std::function<void()> beep;
  return beep;
}

using Starter = std::function<void(const std::string&, const std::vector<std::string>&)>;
Starter& starter() {
  static Starter s;
  return s;
}

}  // namespace

// Splits at spaces outside quotes and removes the quotes, which may also begin inside a word: A"B
// C"D is the one word AB CD. Text of spaces alone gives an empty list, while a pair of quotes
// standing alone gives one empty word.
std::vector<std::string> commandLineWords(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  for (;;) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) return out;
    std::string word;
    bool quoted = false;
    for (; i < text.size() && (quoted || text[i] != ' '); ++i) {
      if (text[i] != '"') {
        word += text[i];
      } else if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
        // Inside quotes a doubled quote stands for one quote character; the increment takes the
        // second of the pair, so quoting goes on.
        word += text[++i];
      } else {
        quoted = !quoted;
      }
    }
    out.push_back(std::move(word));
  }
}

// The counterpart of commandLineWords, which reads the result back as one word: A "B".EXE becomes
// "A ""B"".EXE".
std::string commandLineOf(std::string_view programPath) {
  // A quote of the path itself would otherwise be read as quoting.
  if (programPath.find_first_of(" \"") == std::string_view::npos) return std::string(programPath);
  std::string out = "\"";
  for (char c : programPath) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string windowsDirectory() { return kWindowsDirectory; }

std::string ownProgramPath() { return std::string(1, kMediumDrive) + ":\\" + kOwnProgramName; }

// The drive is mapped first, since absolutePath finds no path on a drive without a root.
// Afterwards relative paths start at the root of the medium.
void startOnMedium(const std::string& hostDir) {
  mapDrive(kMediumDrive, hostDir);
  setCurrentDrive(kMediumDrive);
  setCurrentDirectory(kMediumDrive, "\\");
}

void messageBeep(Sound sound) {
  if (soundRecorder()) {
    soundRecorder()(sound);
    return;
  }
  // With neither a recorder nor an output set, the call is silent.
  if (soundOutput()) soundOutput()();
}

void setSoundOutput(std::function<void()> beep) { soundOutput() = std::move(beep); }

void setSoundRecorder(std::function<void(Sound)> recorder) { soundRecorder() = std::move(recorder); }

bool startProgram(std::string_view dosCommandLine) {
  std::vector<std::string> words = commandLineWords(dosCommandLine);
  if (words.empty()) return false;
  // A relative program name is resolved against the current directory like any other path; no list
  // of search directories is consulted here.
  auto host = hostPathOf(words.front());
  struct stat st {};
  if (!host || ::stat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::vector<std::string> args(words.begin() + 1, words.end());
  // A starter set here replaces the real process but comes after the same checks, so a missing
  // program still returns false.
  if (starter()) {
    starter()(*host, args);
    return true;
  }
  QStringList qargs;
  for (const auto& a : args) qargs << ansi::toQString(a);
  const QString program = QString::fromStdString(*host);
  // The program runs on by itself, with its own host directory as working directory: for
  // /m/SETUP.EXE that is /m.
  return QProcess::startDetached(program, qargs, program.left(program.lastIndexOf(QLatin1Char('/'))));
}

void setProgramStarter(Starter s) { starter() = std::move(s); }

}  // namespace navilot::dos
