#pragma once
// The install log "Uninstall.log" in the install folder: what the installer
// created, one line per thing, which the uninstaller replays. A line is its
// kind's prefix, a text and a line feed (CR LF in the file, GBK text without
// a header).
enum class InstallLogKind {
  FileCopy,    // a file the install created or overwrote
  MadeDir,     // a folder handed to the folder maker
  RegCtrl,     // a control module the install tried to register
  RegKey,      // root digit, a comma and a registry key the install created
  CopyFailed,  // a file or library folder that could not be copied: reported, never removed
};

// "File Copy: ", "Made Dir: ", "Reg Ctrl: ", "RegDB Key: ", "Copy Failed: ".
const char* installLogPrefix(InstallLogKind kind);

inline constexpr const char* kInstallLogName = "Uninstall.log";
