#pragma once
// Shell links (".lnk" files): a program to start, its arguments, working
// folder and icon. Here a link is a small text file of the host's record format:
//   KORVEL-LINK 1
//   target "..."  arguments "..."  directory "..."  icon "..." 0  description "..."
// (one record per line).
#include <optional>
#include <string>

struct ShellLink {
  std::wstring target;
  std::wstring arguments;
  std::wstring workingDirectory;
  std::wstring iconPath;
  int iconIndex = 0;
  std::wstring description;
};

// Writes the link atomically; false (and the last error) when it cannot.
bool korvelSaveShellLink(const std::wstring& linkPath, const ShellLink& link);
// Empty when the file is missing or is not a link of this format.
std::optional<ShellLink> korvelLoadShellLink(const std::wstring& linkPath);
