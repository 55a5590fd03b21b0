/*
 * Copies the medium's folders and root files into the install folder and tells the main window how
 * it goes. CopyFolder walks a tree by calling itself, while CopyRootFiles takes one flat list.
 * Both hand each file to InstallFile and log the outcome, and a file that fails does not stop the
 * rest. The reports are sent messages, so the copying waits for the window.
 */
#include <strings.h>

#include "find_guard.h"
#include "folder_text.h"
#include "retry_boxes.h"
#include "rx/text_codec.h"
#include "setup_thread.h"
#include "ui/message_box.h"
#include "win/files.h"

namespace {

bool sameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

}  // namespace

BOOL CSetupThread::CopyFolder(const std::string& sourceFolder, const std::string& destination) {
  const std::string source = withSeparator(sourceFolder);
  const std::wstring pattern = korvelFromGbk(source + "*.*");
  WIN32_FIND_DATAW found{};
  HANDLE handle = FindFirstFileW(pattern.c_str(), &found);
  // Retry searches again and Abort ends the copy. Ignore leaves the handle invalid: the
  // destination folder is still made, and the call then succeeds with nothing copied.
  while (handle == INVALID_HANDLE_VALUE) {
    const int answer = AskMissingSourceFolder(m_pMainWnd, korvelApplicationName(), korvelFromGbk(source));
    if (answer == IDABORT) return FALSE;
    if (answer == IDIGNORE) break;
    handle = FindFirstFileW(pattern.c_str(), &found);
  }
  const FindGuard search(handle);
  if (!MakeFolder(destination)) return FALSE;
  if (!search.valid()) return TRUE;
  do {
    const std::string name = korvelToGbk(found.cFileName);
    if (name == "." || name == "..") continue;
    const std::string from = source + name;
    const std::string to = AppendPath(destination, name);
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      // A FALSE from below, after Abort, a folder that could not be made or a stop, unwinds every
      // level.
      if (!CopyFolder(from, to)) return FALSE;
    } else if (InstallFile(from, to)) {
      // CopyFileW carries the source's attributes over, so files from a read-only medium would
      // otherwise stay read-only.
      SetFileAttributesW(korvelFromGbk(to).c_str(), FILE_ATTRIBUTE_NORMAL);
      LogFileCopy(to);
    } else {
      // Reported and recorded rather than skipped: the install is not whole.
      LogCopyFailed(to);
      reportCopyFailed(from, to);
    }
    ReportProgress(from, to);
    // Checked after each entry, so a stop request lets the current file finish and be logged
    // first.
    if (IsStopRequested()) return FALSE;
  } while (FindNextFileW(search.get(), &found));
  return TRUE;
}

void CSetupThread::CopyRootFiles() {
  std::vector<std::string> names;
  ListFiles(m_sourceFolder, "*.*", names);
  for (const std::string& name : names) {
    // The installer's own programs stay on the medium; the comparison ignores case.
    if (sameName(name, "setup.exe") || sameName(name, "setup-64.exe")) continue;
    // Plain joining: both m_sourceFolder and m_destinationFolder need their trailing separator
    // here.
    const std::string to = m_destinationFolder + name;
    // Only a file the install wrote is recorded for the uninstaller to remove.
    if (!InstallFile(m_sourceFolder + name, to)) {
      LogCopyFailed(to);
      reportCopyFailed(m_sourceFolder + name, to);
      continue;
    }
    LogFileCopy(to);
    if (sameName(name, "KORVELV6.0.ico")) SetFileAttributesW(korvelFromGbk(to).c_str(), FILE_ATTRIBUTE_HIDDEN);
  }
}

void CSetupThread::ReportProgress(const std::string& source, const std::string& destination) {
  if (!m_pMainWnd) return;
  // SendMessage returns only after the window has handled the message, so the pointers into both
  // strings stay valid that long. A posted message could outlive them.
  m_pMainWnd->SendMessage(WM_SETUP_PROGRESS, reinterpret_cast<WPARAM>(source.c_str()),
                          reinterpret_cast<LPARAM>(destination.c_str()));
}

void CSetupThread::reportCopyFailed(const std::string& source, const std::string& destination) {
  if (!m_pMainWnd) return;
  m_pMainWnd->SendMessage(WM_SETUP_COPY_FAILED, reinterpret_cast<WPARAM>(source.c_str()),
                          reinterpret_cast<LPARAM>(destination.c_str()));
}

void CSetupThread::ReportFinishing() {
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_SETUP_FINISHING, 0, 0);
}
