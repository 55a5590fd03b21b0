#pragma once
// The host's atomic saves (win/atomicfile.h) in the shape the office writers use: libxlsxwriter and libzip write
// to a path of their own and report through a flag and a reason.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace korvel::office {

// Writes the file through write(temporaryPath, error) and renames it onto target when write succeeds.
// On failure the target is untouched, the temporary file is removed and error (when given) says why.
using FileWriter = std::function<bool(const std::filesystem::path& temporary, std::string& error)>;
bool saveAtomically(const std::filesystem::path& target, const FileWriter& write, std::string* error = nullptr);

// Reads a whole file; false when it cannot be opened or read.
bool readFileBytes(const std::filesystem::path& path, std::string& bytes);

}  // namespace korvel::office
