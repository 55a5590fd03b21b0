/*
 * Turns what was typed or picked in part save into a path to write, working on the text alone.
 */
#include "tools/edit/part_save_path.h"

#include "ui/file.h"
#include "win/paths.h"

PartSavePathCheck CheckPartSavePath(const CString& typed, CString& path) {
  CString text = typed;
  text.Trim();
  if (text.IsEmpty()) return PartSavePathCheck::kEmpty;
  if (korvelLastFolderSeparator(text) < 0 || (text.GetLength() == 1 && korvelIsFolderSeparator(text[0])))
    return PartSavePathCheck::kNoFolder;
  CString ending = text.Right(4);
  // MakeUpper changes only the four-character copy, so "a.Dwg" keeps its case while "a.txt"
  // becomes "a.txt.dwg".
  if (ending.MakeUpper() != L".DWG") text += L".dwg";
  path = text;
  return PartSavePathCheck::kAccepted;
}

CString PartSaveBrowsePath(const CString& typed, const CString& folder) {
  const CString name = korvelLastFolderSeparator(typed) < 0 ? CString(L"Drawing1.dwg") : korvelFileNameOf(typed);
  return korvelFolderWithSeparator(folder) + name;
}
