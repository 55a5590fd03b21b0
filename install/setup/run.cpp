/*
 * Runs the install in a fixed order on the worker thread. The main folders come first, and the
 * first one that fails records a half-finished install and ends the run. After them come the root
 * files, controls, registry and shortcuts, then the library folders, whose failures are only
 * logged and reported. Both endings go through quit().
 */
#include "product.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "setup_thread.h"

CSetupThread::~CSetupThread() {
  // Set before joining, so that a folder copy under way can end early instead of being awaited in
  // full.
  m_nStop = 1;
  if (isRunning()) Join();
}

const std::vector<std::string>& CSetupThread::MainFolders() {
  static const std::vector<std::string> folders = [] {
    std::vector<std::string> names;
    for (const wchar_t* name : {L"Support", L"Controls", L"Database", L"导出文件", L"模板", L"线型库", L"示例", L"图框",
                                L"填充图案", L"应用图库"})
      names.push_back(korvelToGbk(name));
    return names;
  }();
  return folders;
}

std::vector<std::string> CSetupThread::LibraryFolders(int installType) {
  const std::string library = korvelToGbk(L"图库");
  if (installType == 0) return {library};
  if (installType == 2) return {"DEMO", library};
  return {};
}

int CSetupThread::Run() {
  ReadEarlierLog();
  for (const std::string& name : MainFolders()) {
    // CopyFolder is also FALSE after a requested stop, so a cancel during the main folders takes
    // the failure path too.
    if (CopyFolder(m_sourceFolder + name, m_destinationFolder + name)) continue;
    RecordUnfinishedInstall();
    if (m_pMainWnd) m_pMainWnd->PostMessage(WM_SETUP_FAILED, 0, 0);
    return quit();
  }
  CopyRootFiles();
  RegisterControls();
  WriteRegistry();
  CreateShortcuts();
  // This write lacks the library folders; the second one, after they are copied, adds them.
  WriteUninstallLog(0);
  CopyLibraryFolders();
  WriteUninstallLog(1);
  ReportFinishing();
  if (m_pMainWnd) m_pMainWnd->PostMessage(WM_SETUP_DONE, 0, 0);
  return quit();
}

void CSetupThread::CopyLibraryFolders() {
  for (const std::string& name : LibraryFolders(m_nInstallType)) {
    if (IsStopRequested()) return;
    const std::string destination = m_destinationFolder + name;
    // A stop makes CopyFolder fail as well. It must not be reported as a failed copy, so the loop
    // goes on to the check at its top, which returns.
    if (CopyFolder(m_sourceFolder + name, destination) || IsStopRequested()) continue;
    LogCopyFailed(destination);
    reportCopyFailed(m_sourceFolder + name, destination);
  }
}

void CSetupThread::RecordUnfinishedInstall() {
  RegWriteMachineString(kProductKey, "installPath", m_destinationFolder);
  LogRegKey(HKEY_LOCAL_MACHINE, kProductKey);
  WriteUninstallLog(1);
}

int CSetupThread::quit() {
  // Queued before the message loop starts, so the loop meets it and ends; without it the thread
  // would wait for messages.
  PostThreadMessage(WM_QUIT, 0, 0);
  return CWinThread::Run();
}
