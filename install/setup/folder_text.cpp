#include "folder_text.h"

std::string trimmedFolder(const std::string& text) {
  const std::string blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  std::string folder = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  if (folder.back() != '\\') folder += '\\';
  return folder;
}
