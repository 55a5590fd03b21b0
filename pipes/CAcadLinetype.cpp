#include "pipes/CAcadLinetype.h"

#include <vector>

#include "db/database.h"
#include "db/linetypefile.h"
#include "patterns/linetype_file.h"
#include "win/paths.h"

CString CAcadLinetype::path() const {
  CString full = folder_;
  if (!full.IsEmpty() && full.Right(1) != L"\\" && full.Right(1) != L"/") full += L"\\";
  return full + file_;
}

bool CAcadLinetype::LoadLinetypes(const CString& pattern) {
  ResetContent();
  std::vector<gi::Linetype> linetypes;
  if (gi::readLinetypeFile(korvelHostPath(path().GetString()), linetypes) != Acad::eOk) return false;
  for (const gi::Linetype& type : linetypes)
    if (pattern == L"*" || pattern.CompareNoCase(type.name.c_str()) == 0) AddString(type.name.c_str());
  return true;
}

CString CAcadLinetype::Linetype(const CString& name) {
  if (name != L"?") {
    const int item = FindStringExact(-1, name);
    if (item >= 0) SetCurSel(item);
    return name;
  }
  CString chosen;
  if (GetCurSel() < 0) return chosen;
  GetLBText(GetCurSel(), chosen);
  acdbLoadLineTypeFile(chosen, path(), acdbHostApplicationServices()->workingDatabase());
  return chosen;
}
