/*
 * Fills outlines with a hatch pattern whose scale the user can retry, and can shift the pattern by
 * rebuilding the hatch. CmdFillPattern takes its boundary from selected entities, a drawn outline
 * or an outline found round a picked point, and passes it to one of the two fill methods; both run
 * HatchUntilScaled, then FinishHatch. A shift replaces the hatch by a new entity, so callers must
 * go on with the id they get back. The UCS "PLOMUCS" is shared by successive shifts and holds the
 * base they start from.
 */
#include "schedules/PatternFill.h"

#include <cmath>
#include <cwchar>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "common/HatchOrigin.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/open.h"
#include "db/ray.h"
#include "db/ucs.h"
#include "ed/cmdline.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "planting/RayBoundary.h"
#include "planting/TarvoSoftResources.h"
#include "planting/planting_hatch.h"
#include "schedules/CDlgFill.h"

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.1415926;
// What the user is told when no outline is found round the picked point, as planting's pick says it, and when the
// hatch is not made, as -BHATCH says it.
constexpr const wchar_t* kNoBoundary = L"\n未找到封闭边界!";
constexpr const wchar_t* kNoHatch = L"\n无法创建图案填充。";

// Checked before a hatch is erased or recoloured, so that an id which is no hatch of this pattern
// leaves its entity untouched.
bool HatchOfPattern(AcDbObjectId id, const CString& pattern) {
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
  return hatch.openStatus() == Acad::eOk && pattern.CompareNoCase(hatch->patternName()) == 0;
}

// "-bhatch" over the set until the user stops answering the scale prompt; each new pass replaces the hatch of the
// previous one. The hatch of the last pass, or null.
AcDbObjectId HatchUntilScaled(const AcDbObjectIdArray& boundaries, const CString& pattern, const AcCmColor& color,
                              double angle, double scale) {
  IdSelectionSet set(boundaries);
  CmdEchoOff echo;
  AcDbObjectId hatch;
  for (double s = scale;;) {
    if (!hatch.isNull() && HatchOfPattern(hatch, pattern)) ArxEntity::Arx_EraseEntity(hatch);
    // The prompt shows s but the command gets 50 times as much: a scale of 1 is hatched with 50.
    // The angle comes in radians and goes out in degrees.
    hatch = BhatchPattern(set.get(), pattern, s * 50, angle * kRadiansToDegrees);
    if (!hatch.isNull() && HatchOfPattern(hatch, pattern)) ArxEntity::Arx_ChangeEntColor(hatch, color);
    CString prompt;
    prompt.Format(L"\n请输入填充图案比例<%0.3f>:", s);
    // Zero and negative scales are refused by the prompt itself, so they do not reach the next
    // pass.
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    double typed = 0;
    // Anything but a number, Enter and Esc alike, ends the loop and keeps the hatch just made.
    if (acedGetReal(prompt, &typed) != RTNORM) return hatch;
    s = typed;
  }
}

// The hatch moved when asked (the moved one replaces it), then put under everything else.
AcDbObjectId FinishHatch(AcDbObjectId hatch, int movePatternOrigin) {
  if (movePatternOrigin) {
    AcDbObjectId moved;
    MoveHatchPattern(hatch, moved);
    // When the move is cancelled or fails, the unmoved hatch is kept and still goes to the bottom.
    if (!moved.isNull()) hatch = moved;
  }
  AcArray<AcDbObjectId> bottom;
  bottom.append(hatch);
  ArxEntity::Arx_MoveEntToBottom_2(bottom);
  return hatch;
}

// Fills a closed outline made for the fill and erases it afterwards.
void FillOutline(AcDbObjectId outline, const CDlgFill& dialog) {
  // The highlight shows which outline is being filled while the prompts run. The outline is still
  // in the drawing when this returns; erasing it is up to the caller.
  ArxEntity::Arx_HightAllEnt(outline);
  FillBoundaryWithPattern(outline, dialog.patternName, dialog.fillColor, dialog.patternAngle, dialog.patternScale,
                          dialog.movePatternOrigin);
  ArxEntity::Arx_UnHightAllEnt(outline);
}

// The origin of the UCS record.
bool UcsOrigin(AcDbObjectId ucs, AcGePoint3d& origin) {
  AcDbObjectPointer<AcDbUCSTableRecord> record(ucs, AcDb::kForRead);
  if (record.openStatus() != Acad::eOk) return false;
  origin = record->origin();
  return true;
}

// The hatch's pattern lines are laid from the origin of the UCS it was made in.
void LayPatternFrom(AcDbObjectId hatch, const AcGePoint3d& origin) {
  AcDbObjectPointer<AcDbHatch> opened(hatch, AcDb::kForWrite);
  if (opened.openStatus() == Acad::eOk) opened->setOriginPoint(AcGePoint2d(origin.x, origin.y));
}

void SetPlomUcsOrigin(const AcGePoint3d& origin) {
  // The three arrays run in parallel: one name, its origin and its angle, here 0.
  CStringArray names;
  names.Add(L"PLOMUCS");
  AcArray<AcGePoint3d> origins;
  origins.append(origin);
  AcArray<double> angles;
  angles.append(0.0);
  ArxUCS::Arx_setAllCoordinate(names, origins, angles);
}

}  // namespace

bool IsFillBoundary(AcDbObjectId id) {
  return ArxJudgeClass::Arx_JudgeIsPolyline(id) || ArxJudgeClass::Arx_JudgeIsAcDbCircle(id) ||
         ArxJudgeClass::Arx_JudgeIsAcDbEllipse(id) || ArxJudgeClass::Arx_JudgeIsAcDbRegion(id) ||
         ArxJudgeClass::Arx_JudgeIsSpline(id);
}

void FillBoundaryWithPattern(AcDbObjectId boundary, CString pattern, AcCmColor color, double angle, double scale,
                             int movePatternOrigin) {
  AcDbObjectIdArray inner, boundaries;
  // Inner outlines are optional: with none selected, the outer boundary alone is hatched.
  ArxSelectEntity::Arx_SelectEntity(L"\n选择内轮廓:", inner);
  boundaries.append(boundary);
  boundaries.append(inner);
  AcDbObjectId hatch = HatchUntilScaled(boundaries, pattern, color, angle, scale);
  if (hatch.isNull()) {
    acutPrintf(kNoHatch);
    return;
  }
  // Comes before the layer change, because a move may put a new entity in the hatch's place.
  hatch = FinishHatch(hatch, movePatternOrigin);
  CString layer;
  if (ArxEntity::Arx_GetEntLayer(boundary, layer)) ArxEntity::Arx_ChangeEntLayer(hatch, layer);
}

void FillBoundariesWithPattern(const AcDbObjectIdArray& boundaries, CString pattern, AcCmColor color, double angle,
                               double scale, int movePatternOrigin, AcDbObjectIdArray& hatches) {
  hatches.setLogicalLength(0);
  const AcDbObjectId hatch = HatchUntilScaled(boundaries, pattern, color, angle, scale);
  // An empty list is the sign of failure that CmdFillPattern checks for.
  if (!hatch.isNull()) hatches.append(FinishHatch(hatch, movePatternOrigin));
}

void MoveHatchPattern(AcDbObjectId hatch, AcDbObjectId& newHatch) {
  // Stays null unless a hatch was rebuilt, and FinishHatch then keeps the old one.
  newHatch = AcDbObjectId::kNull;
  CString pattern;
  double scale = 1, angle = 0;
  AcDbObjectIdArray boundaries, temporary;
  {
    // The inner block closes the hatch before the rebuild, which erases it and so needs it free.
    AcDbObjectPointer<AcDbHatch> opened(hatch, AcDb::kForRead);
    if (opened.openStatus() != Acad::eOk) {
      acutPrintf(L"\n填充图案无法位移!");
      return;
    }
    pattern = opened->patternName();
    scale = opened->patternScale();
    angle = opened->patternAngle();
    // An associative hatch names its own boundary entities, which belong to the drawing and must
    // survive.
    if (opened->associative()) opened->getAssocObjIds(boundaries);
  }
  if (boundaries.isEmpty()) {
    // Otherwise outlines are generated from the hatch. They are also kept in a list of their own,
    // so that the end of the method erases these and not the user's entities.
    ArxHatch::Arx_GetBoundOfHatch(hatch, temporary);
    boundaries = temporary;
  }
  if (boundaries.isEmpty()) {
    acutPrintf(L"\n填充图案无法位移!");
    return;
  }
  ArxEntity::Arx_HightAllEnt(hatch);
  {
    CmdEchoOff echo;
    int osmode = 0;
    // The user's snap setting is saved, replaced for the two picks and put back afterwards, also
    // when a pick is cancelled.
    ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
    ArxSystemVar::Arx_setSysVar(L"OSMODE", 33);
    ads_point from, to;
    if (acedGetPoint(nullptr, L"\n指定移动点:", from) == RTNORM && acedGetPoint(from, L"\n指定布置点:", to) == RTNORM)
      newHatch = RehatchWithPatternOrigin(hatch, boundaries, pattern, scale, angle,
                                          AcGePoint3d(from[0], from[1], from[2]), AcGePoint3d(to[0], to[1], to[2]));
    ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
  }
  // After a successful rebuild the old hatch is erased, so the new id is the one to use.
  ArxEntity::Arx_UnHightAllEnt(newHatch.isNull() ? hatch : newHatch);
  for (int k = 0; k < temporary.length(); ++k) ArxEntity::Arx_EraseEntity(temporary[k]);
}

AcDbObjectId RehatchWithPatternOrigin(AcDbObjectId hatch, const AcDbObjectIdArray& boundaries, CString pattern,
                                      double scale, double angle, AcGePoint3d from, AcGePoint3d to) {
  CString ucsx, ucsy;
  GetHatchOriginXdata(hatch, ucsx, ucsy);
  const double sx = std::wcstod(ucsx.GetString(), nullptr), sy = std::wcstod(ucsy.GetString(), nullptr);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const AcDbObjectId current = db->ucsname();
  const bool named = !current.isNull();
  // The base is the origin of "PLOMUCS" when that exists, else that of the named current UCS, else
  // the world origin. A UCS record that cannot be read ends the method before anything in the
  // drawing has changed.
  AcGePoint3d base;
  if (named) {
    if (!UcsOrigin(current, base)) return AcDbObjectId::kNull;
    // In a named UCS the hatch follows the X axis of that UCS, and the angle passed in is
    // overwritten.
    ArxUCS::Arx_getcCoordinateXangle(angle);
  }
  AcDbObjectId plom;
  if (ArxUCS::Arx_getCoordinate(L"PLOMUCS", plom)) {
    if (!UcsOrigin(plom, base)) return AcDbObjectId::kNull;
  } else if (!named) {
    base = AcGePoint3d::kOrigin;
  }
  // The picked points are taken in the world, whatever UCS they were given in, also on the first move.
  from = ArxTransClass::Arx_UcsToWcsPoint(from);
  to = ArxTransClass::Arx_UcsToWcsPoint(to);
  // The origin moves by the vector from the first point to the second, plus the recorded offset.
  // With base and offset at 0, moving from (10,10) to (15,12) gives 0 - (10 - 15) = 5 and 0 - (10
  // - 12) = 2, so the origin is (5,2).
  const AcGePoint3d origin(base.x - (from.x - to.x) + sx, base.y - (from.y - to.y) + sy, 0);
  SetPlomUcsOrigin(origin);
  AcDbObjectId rebuilt;
  {
    CmdEchoOff echo;
    // The hatch is made while "PLOMUCS" with the shifted origin is current, so that UCS must be
    // written before this command restores it.
    acedCommand(RTSTR, L"UCS", RTSTR, L"R", RTSTR, L"PLOMUCS", 0);
    AcArray<AcDbObjectId> loops;
    loops.append(boundaries);
    if (ArxHatch::Arx_HatchEntUsePattern(loops, pattern, scale, angle, rebuilt)) {
      LayPatternFrom(rebuilt, origin);
      // Properties are copied from the old hatch, so it may be erased only after this; if hatching
      // fails it is not touched at all.
      ArxEntity::Arx_SetPropertiesFrom(hatch, rebuilt);
      CString x, y;
      x.Format(L"%G", origin.x);
      y.Format(L"%G", origin.y);
      SetHatchOriginXdata(rebuilt, x, y);
      ArxEntity::Arx_EraseEntity(hatch);
    } else {
      rebuilt = AcDbObjectId::kNull;
    }
    acedCommand(RTSTR, L"UCS", RTSTR, named ? L"P" : L"W", 0);
  }
  // The shifted origin was needed only during the hatching. The base goes back into "PLOMUCS",
  // where the next call reads it.
  SetPlomUcsOrigin(base);
  return rebuilt;
}

void FindFillRegionByRays(AcGePoint3d pick, AcDbObjectId& outline) {
  // Every early exit leaves the outline null, which the caller takes as nothing to fill.
  outline = AcDbObjectId::kNull;
  acutPrintf(L"\n概选填充区域:");
  AcDbObjectIdArray candidates;
  bool fixed = false;
  AcGePoint3d first, second;
  bool window = false;
  ads_point corner;
  acedInitGet(0, L"D");
  const int rc = acedGetPoint(nullptr, L"\n指定左下角[构选<D>]:", corner);
  // Only Esc stops here; Enter goes on with the current view as the search window.
  if (rc == RTCAN) return;
  if (rc == RTNORM) {
    ads_point opposite;
    const int rc2 = acedGetCorner(corner, L"\n指定右上角:", opposite);
    if (rc2 == RTCAN) return;
    if (rc2 == RTNORM) {
      first = AcGePoint3d(corner[0], corner[1], corner[2]);
      second = AcGePoint3d(opposite[0], opposite[1], opposite[2]);
      window = true;
    }
  } else if (rc == RTKWORD) {
    AcDbObjectId drawn;
    if (ArxDraw::Arx_Draw(drawn)) {
      AcGePoint3dArray points;
      ArxPolyline::Arx_TakeAllPLinePtArr(drawn, points);
      // The vertices are turned from world to UCS coordinates before they go to the selection.
      for (int k = 0; k < points.length(); ++k) points[k] = ArxTransClass::Arx_WcsToUcsPoint(points[k]);
      AcDbObjectIdArray selected;
      ArxSelectEntity::Arx_SelectEntOfPointArr(points, selected);
      // The drawn polygon may be caught by its own selection, and it is erased below, so it must
      // not become a target.
      for (int k = 0; k < selected.length(); ++k)
        if (selected[k] != drawn) candidates.append(selected[k]);
      ArxEntity::Arx_EraseEntity(drawn);
      // A polygon that catches nothing does not end the search; the view window is used instead.
      fixed = !candidates.isEmpty();
    }
  }
  if (!fixed) {
    if (!window) {
      AcGePoint3d centre;
      double size = 0;
      ArxSystemVar::Arx_getSysVar(L"VIEWCTR", centre);
      ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", size);
      // The window is as high as the view and twice as wide as high: centre (0,0) and size 100
      // give (-100,-50) to (100,50).
      first = AcGePoint3d(centre.x - size, centre.y - size / 2, 0);
      second = AcGePoint3d(centre.x + size, centre.y + size / 2, 0);
    }
    ArxSelectEntity::Arx_SelectEntOfTwoPoint(first, second, candidates);
  }
  if (candidates.isEmpty()) {
    acutPrintf(kNoBoundary);
    return;
  }
  // Built once and used by all 360 rays, so the candidates are not prepared again for each
  // direction.
  const RayBoundaryTargets targets(candidates);
  AcDbRay ray;
  ray.setBasePoint(pick);
  AcGePoint3dArray points;
  acedSetStatusBarProgressMeter(L"正在计算填充区域...", 0, 360);
  for (int k = 0; k < 360; ++k) {
    // The user can stop the search; the status bar must be restored on this way out too.
    if (acedUsrBrk()) {
      acedRestoreStatusBar();
      return;
    }
    acedSetStatusBarProgressMeterPos(k);
    const double a = k * 3.1415926 / 180;
    AcGeVector2d direction(std::cos(a), std::sin(a));
    ray.setUnitDir(AcGeVector3d(direction.x, direction.y, 0));
    AcGePoint3d hit;
    // One ray per degree, so the hits come in counterclockwise order. A ray that finds nothing is
    // left out, and its neighbours are later joined by a straight side.
    if (GetRayBoundaryPoint(&ray, targets, pick, direction, 0, hit)) points.append(hit);
  }
  acedRestoreStatusBar();
  if (points.isEmpty()) {
    acutPrintf(kNoBoundary);
    return;
  }
  // Repeating the first hit closes the outline. It has at most 360 different corners and no
  // bulges, so curved boundaries are followed by short straight sides.
  points.append(points[0]);
  AcGeDoubleArray bulges;
  outline = ArxPolyline::Arx_CreatePolyine(points, bulges);
}

void CmdFillPattern() {
  TarvoSoftResourceScope resources;
  CDlgFill dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  if (dialog.fillMode == 1) {
    AcDbObjectIdArray selected, boundaries, hatches;
    if (!ArxSelectEntity::Arx_SelectEntity(L"\n选择实体:", selected) || selected.isEmpty()) return;
    // Entities of other kinds are dropped silently; the message appears only when none is left.
    for (int k = 0; k < selected.length(); ++k)
      if (IsFillBoundary(selected[k])) boundaries.append(selected[k]);
    if (boundaries.isEmpty()) {
      acutPrintf(L"\n所选实体被过滤!");
      return;
    }
    FillBoundariesWithPattern(boundaries, dialog.patternName, dialog.fillColor, dialog.patternAngle,
                              dialog.patternScale, dialog.movePatternOrigin, hatches);
    if (hatches.isEmpty()) acutPrintf(kNoHatch);
    return;
  }
  if (dialog.fillMode == 2) {
    AcDbObjectId outline;
    if (ArxDraw::Arx_Draw(outline)) FillOutline(outline, dialog);
    return;
  }
  const AcDbObjectId outline = OutlineAroundPickedPoint(dialog.verifyClosedRegion != 0);
  if (outline.isNull()) return;
  FillOutline(outline, dialog);
  // This outline was made only as a boundary for the fill, so it is erased whether or not a hatch
  // was made.
  ArxEntity::Arx_EraseEntity(outline);
}

AcDbObjectId OutlineAroundPickedPoint(bool verify) {
  ads_point picked;
  if (acedGetPoint(nullptr, L"\n区域内任取一点:", picked) != RTNORM) return AcDbObjectId::kNull;
  // The world point serves the rays and the inside test, while the command below gets the point as
  // picked, in the current UCS.
  const AcGePoint3d pick = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
  AcDbObjectId outline;
  if (verify) {
    FindFillRegionByRays(pick, outline);
    return outline;
  }
  // Only an entity newer than the drawing's newest before the command is the boundary it made.
  const AcDbObjectId before = NewestEntity();
  {
    CmdEchoOff echo;
    acedCommand(RTSTR, L"-boundary", RTPOINT, picked, RTSTR, L"", 0);
  }
  const AcDbObjectId made = NewestEntity();
  // The new entity is accepted only if it is a circle or polyline that contains the picked point.
  if (made != before && (ArxJudgeClass::Arx_JudgeIsAcDbCircle(made) || ArxJudgeClass::Arx_JudgeIsPolyline(made)) &&
      ArxJudgeClass::Arx_JudgePointInRegion(pick, made))
    return made;
  // A new entity that fails the test is removed, so a failed search leaves no stray outline; with
  // nothing new, the older entity is left alone.
  if (made != before) ArxEntity::Arx_EraseEntity(made);
  acutPrintf(kNoBoundary);
  return AcDbObjectId::kNull;
}
