#pragma once
// CUninstallThread: the uninstaller's worker. It replays the install log:
// deletes the files, unregisters and deletes the controls, gives the user's
// files that the install kept beside its own back their names, removes the
// folders (deepest first) and deletes the registry keys, then the AutoCAD
// profiles, the product key and what is left of the install folder. Only what
// lies within the installation is touched (InstallScope); what does not is
// reported. It reaches its dialog only by the messages below.
#include <atomic>
#include <memory>
#include <string>

#include "install_log.h"
#include "install_scope.h"
#include "ui/win_thread.h"
#include "ui/wnd.h"

constexpr UINT WM_UNINSTALL_DELETED = 0x40C;     // sent: lParam the path of the file just deleted (GBK text)
constexpr UINT WM_UNINSTALL_FILES_DONE = 0x40D;  // sent: the files are done
constexpr UINT WM_UNINSTALL_DONE = 0x40E;        // sent: the work is done
constexpr UINT WM_UNINSTALL_UNREADABLE = 0x410;  // posted by the log loader: the log cannot be read
constexpr UINT WM_UNINSTALL_REFUSED = 0x411;     // sent: lParam an entry that lies outside the installation

class CUninstallThread : public CWinThread {
 public:
  CUninstallThread() { m_bAutoDelete = FALSE; }
  // The worker belongs to the dialog: one still running is stopped and awaited first.
  ~CUninstallThread() override;

  // The work runs as the thread's start-up routine, which then ends the thread.
  BOOL InitInstance() override;

  // Reads the log (CR LF read as a line feed); false after posting 0x410 when it cannot be read.
  bool LoadLog(const std::string& path);
  int CountLogEntries(InstallLogKind kind) const;

  void RunUninstall();
  void DeleteLoggedFiles();
  void UnregisterLoggedControls();
  // The user's files that the install found and kept beside its own, renamed
  // back once the install's file is gone.
  void RestoreKeptCopies();
  void RemoveLoggedFolders();
  void DeleteLoggedKeys();
  // The profiles "<<KORVEL V6>>" of every release, the product's trusted paths
  // in the base profiles, and the product key with the maker's key when empty.
  void RemoveAcadProfiles();
  // The log file, the program's own file when it lies in the install folder,
  // then the install folder and the maker's folder above it when empty.
  void RemoveInstallFolder();
  static void UnregisterServer(const std::string& path);

  // The dialog's Cancel: the work ends at its next entry.
  void RequestStop() { m_nStop = 1; }
  int IsStopRequested() const { return m_nStop.load(); }

  const std::string& LogText() const { return m_log; }

  // Set by the dialog before the thread starts.
  CWnd* m_pMainWnd = nullptr;
  std::string m_installFolder;  // GBK, with a trailing backslash
  std::string m_logPath;
  std::string m_programFile;  // the running program, GBK

 private:
  void send(UINT message, const std::string& path);
  // Whether the entry lies within the installation; reported when it does not.
  bool allowed(bool mayRemove, const std::string& entry);

  std::atomic<int> m_nStop{0};
  std::string m_log;
  std::unique_ptr<InstallScope> m_scope;
};
