#pragma once
// The host's atomic saves (win/atomicfile.h) in the shape the office writers use: libxlsxwriter and libzip write
// to a path of their own and report through a flag and a reason.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvel::office {

// Writes the file through write(temporaryPath, error) and renames it onto target when write succeeds.
// On failure the target is untouched, the temporary file is removed and error (when given) says why.
using FileWriter = std::function<bool(const std::filesystem::path& temporary, std::string& error)>;
bool saveAtomically(const std::filesystem::path& target, const FileWriter& write, std::string* error = nullptr);

// Writes a new file through write(temporaryPath, error) beside the names and gives it the first of the names
// candidate(1), candidate(2), … that no file has; the folder is made when missing. Once written, the file takes
// its name as korvelCreateFreeName (win/atomicfile.h) makes it, and is renamed over that empty file: a file another
// process has or takes meanwhile is never replaced. Returns the name given, or nothing with error (when given)
// saying why.
using CandidateName = std::function<std::filesystem::path(int n)>;
std::optional<std::filesystem::path> saveUnderFreeName(const CandidateName& candidate, const FileWriter& write,
                                                       std::string* error = nullptr);

// Reads a whole file; false when it cannot be opened or read.
bool readFileBytes(const std::filesystem::path& path, std::string& bytes);

}  // namespace korvel::office
