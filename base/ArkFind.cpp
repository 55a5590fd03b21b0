#include "base/ArkFind.h"

#include <cmath>

#include "ge/tolerance.h"
#include "win/files.h"
#include "win/findfile.h"
#include "win/paths.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArkFind)

namespace {

template <typename T, typename Match>
long firstIndex(const AcArray<T>& items, Match matches) {
  for (int i = 0; i < items.length(); ++i)
    if (matches(items[i])) return i;
  return -1;
}

bool isAbsolute(const CString& path) {
  if (path.IsEmpty()) return false;
  return korvelIsFolderSeparator(path[0]) || (path.GetLength() > 1 && path[1] == L':');
}

bool keeps(const CString& name, const CString& prefix) {
  if (prefix.IsEmpty()) return true;
  return name.GetLength() > prefix.GetLength() && name.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

// Lists the folder without making it the current directory, so that nothing else in the process sees
// the current directory change. False when the folder cannot be entered.
bool listFiles(const CString& folder, const CString& pattern, const CString& prefix, CStringArray& names) {
  const DWORD attributes = GetFileAttributesW(folder);
  if (folder.IsEmpty() || attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  const CString search = isAbsolute(pattern) ? pattern : folder + L"\\" + pattern;
  WIN32_FIND_DATAW found{};
  HANDLE handle = FindFirstFileW(search, &found);
  if (handle == INVALID_HANDLE_VALUE) return true;
  do {
    const CString name = found.cFileName;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    if (keeps(name, prefix)) names.Add(name);
  } while (FindNextFileW(handle, &found));
  FindClose(handle);
  return true;
}

}  // namespace

long ArkFind::Arx_FindstrInstrArr(CString text, CStringArray& texts) {
  for (INT_PTR i = 0; i < texts.GetSize(); ++i)
    if (texts[i].CompareNoCase(text) == 0) return static_cast<long>(i);
  return -1;
}

long ArkFind::Arx_FindNumInNumArr(double x, AcArray<double> numbers) {
  return firstIndex(numbers, [x](double n) { return std::fabs(x - n) < 1e-8; });
}

long ArkFind::Arx_FindNumInNumArr(int x, AcArray<int> numbers) {
  return firstIndex(numbers, [x](int n) { return n == x; });
}

long ArkFind::Arx_FindPointInPtArr(AcGePoint3d point, AcArray<AcGePoint3d> points) {
  return firstIndex(points, [&point](const AcGePoint3d& p) { return p.isEqualTo(point, AcGeContext::gTol); });
}

long ArkFind::Arx_FindIdInIdArr(AcDbObjectId id, AcArray<AcDbObjectId> ids) {
  return firstIndex(ids, [id](AcDbObjectId other) { return other == id; });
}

void ArkFind::Arx_FindFile(CString folder, CString pattern, CStringArray& names) {
  names.RemoveAll();
  listFiles(folder, pattern, CString(), names);
}

bool ArkFind::Arx_FindFile(CString folder, CString prefix, CString pattern, CStringArray& names) {
  if (pattern.IsEmpty() || folder.IsEmpty()) return false;
  names.RemoveAll();
  return listFiles(folder, pattern, prefix, names);
}
