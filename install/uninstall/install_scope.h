#pragma once
// What the uninstaller may remove, whatever the install log says: files and
// folders inside the install folder; outside it only the shortcuts the
// installer makes (the launcher's on the desktop, the program group and its
// shortcuts); control modules only from the install folder's "Controls";
// registry keys only the product key and the uninstall entry. Paths are
// compared as the file system resolves them, so neither ".." nor a link
// leads out of the install folder.
#include <string>
#include <vector>

#include "win/registry.h"

class InstallScope {
 public:
  // The install folder (GBK, as the log writes paths) and the shortcut places
  // read from the registry as the installer read them.
  explicit InstallScope(const std::string& installFolder);

  bool mayDeleteFile(const std::string& path) const;
  bool mayRemoveFolder(const std::string& path) const;
  bool mayUnregister(const std::string& path) const;
  static bool mayDeleteKey(HKEY root, const std::string& key);

 private:
  // The path resolved through the file system: its folder made canonical, its name kept.
  static std::string resolved(const std::string& path);
  static bool inside(const std::string& resolvedPath, const std::string& folder);

  std::string install_;   // resolved, without a trailing separator
  std::string controls_;  // resolved "Controls" folder
  std::vector<std::string> shortcutFiles_;
  std::string group_;
};
