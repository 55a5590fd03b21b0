#pragma once
// The install log "Uninstall.log" in the install folder: what the installer
// created, one line per thing, which the uninstaller replays. A line is its
// kind's prefix, a text and a line feed (CR LF in the file, GBK text without
// a header).
#include <string>

enum class InstallLogKind {
  FileCopy,    // a file the install copied, where there was none or an earlier install's
  MadeDir,     // a folder handed to the folder maker
  RegCtrl,     // a control module the install tried to register
  RegKey,      // root digit, a comma and a registry key the install created
  CopyFailed,  // a file or library folder that could not be copied: reported, never removed
  KeptCopy,    // a file of the user's found where the install put one, kept beside it (below)
};

// "File Copy: ", "Made Dir: ", "Reg Ctrl: ", "RegDB Key: ", "Copy Failed: ", "Kept Copy: ".
const char* installLogPrefix(InstallLogKind kind);

// A file the install found in the install folder where it copies one of its
// own, and that no earlier install logged, is the user's: it is renamed to a
// kept copy beside it, its name followed by ".bak" (or ".bak2", ".bak3", ...
// when that is taken), and the uninstaller renames it back once the
// install's file is gone. The logged kept copy names its file: the path
// without that suffix; empty when the path has none.
std::string keptCopyOriginal(const std::string& keptCopy);
// The kept copy's suffix for the n-th name tried (1: ".bak").
std::string keptCopySuffix(int n);

inline constexpr const char* kInstallLogName = "Uninstall.log";
