#include "tools/edit/part_save_path.h"

#include <algorithm>

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

int lastSeparator(const CString& text) { return std::max(text.ReverseFind(L'\\'), text.ReverseFind(L'/')); }

}  // namespace

PartSavePathCheck CheckPartSavePath(const CString& typed, CString& path) {
  CString text = typed;
  text.Trim();
  if (text.IsEmpty()) return PartSavePathCheck::kEmpty;
  if (lastSeparator(text) < 0 || (text.GetLength() == 1 && isSeparator(text[0]))) return PartSavePathCheck::kNoFolder;
  CString ending = text.Right(4);
  if (ending.MakeUpper() != L".DWG") text += L".dwg";
  path = text;
  return PartSavePathCheck::kAccepted;
}

CString PartSaveBrowsePath(const CString& typed, const CString& folder) {
  const int cut = lastSeparator(typed);
  const CString name = cut < 0 ? CString(L"Drawing1.dwg") : typed.Mid(cut + 1);
  CString path = folder;
  if (path.IsEmpty() || !isSeparator(path[path.GetLength() - 1])) path += L"\\";
  return path + name;
}
