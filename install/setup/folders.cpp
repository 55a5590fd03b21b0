#include "setup_thread.h"

#include <cerrno>
#include <cstring>

#include "rx/text_codec.h"
#include "ui/cstring.h"
#include "ui/message_box.h"
#include "win/files.h"
#include "win/findfile.h"

std::string CSetupThread::AppendPath(const std::string& folder, const std::string& name) {
  if (folder.size() <= 2) return name;
  const char last = folder.back();
  return last == '\\' || last == '/' ? folder + name : folder + "\\" + name;
}

BOOL CSetupThread::MakeFolder(const std::string& path) {
  LogMadeDir(path);
  for (std::size_t i = 0; i <= path.size(); ++i) {
    const bool separator = i < path.size() && (path[i] == '\\' || path[i] == '/');
    if (!separator && i < path.size()) continue;
    const std::string prefix = path.substr(0, i);
    if (prefix.empty() || prefix.back() == ':' || (i == path.size() && (prefix.back() == '\\' || prefix.back() == '/')))
      continue;
    const std::wstring wide = korvelFromGbk(prefix);
    if (PathFileExistsW(wide.c_str())) continue;
    while (!CreateDirectoryW(wide.c_str(), nullptr)) {
      // The system's text for the failure: the C library's, for the errno the host kept.
      const std::wstring reason = korvelFromUtf8(std::strerror(errno));
      CString text;
      text.Format(L"%s\n不能创建文件夹 %s ，\n点击“重试”按钮试图重新创建文件夹；\n点击“取消”按钮将终止程序运行。",
                  reason.c_str(), wide.c_str());
      if (korvelMessageBox(nullptr, text, korvelApplicationName(), MB_RETRYCANCEL | MB_ICONQUESTION) != IDRETRY)
        return FALSE;
    }
  }
  return TRUE;
}

void CSetupThread::ListFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names) {
  // The search names the folder itself rather than making it the process's
  // current folder, which other threads share.
  names.clear();
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(korvelFromGbk(AppendPath(folder, pattern)).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L".." || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    names.push_back(korvelToGbk(name));
  } while (FindNextFileW(search, &found));
  FindClose(search);
}
