#include "ed/aliases.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "ed/inputparse.h"
#include "rx/nocase.h"
#include "rx/text_encoding.h"
#include "win/module.h"
#include "win/paths.h"

namespace korvel {

CommandAliases& CommandAliases::instance() {
  static CommandAliases aliases;
  return aliases;
}

void CommandAliases::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  loadFromText(in ? korvelFileText(bytes) : std::wstring());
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

void loadCommandAliases() { CommandAliases::instance().load(korvelHostPath(korvelInstallFolder() + L"Arx\\acad.pgp")); }

}  // namespace korvel
