#pragma once
// A folder read from the registry: white space trimmed at both ends and a
// backslash appended unless it ends with one (an empty text stays empty).
#include <string>

std::string trimmedFolder(const std::string& text);
