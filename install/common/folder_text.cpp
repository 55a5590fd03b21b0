/*
 * Trims folder texts and completes them with a separator.
 */
#include "folder_text.h"

bool endsWithSeparator(const std::string& folder) {
  return !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
}

std::string withSeparator(std::string folder) {
  if (!endsWithSeparator(folder)) folder += '\\';
  return folder;
}

std::string trimmedFolder(const std::string& text) {
  const std::string blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  // Leaves early because withSeparator() would turn an empty text into "\".
  if (first == std::string::npos) return "";
  // For " D:\A " first is 1 and the last is 4, so 4 characters are kept.
  return withSeparator(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}
