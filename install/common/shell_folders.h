#pragma once
// Where the installer puts the shortcuts outside the install folder, and so
// where the uninstaller may remove them: the desktop shortcut and the program
// group with its shortcuts. Texts are GBK bytes; folders end with a backslash.
#include <string>
#include <vector>

// The user's desktop and programs folders from the shell folders of the
// registry, else the machine's common ones; trimmed, each ending with a
// backslash. false when neither pair is found (both are then empty).
bool ReadShellFolders(std::string& desktop, std::string& programs);

struct ShortcutPlaces {
  std::string desktopShortcut;              // the launcher's shortcut on the desktop
  std::string group;                        // the program group folder, no trailing backslash
  std::vector<std::string> groupShortcuts;  // launcher, web link, library tool, uninstaller, in this order
};

ShortcutPlaces shortcutPlaces(const std::string& desktop, const std::string& programs);
