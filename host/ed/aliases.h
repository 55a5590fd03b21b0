#pragma once
// Command aliases, read from the alias file acad.pgp in the install
// folder's "Arx" folder (the system's alias editor writes its sections
// there). A line "ALIAS,   *COMMAND" makes ALIAS run COMMAND; comment lines
// (";..."), blank lines and lines without "*" are skipped; a later line
// for an alias overrides an earlier one. The file is in
// the desktop's ANSI code page (936), or in UTF-16 or UTF-8 when it says so
// (rx/text_encoding.h).
#include <map>
#include <optional>
#include <string>

namespace korvel {

class CommandAliases {
 public:
  static CommandAliases& instance();
  // Replaces the aliases with those of the file; a missing or unreadable
  // file leaves none. 0 when the file was read, else why not (an errno
  // value, win/readfile.h).
  int load(const std::string& path);
  void loadFromText(const std::wstring& text);
  // The command an alias names (compared without regard to case).
  std::optional<std::wstring> commandFor(const std::wstring& alias) const;

 private:
  std::map<std::wstring, std::wstring> aliases_;
};

// Reads the install folder's alias file (at start and when REINIT asks for it).
// A file there that cannot be read (a folder in its place, no read
// permission) is said in one line, and the session goes on without aliases.
void loadCommandAliases();

}  // namespace korvel
