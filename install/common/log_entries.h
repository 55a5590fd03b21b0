#pragma once
// Reading the install log: the entries of one kind, in log order. An entry
// is the text after its kind's prefix up to the line feed; a prefix counts
// only at the start of a line, so a path that contains another kind's prefix
// is no entry of that kind.
#include <cstddef>
#include <string>
#include <vector>

#include "install_log.h"

// Finds the next entry of `kind` at or after `position`; its start and length
// in `log`, and `position` moved past it. False when there is none.
bool ReadLogEntry(const std::string& log, InstallLogKind kind, std::size_t& position, std::size_t& start,
                  std::size_t& length);
// Every entry of `kind`, in log order.
std::vector<std::string> LogEntries(const std::string& log, InstallLogKind kind);
// The text of a log file (a GBK path) as the log is kept in memory, CR LF
// read as a line feed; false when the file cannot be read.
bool ReadInstallLogFile(const std::string& path, std::string& log);
