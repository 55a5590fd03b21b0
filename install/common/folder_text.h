#pragma once
// Folders as the desktop programs keep them: ending with a separator, a
// backslash where one is added ("/" counts as one too, as the host's paths
// take both).
#include <string>

bool endsWithSeparator(const std::string& folder);
// The folder with a backslash appended unless it ends with a separator.
std::string withSeparator(std::string folder);
// A folder read from the registry: white space trimmed at both ends and a
// separator at the end (an empty text stays empty).
std::string trimmedFolder(const std::string& text);
