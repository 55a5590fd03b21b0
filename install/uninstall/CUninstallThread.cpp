/*
 * Replays the install log on a worker thread in one fixed order, which RunUninstall sets. The
 * steps that follow the log pick their own kind of entry out of m_log and ask m_scope about it
 * before they remove it; a refused entry is reported and the loop goes on. Paths and keys stay GBK
 * text until a wide-character system call needs them. The dialog has to set the public fields and
 * load the log before the thread starts, because the scope is built from m_installFolder.
 */
#include "CUninstallThread.h"

#include <algorithm>
#include <set>

#include "acad_releases.h"
#include "log_entries.h"
#include "product.h"
#include "reg_helpers.h"
#include "registry_tree.h"
#include "rx/text_codec.h"
#include "win/files.h"
#include "win/library.h"
#include "win/paths.h"

namespace {

std::wstring wide(const std::string& gbk) { return korvelFromGbk(gbk); }

// Text other than "0" to "3" ends at HKEY_CURRENT_CONFIG. That deletes nothing, since mayDeleteKey
// accepts HKEY_LOCAL_MACHINE alone, so only "2" can lead to a deletion.
HKEY rootOfDigit(const std::string& digit) {
  if (digit == "0") return HKEY_CLASSES_ROOT;
  if (digit == "1") return HKEY_CURRENT_USER;
  if (digit == "2") return HKEY_LOCAL_MACHINE;
  if (digit == "3") return HKEY_USERS;
  return HKEY_CURRENT_CONFIG;
}

// The trusted paths without the entries that lie in the install folder.
std::string withoutInstallEntries(const std::string& trusted, const std::string& installFolder) {
  std::string kept;
  std::size_t start = 0;
  while (start < trusted.size()) {
    // A last entry without a semicolon ends at the end of the text. With the install folder
    // "D:\K\", "C:\T;D:\K\arx" gives the entries "C:\T" and "D:\K\arx", and "C:\T;" is kept. The
    // folder's trailing backslash keeps "D:\K2\arx" from matching.
    const std::size_t end = std::min(trusted.find(';', start), trusted.size());
    const std::string entry = trusted.substr(start, end - start);
    start = end + 1;
    if (entry.empty() || entry.compare(0, installFolder.size(), installFolder) == 0) continue;
    kept += entry + ";";
  }
  return kept;
}

}  // namespace

CUninstallThread::~CUninstallThread() {
  // The flag has to be set before Join, which would otherwise wait until the whole uninstall has
  // run.
  m_nStop = 1;
  if (isRunning()) Join();
}

BOOL CUninstallThread::InitInstance() {
  RunUninstall();
  return FALSE;
}

bool CUninstallThread::LoadLog(const std::string& path) {
  if (ReadInstallLogFile(path, m_log)) return true;
  if (m_pMainWnd) m_pMainWnd->PostMessage(WM_UNINSTALL_UNREADABLE, 0, 0);
  return false;
}

int CUninstallThread::CountLogEntries(InstallLogKind kind) const {
  return static_cast<int>(LogEntries(m_log, kind).size());
}

void CUninstallThread::send(UINT message, const std::string& path) {
  // SendMessage returns only after the dialog has handled the message, so the pointer into path is
  // valid for the handler's whole run. A handler that keeps the text has to copy it.
  if (m_pMainWnd) m_pMainWnd->SendMessage(message, 0, reinterpret_cast<LPARAM>(path.c_str()));
}

bool CUninstallThread::allowed(bool mayRemove, const std::string& entry) {
  if (!mayRemove) send(WM_UNINSTALL_REFUSED, entry);
  return mayRemove;
}

void CUninstallThread::RunUninstall() {
  // Has to exist before the first step, as the steps below ask it without a null check.
  m_scope = std::make_unique<InstallScope>(m_installFolder);
  DeleteLoggedFiles();
  // A cancelled uninstall keeps the log, the keys and the profiles, so that it can be run again.
  if (IsStopRequested()) return;
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_UNINSTALL_FILES_DONE, 0, 0);
  UnregisterLoggedControls();
  // Comes after both steps that delete files, because a kept copy can take its old name only once
  // the install's file has left it.
  RestoreKeptCopies();
  RemoveLoggedFolders();
  DeleteLoggedKeys();
  if (IsStopRequested()) return;
  RemoveAcadProfiles();
  RemoveInstallFolder();
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_UNINSTALL_DONE, 0, 0);
}

void CUninstallThread::DeleteLoggedFiles() {
  // The log goes last, so that an uninstall that stops half-way can be run
  // again; a control goes once it is unregistered, which needs its file.
  std::set<std::string> later{korvelHostPath(wide(m_logPath))};
  for (const std::string& control : LogEntries(m_log, InstallLogKind::RegCtrl)) later.insert(korvelHostPath(wide(control)));
  for (const std::string& file : LogEntries(m_log, InstallLogKind::FileCopy)) {
    if (IsStopRequested()) return;
    if (!allowed(m_scope->mayDeleteFile(file), file)) continue;
    if (!later.count(korvelHostPath(wide(file)))) DeleteFileW(wide(file).c_str());
    // Sent for a file put off to a later step too, and whatever DeleteFileW returned, so the
    // messages follow the permitted entries of the log.
    send(WM_UNINSTALL_DELETED, file);
  }
}

void CUninstallThread::UnregisterLoggedControls() {
  for (const std::string& control : LogEntries(m_log, InstallLogKind::RegCtrl)) {
    if (IsStopRequested()) return;
    if (!allowed(m_scope->mayUnregister(control), control)) continue;
    // The control is unregistered while its file still exists, since its own code does the work;
    // the deletion that DeleteLoggedFiles put off follows.
    UnregisterServer(control);
    DeleteFileW(wide(control).c_str());
  }
}

void CUninstallThread::RestoreKeptCopies() {
  for (const std::string& kept : LogEntries(m_log, InstallLogKind::KeptCopy)) {
    if (IsStopRequested()) return;
    const std::string original = keptCopyOriginal(kept);
    // Both names must lie within the installation, as the rename touches both. An empty original,
    // meaning no old name could be derived, is refused as well.
    if (!allowed(!original.empty() && m_scope->mayDeleteFile(kept) && m_scope->mayDeleteFile(original), kept)) continue;
    // When the original name is still taken, the copy keeps its present name and nothing is
    // overwritten.
    if (!PathFileExistsW(wide(original).c_str())) MoveFileW(wide(kept).c_str(), wide(original).c_str());
  }
}

void CUninstallThread::RemoveLoggedFolders() {
  std::vector<std::string> folders = LogEntries(m_log, InstallLogKind::MadeDir);
  // The log names a folder before those made inside it, so it is walked backwards: A\B goes before
  // A. RemoveDirectoryW fails on a folder that still holds something, which leaves the user's
  // files in place.
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    if (IsStopRequested()) return;
    if (allowed(m_scope->mayRemoveFolder(*it), *it)) RemoveDirectoryW(wide(*it).c_str());
  }
}

void CUninstallThread::DeleteLoggedKeys() {
  for (const std::string& entry : LogEntries(m_log, InstallLogKind::RegKey)) {
    if (IsStopRequested()) return;
    const std::size_t comma = entry.find(',');
    if (comma == std::string::npos) {
      send(WM_UNINSTALL_REFUSED, entry);
      continue;
    }
    // "2,SOFTWARE\X" splits at index 1 into HKEY_LOCAL_MACHINE and "SOFTWARE\X".
    const HKEY root = rootOfDigit(entry.substr(0, comma));
    const std::string key = entry.substr(comma + 1);
    if (allowed(InstallScope::mayDeleteKey(root, key), entry)) RegDeleteKeyW(root, wide(key).c_str());
  }
}

void CUninstallThread::RemoveAcadProfiles() {
  for (const AcadRelease& release : acadReleases()) {
    const std::string product = AcadProfileProductKey(release);
    const std::string profiles = acadProfilesKey(release, product);
    DeleteKeyTree(HKEY_CURRENT_USER, wide(profiles + kProfileName));
    // Other releases lose only the product's profile; their base profiles are left as they are.
    if (release.year != 2014) continue;
    for (const std::string& base : release.baseProfiles) {
      const std::string variables = profiles + base + "\\Variables";
      if (!KeyExists(HKEY_CURRENT_USER, wide(variables))) continue;
      std::string trusted;
      if (RegReadUserString(variables, "TRUSTEDPATHS", trusted))
        RegWriteUserString(variables, "TRUSTEDPATHS", withoutInstallEntries(trusted, m_installFolder));
    }
  }
  // The log may have had this key deleted already; the call then fails without effect. It must be
  // gone before DeleteEmptyKeys, which starts at its parent and stops at a key that still holds
  // something.
  RegDeleteKeyW(HKEY_LOCAL_MACHINE, wide(kProductKey).c_str());
  DeleteEmptyKeys(HKEY_LOCAL_MACHINE, wide(kProductKey), wide(kMakerKey));
}

void CUninstallThread::RemoveInstallFolder() {
  // The log and the program have to go first, or the install folder would not be empty and
  // RemoveDirectoryW would fail.
  DeleteFileW(wide(m_logPath).c_str());
  if (!m_programFile.empty() && m_scope->mayDeleteFile(m_programFile)) DeleteFileW(wide(m_programFile).c_str());
  std::string folder = m_installFolder;
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  if (!RemoveDirectoryW(wide(folder).c_str())) return;
  const std::size_t slash = folder.find_last_of("\\/");
  // The folder above is considered only when the install folder has the expected name, and it must
  // then bear the maker's name itself. An installation in a folder of another name leaves its
  // parent alone.
  if (slash == std::string::npos || !korvelSameFileName(folder.substr(slash + 1), "KORVEL")) return;
  const std::string maker = folder.substr(0, slash);
  const std::size_t makerSlash = maker.find_last_of("\\/");
  if (korvelSameFileName(maker.substr(makerSlash == std::string::npos ? 0 : makerSlash + 1), kMakerFolder))
    RemoveDirectoryW(wide(maker).c_str());
}

void CUninstallThread::UnregisterServer(const std::string& path) {
  const HMODULE module = LoadLibraryW(wide(path).c_str());
  // A module that does not load, or lacks the export, is passed over; the caller still deletes its
  // file.
  if (!module) return;
  using UnregisterFunction = long (*)();
  if (const auto unregister = reinterpret_cast<UnregisterFunction>(GetProcAddress(module, "DllUnregisterServer")))
    unregister();
  // Windows does not delete the file of a loaded module, so it is released before the caller's
  // DeleteFileW.
  FreeLibrary(module);
}
