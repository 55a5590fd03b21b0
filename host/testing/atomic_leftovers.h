#pragma once
// What atomic saves left in a folder, for the tests of what saves the host's
// files.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "win/atomicfile.h"

// The names of the temporary files of atomic saves in `folder`, sorted.
inline std::vector<std::string> temporaryFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (korvelIsAtomicTempName(entry.path().filename().string())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
