#include "pipes/CAcadLinetype.h"

#include <vector>

#include "db/database.h"
#include "db/linetypefile.h"
#include "patterns/linetype_file.h"
#include "ui/file.h"
#include "win/paths.h"

namespace {

constexpr const wchar_t* kContinuous = L"Continuous";

bool Matches(const CString& pattern, const wchar_t* name) { return pattern == L"*" || pattern.CompareNoCase(name) == 0; }

}  // namespace

CString CAcadLinetype::path() const {
  return (folder_.IsEmpty() ? folder_ : korvelFolderWithSeparator(folder_)) + file_;
}

bool CAcadLinetype::LoadLinetypes(const CString& pattern) {
  ResetContent();
  if (Matches(pattern, kContinuous)) AddString(kContinuous);
  std::vector<gi::Linetype> linetypes;
  if (gi::readLinetypeFile(korvelHostPath(path().GetString()), linetypes) != Acad::eOk) return false;
  for (const gi::Linetype& type : linetypes)
    if (Matches(pattern, type.name.c_str())) AddString(type.name.c_str());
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
  if (chosen.CompareNoCase(kContinuous) != 0)
    acdbLoadLineTypeFile(chosen, path(), acdbHostApplicationServices()->workingDatabase());
  return chosen;
}
