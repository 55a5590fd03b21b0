/*
 * Passes a file to ShellExecuteW maximised, giving null for an empty folder.
 */
#include "shell_open.h"

#include "win/process.h"

void ShellOpenMaximised(const wchar_t* verb, const std::wstring& file, const std::wstring& folder) {
  ShellExecuteW(nullptr, verb, file.c_str(), nullptr, folder.empty() ? nullptr : folder.c_str(), SW_SHOWMAXIMIZED);
}
