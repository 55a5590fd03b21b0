#include "schedules/fill_patterns.h"

#include "base/ArkFind.h"
#include "ui/file.h"

namespace {

// The name without the path up to its last folder separator, trailing blanks and its four-character extension.
CString PatternName(CString file) {
  file = korvelFileNameOf(file);
  file.TrimRight();
  return file.Left(std::max(0, file.GetLength() - 4));
}

}  // namespace

CStringArray ListFillPatterns(const CString& patternFolder) {
  CStringArray files;
  for (const wchar_t* prefix : {L"预制砼板", L"砼地砖", L"石料", L"粘土砖"}) {
    CStringArray found;
    ArkFind::Arx_FindFile(patternFolder, prefix, L"*.pat", found);
    files.Append(found);
  }
  CStringArray all;
  ArkFind::Arx_FindFile(patternFolder, L"*.pat", all);
  for (INT_PTR k = 0; k < all.GetSize(); ++k)
    if (ArkFind::Arx_FindstrInstrArr(all[k], files) < 0) files.Add(all[k]);
  CStringArray names;
  for (INT_PTR k = 0; k < files.GetSize(); ++k) names.Add(PatternName(files[k]));
  return names;
}
