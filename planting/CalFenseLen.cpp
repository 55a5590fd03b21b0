// CALFENSELEN: the total length and area of the selected hedges, natural
// hedges first, then the others, each kind grouped by width in the order in
// which a width's first member was selected.
#include <cmath>
#include <cwchar>

#include "base/ArxSelectEntity.h"
#include "ed/printf.h"
#include "planting/HedgeCommand.h"
#include "planting/HedgeXdata.h"

namespace {

double Number(const CString& text) { return std::wcstod(text, nullptr); }

// Moves the entries that `matches` accepts from `hedges` to `out`, keeping the order of both.
template <class Matches>
void MoveMatching(AcDbObjectIdArray& hedges, AcDbObjectIdArray& out, Matches matches) {
  out.removeAll();
  AcDbObjectIdArray rest;
  for (const AcDbObjectId& id : hedges) (matches(id) ? out : rest).append(id);
  hedges = rest;
}

// Prints the width groups of one kind's hedges under its heading.
void PrintWidthGroups(const wchar_t* heading, AcDbObjectIdArray hedges) {
  if (hedges.isEmpty()) return;
  acutPrintf(L"%s", heading);
  while (!hedges.isEmpty()) {
    CString width;
    GetHedgeWidth(hedges[0], width);
    AcDbObjectIdArray group;
    SplitHedgesByWidth(hedges, width, group);
    double total = 0;
    SumHedgeLength(group, total);
    acutPrintf(L"\n        宽度为<%s>, 长度[%0.3f], 面积[%0.3f]", static_cast<const wchar_t*>(width), total,
               total * Number(width));
  }
}

}  // namespace

void SplitHedgesByType(AcDbObjectIdArray& hedges, CString type, AcDbObjectIdArray& out) {
  MoveMatching(hedges, out, [&](const AcDbObjectId& id) {
    CString kind, length;
    GetHedgeTypeAndLength(id, kind, length);
    return kind == type;
  });
}

void SplitHedgesByWidth(AcDbObjectIdArray& hedges, CString width, AcDbObjectIdArray& out) {
  const double wanted = Number(width);
  MoveMatching(hedges, out, [&](const AcDbObjectId& id) {
    CString text;
    GetHedgeWidth(id, text);
    return std::fabs(Number(text) - wanted) < 1e-4;
  });
}

void SumHedgeLength(AcDbObjectIdArray hedges, double& total) {
  total = 0;
  for (const AcDbObjectId& id : hedges) {
    CString kind, length;
    GetHedgeTypeAndLength(id, kind, length);
    total += Number(length);
  }
}

void CmdCalFenseLen() {
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择绿篱:", selected);
  AcDbObjectIdArray hedges;
  for (const AcDbObjectId& id : selected)
    if (IsHedge(id)) hedges.append(id);
  if (hedges.isEmpty()) {
    if (!selected.isEmpty()) acutPrintf(L"\n没有选择到绿篱!");
    return;
  }
  AcDbObjectIdArray natural;
  SplitHedgesByType(hedges, kNaturalHedge, natural);
  acutPrintf(L"\n绿篱长度统计:");
  PrintWidthGroups(L"\n自然绿篱:", natural);
  PrintWidthGroups(L"\n整形绿篱:", hedges);
}
