#include "win/findfile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <memory>
#include <mutex>
#include <map>
#include <string>
#include <vector>

#include "win/paths.h"

namespace {

struct Search {
  std::vector<WIN32_FIND_DATAW> matches;
  std::size_t next = 0;
};

// Searches handed out and not yet closed, so that a stray handle is refused.
std::mutex searchesMutex;
std::map<HANDLE, std::unique_ptr<Search>> searches;

FILETIME fileTime(const timespec& t) {
  // 100-nanosecond steps since 1601-01-01.
  constexpr std::uint64_t kEpochDifference = 116444736000000000ull;
  const std::uint64_t ticks = kEpochDifference + static_cast<std::uint64_t>(t.tv_sec) * 10000000ull +
                              static_cast<std::uint64_t>(t.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

bool describe(const std::string& folder, const std::string& name, WIN32_FIND_DATAW& data) {
  const std::wstring wide = korvelWideName(name);
  if (wide.size() >= MAX_PATH) return false;
  struct stat st {};
  if (::stat((folder + "/" + name).c_str(), &st) != 0) return false;
  data = WIN32_FIND_DATAW{};
  data.dwFileAttributes = GetFileAttributesW((korvelWideName(folder) + L"/" + wide).c_str());
  data.ftCreationTime = fileTime(st.st_mtim);
  data.ftLastAccessTime = fileTime(st.st_atim);
  data.ftLastWriteTime = fileTime(st.st_mtim);
  data.nFileSizeHigh = static_cast<DWORD>(static_cast<std::uint64_t>(st.st_size) >> 32);
  data.nFileSizeLow = static_cast<DWORD>(st.st_size);
  std::wmemcpy(data.cFileName, wide.c_str(), wide.size() + 1);
  return true;
}

bool nameLess(const WIN32_FIND_DATAW& a, const WIN32_FIND_DATAW& b) {
  const std::wstring_view x = a.cFileName, y = b.cFileName;
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                      [](wchar_t p, wchar_t q) { return std::towupper(p) < std::towupper(q); });
}

bool matchFrom(std::wstring_view pattern, std::wstring_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == L'*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (matchFrom(pattern.substr(1), name.substr(skip))) return true;
    return false;
  }
  if (name.empty()) return false;
  const bool same = pattern.front() == L'?' || std::towupper(pattern.front()) == std::towupper(name.front());
  return same && matchFrom(pattern.substr(1), name.substr(1));
}

}  // namespace

bool korvelMatchFileName(std::wstring_view pattern, std::wstring_view name) {
  return pattern == L"*.*" ? true : matchFrom(pattern, name);
}

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW found) {
  const std::wstring full = korvelMapFileKind(korvelForwardSlashes(pattern ? pattern : L""));
  const std::size_t slash = full.rfind(L'/');
  const std::wstring mask = slash == std::wstring::npos ? full : full.substr(slash + 1);
  const std::wstring folderPart = slash == std::wstring::npos ? L"." : (slash == 0 ? L"/" : full.substr(0, slash));
  const std::string folder = korvelFindWithoutCase(korvelFilePath(folderPart).native());

  auto search = std::make_unique<Search>();
  WIN32_FIND_DATAW data;
  for (const char* dot : {".", ".."})
    if (korvelMatchFileName(mask, korvelWideName(dot)) && describe(folder, dot, data)) search->matches.push_back(data);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (korvelMatchFileName(mask, korvelWideName(name)) && describe(folder, name, data)) search->matches.push_back(data);
  }
  std::stable_sort(search->matches.begin(), search->matches.end(), nameLess);
  if (search->matches.empty() || !found) {
    SetLastError(ec ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *found = search->matches[search->next++];
  const HANDLE handle = search.get();
  std::lock_guard guard(searchesMutex);
  searches.emplace(handle, std::move(search));
  return handle;
}

BOOL FindNextFileW(HANDLE handle, LPWIN32_FIND_DATAW found) {
  std::lock_guard guard(searchesMutex);
  const auto it = searches.find(handle);
  if (it == searches.end() || !found) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  Search& search = *it->second;
  if (search.next >= search.matches.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *found = search.matches[search.next++];
  return TRUE;
}

BOOL FindClose(HANDLE handle) {
  std::lock_guard guard(searchesMutex);
  if (searches.erase(handle) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
