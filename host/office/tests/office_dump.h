#pragma once
// Runs office_dump.py (Debian's python3 with openpyxl and python-docx) on a file and returns its lines, so that
// tests see our .xlsx and .docx files as an outside reader sees them.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "win/atomicfile.h"

namespace korvel::office::test_support {

inline std::vector<std::string> outsideReading(const std::filesystem::path& file) {
  const std::string script = std::string(KORVEL_SOURCE_DIR) + "/host/office/tests/office_dump.py";
  const std::string command = std::string(KORVEL_PYTHON) + " '" + script + "' '" + file.string() + "' 2>&1";
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return lines;
  std::string line;
  for (int ch; (ch = std::fgetc(pipe)) != EOF;) {
    if (ch != '\n') {
      line += static_cast<char>(ch);
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  if (pclose(pipe) != 0) lines.push_back("exit status not 0");
  return lines;
}

// A fresh, empty folder for one test under the build tree.
inline std::filesystem::path freshFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(KORVEL_BINARY_DIR) / "test-output" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline bool writeBytes(const std::filesystem::path& path, std::string_view bytes) {
  return korvelWriteFileAtomically(path.string(), bytes).empty();
}

}  // namespace korvel::office::test_support
