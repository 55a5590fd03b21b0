/*
 * Picks the entries of one kind out of the log text, with LogEntries carrying the position from
 * one ReadLogEntry call to the next.
 */
#include "log_entries.h"

#include <cstring>

bool ReadLogEntry(const std::string& log, InstallLogKind kind, std::size_t& position, std::size_t& start,
                  std::size_t& length) {
  const char* prefix = installLogPrefix(kind);
  const std::size_t prefixLength = std::strlen(prefix);
  for (std::size_t at = log.find(prefix, position); at != std::string::npos; at = log.find(prefix, at + 1)) {
    // A prefix counts only at the start of a line; elsewhere it is part of a path.
    if (at != 0 && log[at - 1] != '\n') continue;
    start = at + prefixLength;
    const std::size_t end = log.find('\n', start);
    length = (end == std::string::npos ? log.size() : end) - start;
    // A last line without a line feed sets the position to size() + 1, which ends the loop in
    // LogEntries.
    position = end == std::string::npos ? log.size() + 1 : end + 1;
    return true;
  }
  position = log.size() + 1;
  return false;
}

std::vector<std::string> LogEntries(const std::string& log, InstallLogKind kind) {
  std::vector<std::string> entries;
  std::size_t position = 0, start = 0, length = 0;
  while (position <= log.size() && ReadLogEntry(log, kind, position, start, length))
    entries.push_back(log.substr(start, length));
  return entries;
}
