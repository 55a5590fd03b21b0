/*
 * Finds the desktop and Programs folders in the registry and builds the shortcut paths from them.
 * ReadShellFolders() ends non-empty folders with a separator, which shortcutPlaces() relies on
 * when it appends names directly.
 */
#include "shell_folders.h"

#include "folder_text.h"
#include "product.h"
#include "reg_helpers.h"

namespace {

const std::string kShellFolders = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const std::string kShellFoldersNt = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Explorer\\Shell Folders";

bool readPair(bool user, std::string& desktop, std::string& programs) {
  for (const std::string& key : {kShellFolders, kShellFoldersNt}) {
    // Both values must come from the same key; if the second is missing, the next key is tried for
    // both.
    const bool found = user ? RegReadUserString(key, "Desktop", desktop) && RegReadUserString(key, "Programs", programs)
                            : RegReadMachineString(key, "Common Desktop", desktop) &&
                                  RegReadMachineString(key, "Common Programs", programs);
    if (found) return true;
  }
  return false;
}

}  // namespace

bool ReadShellFolders(std::string& desktop, std::string& programs) {
  // The user's own folders come first, the common ones only when no user key holds the pair.
  if (!readPair(true, desktop, programs) && !readPair(false, desktop, programs)) {
    // A half-read pair may have left text in `desktop`, so both are emptied on failure.
    desktop.clear();
    programs.clear();
    return false;
  }
  desktop = trimmedFolder(desktop);
  programs = trimmedFolder(programs);
  return true;
}

ShortcutPlaces shortcutPlaces(const std::string& desktop, const std::string& programs) {
  ShortcutPlaces places;
  places.desktopShortcut = desktop + kLauncherShortcut;
  places.group = programs + kProgramGroup;
  // The group path has no separator at its end, so one is put before each name.
  for (const std::string* name : {&kLauncherShortcut, &kWebShortcut, &kLibraryToolShortcut, &kUninstallShortcut})
    places.groupShortcuts.push_back(places.group + "\\" + *name);
  return places;
}
