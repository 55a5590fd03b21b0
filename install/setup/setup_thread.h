#pragma once
// CSetupThread: the installer's worker. It copies the product's folders and
// root files from the installation source into the install folder, registers
// the controls, writes the product key, the AutoCAD profiles and the uninstall
// entry, makes the shortcuts and records all of it in the install log, which it
// writes as "Uninstall.log" into the install folder. It reaches the install
// page only by the messages below. Paths and texts are GBK bytes, the
// installer's ANSI code page; folders end with a backslash.
#include <atomic>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "install_log.h"
#include "ui/win_thread.h"
#include "ui/wnd.h"
#include "win/registry.h"

// Messages to the install page, numbered below WM_USER as the page expects them.
constexpr UINT WM_SETUP_PROGRESS = 0x3F4;     // sent: wParam the source, lParam the destination path of an entry
constexpr UINT WM_SETUP_FINISHING = 0x3F5;    // sent once, after the final write of the log
constexpr UINT WM_SETUP_DONE = 0x3F6;         // posted: the install succeeded
constexpr UINT WM_SETUP_FAILED = 0x3F7;       // posted: a main folder could not be copied
constexpr UINT WM_SETUP_COPY_FAILED = 0x3F8;  // sent: wParam the source, lParam the destination of a file not copied
constexpr UINT WM_SETUP_KEPT_COPY = 0x3F9;    // sent: lParam the kept copy of a file of the user's found in the way

class CSetupThread : public CWinThread {
 public:
  CSetupThread() { m_bAutoDelete = FALSE; }
  // The worker belongs to the install page: one still running is stopped and awaited first.
  ~CSetupThread() override;

  BOOL InitInstance() override { return TRUE; }
  // The install, start to end; the thread's exit code.
  int Run() override;

  // The install page's cancel; read between the entries of a folder copy.
  void RequestStop() { m_nStop = 1; }
  int IsStopRequested() const { return m_nStop.load(); }

  // The folders every install copies, in order, and the library folders of
  // an install type (0 typical, 1 compact, 2 complete) that follow them.
  static const std::vector<std::string>& MainFolders();
  static std::vector<std::string> LibraryFolders(int installType);

  // Copies a folder tree; FALSE when the user aborted, a folder was not made
  // or a stop was requested.
  BOOL CopyFolder(const std::string& source, const std::string& destination);
  // Logs the folder, then creates it with every missing parent. While a folder
  // cannot be created the user is asked to retry; FALSE after Cancel.
  BOOL MakeFolder(const std::string& path);
  // Copies every file of the source folder's root but the setup programs.
  void CopyRootFiles();
  // What an earlier install logged in the install folder (its "Uninstall.log"):
  // the files it copied and the kept copies of the user's files it found.
  void ReadEarlierLog();
  // Copies one file into the install folder. A file found in its place that
  // an earlier install logged is replaced; a file of the user's is renamed to
  // its kept copy first (install_log.h), logged and reported, and renamed back
  // when the copy fails. FALSE when the file was not copied.
  BOOL InstallFile(const std::string& source, const std::string& destination);
  // The kept copy of the user's file at `destination`: its name followed by
  // the first suffix that neither the install folder nor the source holds.
  static std::string KeptCopyName(const std::string& source, const std::string& destination);
  // The names of the files (not folders) directly in `folder` that match `pattern`.
  static void ListFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names);
  // The folder and the name joined by one backslash; the name alone when the
  // folder has two characters or fewer (a drive such as "C:").
  static std::string AppendPath(const std::string& folder, const std::string& name);

  // The install log: one line per thing the install created (install_log.h).
  const std::string& InstallLog() const { return m_log; }
  void LogFileCopy(const std::string& path);
  void LogMadeDir(const std::string& path);
  void LogRegCtrl(const std::string& path);
  void LogRegKey(HKEY root, const std::string& key);
  void LogCopyFailed(const std::string& path);
  void LogKeptCopy(const std::string& path);
  // Writes the log as the install folder's "Uninstall.log" (recording the file
  // itself first), hidden when asked; FALSE after a file error, which is shown.
  BOOL WriteUninstallLog(int hidden);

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

  void ReportProgress(const std::string& source, const std::string& destination);
  void ReportFinishing();

  // Set by the install page before the thread starts.
  CWnd* m_pMainWnd = nullptr;
  std::string m_sourceFolder;
  std::string m_destinationFolder;
  int m_nInstallType = 0;

 private:
  void logLine(InstallLogKind kind, const std::string& text);
  void reportCopyFailed(const std::string& source, const std::string& destination);
  // The library folders of the install type; one that fails is logged and
  // reported, and the next is still copied. Only a stop ends them.
  void CopyLibraryFolders();
  // What an install that stopped half-way leaves: the product key's install
  // folder and the log of what it copied, so that the uninstaller finds and
  // removes it.
  void RecordUnfinishedInstall();
  // Ends the thread through its message loop, as the framework's threads end.
  int quit();

  std::atomic<int> m_nStop{0};
  std::string m_log;
  // Of the earlier install, by the files' paths on this file system: what it
  // copied, and the kept copy of each user's file it found.
  std::set<std::string> m_earlierFiles;
  std::map<std::string, std::string> m_earlierKept;
};

// Writes one shell link; `arguments` and `iconFile` may be empty.
BOOL CreateShortcut(const std::string& workingFolder, const std::string& shortcutFile, const std::string& target,
                    const std::string& arguments, const std::string& iconFile);
