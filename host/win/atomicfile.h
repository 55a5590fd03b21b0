#pragma once
// Whole-file writes that never leave a half-written file behind: the data
// goes to PATH.korvel-tmp, is flushed to disk and then renamed over PATH. A
// failed write removes the temporary file and leaves PATH as it was.
#include <functional>
#include <string>
#include <string_view>

// Writes through `write`, given the temporary file's path; it answers "" when
// the file is written, else why not. Empty on success, else a one-line
// reason. Creates missing parent folders.
using KorvelFileWriter = std::function<std::string(const std::string& temporary)>;
std::string korvelSaveAtomically(const std::string& path, const KorvelFileWriter& write);
// The whole content in one atomic save.
std::string korvelWriteFileAtomically(const std::string& path, std::string_view content);
// The temporary file the saves write before the rename.
std::string korvelAtomicTempPath(const std::string& path);
