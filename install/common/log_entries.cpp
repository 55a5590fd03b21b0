/*
 * Loads an install log into memory and picks out its entries by kind. ReadLogEntry() moves a
 * position through the text, and LogEntries() calls it until the position passes the end.
 */
#include "log_entries.h"

#include <cstdio>
#include <cstring>

#include "rx/text_codec.h"
#include "win/files.h"

bool ReadLogEntry(const std::string& log, InstallLogKind kind, std::size_t& position, std::size_t& start,
                  std::size_t& length) {
  const char* prefix = installLogPrefix(kind);
  const std::size_t prefixLength = std::strlen(prefix);
  for (std::size_t at = log.find(prefix, position); at != std::string::npos; at = log.find(prefix, at + 1)) {
    // A prefix found inside a line is passed over, and the search resumes one character later.
    if (at != 0 && log[at - 1] != '\n') continue;
    start = at + prefixLength;
    const std::size_t end = log.find('\n', start);
    length = (end == std::string::npos ? log.size() : end) - start;
    // size() + 1 marks the log as used up. In "Made Dir: A\n", 12 characters long, the entry
    // starts at 10 and the position becomes 12, so one more search runs and finds nothing.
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

bool ReadInstallLogFile(const std::string& path, std::string& log) {
  std::FILE* file = _wfopen(korvelFromGbk(path).c_str(), L"rb");
  if (!file) return false;
  std::string text;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  const bool read = !std::ferror(file);
  std::fclose(file);
  if (!read) return false;
  // The caller's text is replaced only after a complete read; a failure leaves it as it was.
  log.clear();
  // Only a '\r' directly before a line feed is dropped; others stay.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) log += text[i];
  return true;
}
