/*
 * Shifts the pattern of a hatch by the vector between two picked points while its outline stays
 * put. AdjustHatchArray gathers the pattern data and a boundary, asks for the points and calls
 * ShiftHatchPattern, which makes a new hatch under a shifted UCS and lets it take over from the
 * old one. Where no boundary object is left, temporary curves are rebuilt from the hatch and
 * erased at the end.
 */
#include "tools/frame/HatchPatternMove.h"

#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxSystemVar.h"
#include "common/PatternOriginUcs.h"
#include "common/RebuildHatchWithOrigin.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "tools/frame/hatch_boundary.h"
#include "tools/frame/hatch_selection.h"

namespace {

// OSMODE is a sum of bits: 1 for endpoints plus 32 for intersections.
constexpr int kEndpointAndIntersectionSnaps = 33;

struct HatchPattern {
  CString name;
  double scale = 1;
  double angle = 0;
  AcDbObjectIdArray boundary;
};

// The hatch is closed again on return, so the later steps can open it themselves.
bool ReadHatchPattern(AcDbObjectId id, HatchPattern& pattern) {
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
  if (hatch.openStatus() != Acad::eOk) return false;
  pattern.name = hatch->patternName();
  pattern.scale = hatch->patternScale();
  pattern.angle = hatch->patternAngle();
  AcDbObjectIdArray associated;
  if (hatch->associative()) hatch->getAssocObjIds(associated);
  // An erased boundary object bounds nothing any more.
  for (int k = 0; k < associated.length(); ++k)
    if (!associated[k].isErased()) pattern.boundary.append(associated[k]);
  return true;
}

// The move and placement points; false when either prompt is not answered with a point.
bool AskShift(AcGePoint3d& from, AcGePoint3d& to) {
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\n指定移动点:", a) != RTNORM) return false;
  if (acedGetPoint(nullptr, L"\n指定布置点:", b) != RTNORM) return false;
  from = AcGePoint3d(a[0], a[1], a[2]);
  to = AcGePoint3d(b[0], b[1], b[2]);
  return true;
}

}  // namespace

void AdjustHatchArray() {
  AcDbObjectIdArray hatches;
  if (!SelectHatches(hatches)) return;
  // Only the first hatch of the selection is shifted.
  const AcDbObjectId hatch = hatches[0];
  HatchPattern pattern;
  if (!ReadHatchPattern(hatch, pattern)) {
    acutPrintf(L"\n填充图案无法位移!");
    return;
  }
  // Holds only curves made here, so that the erasing at the end never touches the user's own
  // boundary objects.
  AcArray<AcDbObjectId> temporary;
  if (pattern.boundary.isEmpty()) {
    RebuildHatchBoundary(hatch, temporary);
    pattern.boundary = temporary;
  }
  if (pattern.boundary.isEmpty()) {
    acutPrintf(L"\n填充图案无法位移!");
    return;
  }
  ArxEntity::Arx_HightAllEnt(hatch);
  int osmode = 0;
  // The user's snap setting is kept and written back below, also when AskShift is broken off; a
  // return in between would leave the changed snaps and the highlight behind.
  ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
  ArxSystemVar::Arx_setSysVar(L"OSMODE", kEndpointAndIntersectionSnaps);
  AcGePoint3d from, to;
  if (AskShift(from, to))
    ShiftHatchPattern(hatch, pattern.boundary, pattern.name, pattern.scale, pattern.angle, from, to);
  ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
  ArxEntity::Arx_UnHightAllEnt(hatch);
  // These curves bound the new hatch while it is made, so they go only after the shift.
  for (int k = 0; k < temporary.length(); ++k) ArxEntity::Arx_EraseEntity(temporary[k]);
}

void ShiftHatchPattern(AcDbObjectId hatch, AcDbObjectIdArray boundary, CString pattern, double scale, double angle,
                       AcGePoint3d from, AcGePoint3d to) {
  // Only x and y count: moving from (2,3) to (5,7) shifts by (3,4). The object must exist before
  // the hatch is made, since the pattern is laid out from the UCS in force.
  PatternOriginUcs ucs(hatch, AcGeVector2d(to.x - from.x, to.y - from.y));
  if (!ucs.ready()) return;
  AcDbObjectId made;
  if (!ArxHatch::Arx_HatchEntUsePattern(boundary, pattern, scale, angle, made) || made.isNull()) {
    // Several closed outlines (an outer boundary and its islands) make no single loop: the host's hatch command
    // nests them.
    made = boundary.length() > 1 ? RehatchBoundary(hatch, boundary, pattern, scale, angle) : AcDbObjectId();
  }
  // When neither way yields a hatch, the old one is not handed to TakeOver.
  if (!made.isNull()) ucs.TakeOver(hatch, made);
}
