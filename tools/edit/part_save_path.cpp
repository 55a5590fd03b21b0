#include "tools/edit/part_save_path.h"

#include <algorithm>

#include "win/paths.h"

namespace {

int lastSeparator(const CString& text) { return std::max(text.ReverseFind(L'\\'), text.ReverseFind(L'/')); }

}  // namespace

PartSavePathCheck CheckPartSavePath(const CString& typed, CString& path) {
  CString text = typed;
  text.Trim();
  if (text.IsEmpty()) return PartSavePathCheck::kEmpty;
  if (lastSeparator(text) < 0 || (text.GetLength() == 1 && korvelIsFolderSeparator(text[0]))) return PartSavePathCheck::kNoFolder;
  CString ending = text.Right(4);
  if (ending.MakeUpper() != L".DWG") text += L".dwg";
  path = text;
  return PartSavePathCheck::kAccepted;
}

CString PartSaveBrowsePath(const CString& typed, const CString& folder) {
  const int cut = lastSeparator(typed);
  const CString name = cut < 0 ? CString(L"Drawing1.dwg") : typed.Mid(cut + 1);
  CString path = folder;
  if (path.IsEmpty() || !korvelIsFolderSeparator(path[path.GetLength() - 1])) path += L"\\";
  return path + name;
}
