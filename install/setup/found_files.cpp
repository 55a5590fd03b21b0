// What the install finds in the install folder where it copies its files: an
// earlier install's, which it replaces, and the user's own, which it keeps
// beside its own under another name for the uninstaller to give back.
#include <filesystem>

#include "log_entries.h"
#include "rx/text_codec.h"
#include "setup_thread.h"
#include "win/files.h"
#include "win/paths.h"

namespace {

std::wstring wide(const std::string& gbk) { return korvelFromGbk(gbk); }

// The file a path names on this file system, however the path spells its
// separators and case, so that a log written with other spellings still matches.
std::string fileKey(const std::string& path) {
  return std::filesystem::path(korvelHostPath(wide(path))).lexically_normal().string();
}

// The path with its last name spelled as the file found there spells it: the user's README.TXT where the
// install's list says readme.txt, so that the user's file keeps its name through its kept copy.
std::string spelledAsFound(const std::string& path) {
  const std::string found = std::filesystem::path(korvelHostPath(wide(path))).filename().string();
  const std::size_t slash = path.find_last_of("\\/");
  return path.substr(0, slash == std::string::npos ? 0 : slash + 1) + korvelToGbk(korvelFromUtf8(found));
}

bool isFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

void CSetupThread::ReadEarlierLog() {
  std::string log;
  if (!ReadInstallLogFile(AppendPath(m_destinationFolder, kInstallLogName), log)) return;
  for (const std::string& file : LogEntries(log, InstallLogKind::FileCopy)) m_earlierFiles.insert(fileKey(file));
  for (const std::string& kept : LogEntries(log, InstallLogKind::KeptCopy)) {
    const std::string original = keptCopyOriginal(kept);
    if (!original.empty()) m_earlierKept[fileKey(original)] = kept;
  }
}

std::string CSetupThread::KeptCopyName(const std::string& source, const std::string& destination) {
  for (int n = 1;; ++n) {
    const std::string suffix = keptCopySuffix(n);
    if (!PathFileExistsW(wide(destination + suffix).c_str()) && !PathFileExistsW(wide(source + suffix).c_str()))
      return destination + suffix;
  }
}

BOOL CSetupThread::InstallFile(const std::string& source, const std::string& destination) {
  const std::string key = fileKey(destination);
  std::string kept;
  const bool usersFile = isFile(destination) && !m_earlierFiles.count(key);
  const std::string usersName = usersFile ? spelledAsFound(destination) : std::string();
  if (usersFile) {
    kept = KeptCopyName(source, usersName);
    if (!MoveFileW(wide(usersName).c_str(), wide(kept).c_str())) return FALSE;
  } else if (const auto earlier = m_earlierKept.find(key);
             earlier != m_earlierKept.end() && PathFileExistsW(wide(earlier->second).c_str())) {
    // The earlier install kept the user's file: this log has to give it back too.
    kept = earlier->second;
  }
  if (!CopyFileW(wide(source).c_str(), wide(destination).c_str(), FALSE)) {
    if (usersFile) MoveFileW(wide(kept).c_str(), wide(usersName).c_str());
    return FALSE;
  }
  if (kept.empty()) return TRUE;
  LogKeptCopy(kept);
  if (usersFile && m_pMainWnd) m_pMainWnd->SendMessage(WM_SETUP_KEPT_COPY, 0, reinterpret_cast<LPARAM>(kept.c_str()));
  return TRUE;
}
