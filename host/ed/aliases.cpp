#include "ed/aliases.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "ed/command_support.h"
#include "ed/inputparse.h"
#include "rx/nocase.h"
#include "rx/text_codec.h"
#include "rx/text_encoding.h"
#include "win/module.h"
#include "win/paths.h"
#include "win/paths.h"
#include "win/readfile.h"

namespace korvel {

namespace {

std::wstring unreadableReason(int error) {
  switch (error) {
    case EISDIR:
      return L"它是文件夹";
    case EACCES:
      return L"没有读取权限";
    case EINVAL:
      return L"它不是文件";
    default:
      return korvelFromUtf8(std::strerror(error));
  }
}

}  // namespace

CommandAliases& CommandAliases::instance() {
  static CommandAliases aliases;
  return aliases;
}

int CommandAliases::load(const std::string& path) {
  std::string bytes;
  const int error = korvelReadFile(path, bytes);
  loadFromText(korvelFileText(bytes));
  return error;
}

void CommandAliases::loadFromText(const std::wstring& text) {
  aliases_.clear();
  std::wistringstream lines(text);
  std::wstring line;
  while (std::getline(lines, line)) {
    std::wstring t = trim(line);
    if (t.empty() || t[0] == L';') continue;
    size_t comma = t.find(L',');
    if (comma == std::wstring::npos) continue;
    std::wstring alias = trim(t.substr(0, comma));
    std::wstring rest = trim(t.substr(comma + 1));
    if (alias.empty() || rest.size() < 2 || rest[0] != L'*') continue;
    std::wstring command = trim(rest.substr(1));
    // An alias stands for one command name: anything after it is not ours.
    if (command.find_first_of(L" \t") != std::wstring::npos) continue;
    // A later line for the same alias overrides an earlier one, so that
    // sections added at the end of the file win.
    aliases_[upperCase(alias)] = command;
  }
}

std::optional<std::wstring> CommandAliases::commandFor(const std::wstring& alias) const {
  auto it = aliases_.find(upperCase(alias));
  if (it == aliases_.end()) return std::nullopt;
  return it->second;
}

void loadCommandAliases() {
  const std::string path = korvelHostPath(korvelInstallFolder() + L"Arx\\acad.pgp");
  const int error = CommandAliases::instance().load(path);
  // No alias file is no aliases, as in a fresh install folder.
  if (error == 0 || error == ENOENT || error == ENOTDIR) return;
  commandMessage(L"\n无法读取命令别名文件 " + korvelWideName(path) + L"（" + unreadableReason(error) +
                 L"），命令别名不可用。");
}

}  // namespace korvel
