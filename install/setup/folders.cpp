/*
 * Joins paths, makes folders and lists files for the install thread, with paths held as GBK and
 * widened for each Windows call. MakeFolder creates missing parents from the top down, and
 * ListFiles builds its search pattern with AppendPath.
 */
#include "find_guard.h"
#include "retry_boxes.h"
#include "rx/text_codec.h"
#include "setup_thread.h"
#include "ui/message_box.h"

std::string CSetupThread::AppendPath(const std::string& folder, const std::string& name) {
  // A folder of at most two characters, such as D:, is left out and the name returned alone.
  if (folder.size() <= 2) return name;
  const char last = folder.back();
  return last == '\\' || last == '/' ? folder + name : folder + "\\" + name;
}

BOOL CSetupThread::MakeFolder(const std::string& path) {
  // Logged before any work, so a folder that already existed is recorded as well.
  LogMadeDir(path);
  // The index runs one past the end to take in the last folder. D:\A\B yields D:, which is
  // skipped, then D:\A and D:\A\B.
  for (std::size_t i = 0; i <= path.size(); ++i) {
    const bool separator = i < path.size() && (path[i] == '\\' || path[i] == '/');
    if (!separator && i < path.size()) continue;
    const std::string prefix = path.substr(0, i);
    // A path ending in a separator had its last folder made at that separator, so the full text is
    // skipped.
    if (prefix.empty() || prefix.back() == ':' || (i == path.size() && (prefix.back() == '\\' || prefix.back() == '/')))
      continue;
    const std::wstring wide = korvelFromGbk(prefix);
    if (PathFileExistsW(wide.c_str())) continue;
    while (!CreateDirectoryW(wide.c_str(), nullptr)) {
      if (AskFolderNotCreated(m_pMainWnd, korvelApplicationName(), wide) != IDRETRY) return FALSE;
    }
  }
  return TRUE;
}

void CSetupThread::ListFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names) {
  // The search names the folder itself rather than making it the process's
  // current folder, which the other threads and the machine's relative paths share.
  names.clear();
  WIN32_FIND_DATAW found{};
  const FindGuard search(FindFirstFileW(korvelFromGbk(AppendPath(folder, pattern)).c_str(), &found));
  if (!search.valid()) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L".." || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    names.push_back(korvelToGbk(name));
  } while (FindNextFileW(search.get(), &found));
}
