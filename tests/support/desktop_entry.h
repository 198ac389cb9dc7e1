#pragma once

// Reads menu files back the way a desktop does, by the rules of the desktop entry
// standard, so that tests see what a launcher would start.

#include <QProcess>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace navilot::test {

// The raw value of `key` in the [Desktop Entry] group of a file.
inline std::optional<std::string> desktopEntryValue(const std::string& path, const std::string& key) {
  std::istringstream in(readWholeFile(path));
  bool inGroup = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("[")) inGroup = line == "[Desktop Entry]";
    if (inGroup && line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return std::nullopt;
}

// A string value with its escapes \s \n \t \r \\ read; nothing for another escape.
inline std::optional<std::string> unescapedString(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    if (++i == value.size()) return std::nullopt;
    switch (value[i]) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// The program and arguments of an Exec value (string escapes already read): arguments
// apart at blanks, a quoted one with \" \` \$ \\ escaped, "%%" a literal "%". Nothing
// for a reserved character outside quotes, a lone "%" or an open quote.
inline std::optional<std::vector<std::string>> execArguments(const std::string& exec) {
  const std::string reserved = "\t\n\"'\\><~|&;$*?#()`";
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < exec.size()) {
    if (exec[i] == ' ') {
      ++i;
      continue;
    }
    std::string arg;
    if (exec[i] == '"') {
      for (++i;; ++i) {
        if (i == exec.size()) return std::nullopt;
        if (exec[i] == '"') break;
        if (exec[i] == '\\') {
          if (++i == exec.size() || std::string("\"`$\\").find(exec[i]) == std::string::npos) return std::nullopt;
        } else if (exec[i] == '%') {
          if (++i == exec.size() || exec[i] != '%') return std::nullopt;
        }
        arg += exec[i];
      }
      ++i;
      if (i < exec.size() && exec[i] != ' ') return std::nullopt;
    } else {
      for (; i < exec.size() && exec[i] != ' '; ++i) {
        if (reserved.find(exec[i]) != std::string::npos) return std::nullopt;
        if (exec[i] == '%' && (++i == exec.size() || exec[i] != '%')) return std::nullopt;
        arg += exec[i];
      }
    }
    out.push_back(std::move(arg));
  }
  return out;
}

// The program a launcher runs for the words of an Exec line: the first word, or the
// program that an entry beginning with the shell hands to it.
inline std::string launchedProgram(const std::vector<std::string>& words) {
  if (words.size() >= 4 && words[0] == "/bin/sh" && words[1] == "-c" && words[2] == "exec \"$0\" \"$@\"") {
    return words[3];
  }
  return words.empty() ? std::string() : words[0];
}

// Starts a desktop entry as a menu built on GLib does; false when it refuses.
inline bool gioLaunch(const std::string& path) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("gio"), {QStringLiteral("launch"), QString::fromStdString(path)});
  return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// What desktop-file-validate says about a file: empty when it is clean.
inline std::string desktopFileComplaints(const std::string& path) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("desktop-file-validate"), {QString::fromStdString(path)});
  if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) return "desktop-file-validate did not run";
  return p.readAll().toStdString() + (p.exitCode() == 0 ? "" : " (exit " + std::to_string(p.exitCode()) + ")");
}

}  // namespace navilot::test
