#pragma once
// The installer's worker: what it installed is kept in an install log, and its
// registry and shortcut steps. Paths and texts are GBK bytes, the installer's
// ANSI code page; folders end with a backslash.
#include <string>
#include <vector>

#include "win/registry.h"

class CSetupThread {
public:
  // The installation source (the folder of the running setup) and the install folder.
  std::string m_sourceFolder;
  std::string m_destinationFolder;

  // The install log: one line per thing the install created.
  const std::string& InstallLog() const { return m_log; }
  void LogFileCopy(const std::string& path);
  void LogMadeDir(const std::string& path);
  void LogRegCtrl(const std::string& path);
  void LogRegKey(HKEY root, const std::string& key);

  // The folder and the name joined by one backslash; the name alone when the
  // folder has two characters or fewer (a drive such as "C:").
  static std::string AppendPath(const std::string& folder, const std::string& name);
  // Logs the folder, then creates it with every missing parent. While a folder
  // cannot be created the user is asked to retry; FALSE after Cancel.
  BOOL MakeFolder(const std::string& path);
  // The names of the files (not folders) directly in `folder` that match `pattern`.
  static void ListFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names);

  // Loads one control module and calls its "DllRegisterServer"; TRUE when that returned 0.
  static BOOL RegisterServer(const std::string& path);
  // Registers every "*.ocx" of the install folder's "Controls" folder and logs
  // each, registered or not.
  void RegisterControls();

  // The product key, the AutoCAD profiles and the uninstall entry.
  void WriteRegistry();
  // The program group, the desktop shortcut, one shortcut per AutoCAD release
  // found and the group's tool shortcuts; FALSE when no shell folders were found.
  BOOL CreateShortcuts();

private:
  void logLine(const char* prefix, const std::string& text);

  std::string m_log;
};

// Writes one shell link; `arguments` and `iconFile` may be empty.
BOOL CreateShortcut(const std::string& workingFolder, const std::string& shortcutFile, const std::string& target,
                    const std::string& arguments, const std::string& iconFile);
