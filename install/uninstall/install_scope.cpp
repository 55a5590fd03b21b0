/*
 * Decides whether a path or key named by the log belongs to the installation. The constructor
 * resolves the permitted places once; each path query resolves its argument in the same way and
 * then compares plain text. Keys need no state and are matched by name.
 */
#include "install_scope.h"

#include <filesystem>

#include "product.h"
#include "rx/text_codec.h"
#include "shell_folders.h"
#include "win/paths.h"
#include "win/regtree.h"

namespace fs = std::filesystem;

// Only the parent is made canonical, so a link is judged by where it lies, while a path through a
// link is judged by the link's target. A last name of "." or ".." is resolved too, or "K\.." would
// pass as an entry of K.
std::string InstallScope::resolved(const std::string& path) {
  std::string host = korvelHostPath(korvelFromGbk(path));
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  std::error_code ec;
  const fs::path absolute = fs::absolute(host, ec);
  const fs::path name = absolute.filename();
  if (name == "." || name == "..") return fs::weakly_canonical(absolute, ec).string();
  return (fs::weakly_canonical(absolute.parent_path(), ec) / name).string();
}

bool InstallScope::inside(const std::string& path, const std::string& folder) {
  // The folder itself is not inside. For "/i/K", index 4 must be a slash: "/i/K/a" passes,
  // "/i/K2/a" does not.
  return !folder.empty() && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == '/';
}

InstallScope::InstallScope(const std::string& installFolder)
    : install_(resolved(installFolder)), controls_(resolved(installFolder + "\\Controls")) {
  std::string desktop;
  std::string programs;
  // Without the shell folders the shortcut list and group_ stay empty, and only the install folder
  // is open to removal.
  if (!ReadShellFolders(desktop, programs)) return;
  const ShortcutPlaces places = shortcutPlaces(desktop, programs);
  shortcutFiles_.push_back(resolved(places.desktopShortcut));
  for (const std::string& file : places.groupShortcuts) shortcutFiles_.push_back(resolved(file));
  group_ = resolved(places.group);
}

bool InstallScope::mayDeleteFile(const std::string& path) const {
  const std::string file = resolved(path);
  if (inside(file, install_)) return true;
  for (const std::string& shortcut : shortcutFiles_)
    if (file == shortcut) return true;
  // The installer logs the program group once more as a file.
  return !group_.empty() && file == group_;
}

bool InstallScope::mayRemoveFolder(const std::string& path) const {
  const std::string folder = resolved(path);
  return inside(folder, install_) || (!group_.empty() && folder == group_);
}

bool InstallScope::mayUnregister(const std::string& path) const { return inside(resolved(path), controls_); }

bool InstallScope::mayDeleteKey(HKEY root, const std::string& key) {
  if (root != HKEY_LOCAL_MACHINE) return false;
  return regNamesEqual(korvelFromGbk(key), korvelFromGbk(kProductKey)) ||
         regNamesEqual(korvelFromGbk(key), korvelFromGbk(kUninstallKey));
}
