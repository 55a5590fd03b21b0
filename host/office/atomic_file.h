#pragma once
// Saves that never leave a half-written file: write beside the target, then rename over it. Whole texts go through
// the host's korvelWriteFileAtomically (win/atomicfile.h); this serves writers that need a path of their own to
// write to (libxlsxwriter, libzip).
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
