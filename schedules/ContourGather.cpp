/*
 * Assigns elevations to contour curves and reads surface heights back from them. GatherContours
 * prepares the contour layer and hands over to the chosen way of working: along a drawn line,
 * curve by curve, or by converting curves that already lie at their height. These three end in
 * MarkContour, which writes the elevation and moves the curve to the contour layer.
 * FindContoursAlongLine supplies the ordered crossings for the line method, and temporary cross
 * markers show which curve a prompt is about. The point query works separately, on a surface built
 * from the drawing.
 */
#include "schedules/ContourGather.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numeric>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/ArxLine.h"
#include "base/ArxRegedit.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "common/install_path.h"
#include "db/curve.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/layer.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "planting/TarvoSoftResources.h"
#include "schedules/CDlgGatherContour.h"
#include "schedules/ContourLabel.h"
#include "schedules/ContourRecord.h"
#include "schedules/layer_selection.h"

namespace {

// A registry value of the contour settings; the default is written back when it is missing or empty.
CString ContourSetting(const wchar_t* name, const wchar_t* fallback) {
  CString value;
  if (ArxRegedit::Arx_GetValueToReg(kProductRegistryKey, name, value) && !value.IsEmpty()) return value;
  ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, name, fallback);
  return fallback;
}

// Opening as AcDbCurve fails for entities of other classes, so the open status is itself the type
// test.
bool IsCurve(AcDbObjectId id) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  return curve.openStatus() == Acad::eOk;
}

// The record written, the colour ByLayer and the contour layer.
void MarkContour(AcDbObjectId id, double elevation, const CString& layer) {
  SetContourElevation(id, elevation);
  ArxEntity::Arx_ChangeEntColor(id, 256);
  ArxEntity::Arx_ChangeEntLayer(id, layer);
}

void EraseAll(AcDbObjectIdArray& ids) {
  for (int k = 0; k < ids.length(); ++k) ArxEntity::Arx_EraseEntity(ids[k]);
  ids.setLogicalLength(0);
}

// Saves a system variable's integer and sets another; restores it on every way out.
class SysVarScope {
 public:
  SysVarScope(const wchar_t* name, int value) : name_(name) {
    ArxSystemVar::Arx_getSysVar(name_, saved_);
    ArxSystemVar::Arx_setSysVar(name_, value);
  }
  ~SysVarScope() { ArxSystemVar::Arx_setSysVar(name_, saved_); }
  // Copying is barred because each copy's destructor would set the variable again, possibly after
  // it had been changed elsewhere.
  SysVarScope(const SysVarScope&) = delete;
  SysVarScope& operator=(const SysVarScope&) = delete;

 private:
  CString name_;
  int saved_ = 0;
};

// Asks a number with a default; RTNORM with the number, RTNONE for Enter (the default stands), or the status.
int AskNumber(const CString& prompt, double& value) {
  // The answer goes into its own variable, so that Enter, a keyword or a cancel leaves the
  // caller's value as it was.
  ads_real answer = value;
  const int rc = acedGetReal(prompt, &answer);
  if (rc == RTNORM) value = answer;
  return rc;
}

void InterceptLine(const CString& layer) {
  SysVarScope osmode(L"OSMODE", 0);
  // Kept outside the loop, so the difference entered for one line is the default for the next.
  double interval = -1.0;
  for (;;) {
    ads_point s, e;
    if (acedGetPoint(nullptr, L"\n截取线起点:", s) != RTNORM) return;
    // Without an end point the user is asked for a new start; only a missing start point ends the
    // command.
    if (acedGetPoint(s, L"\n终点(与等高线垂直方向):", e) != RTNORM) continue;
    AcGePoint3dArray points;
    AcDbObjectIdArray contours;
    FindContoursAlongLine(AcGePoint3d(s[0], s[1], s[2]), AcGePoint3d(e[0], e[1], e[2]), points, contours);
    if (contours.isEmpty()) {
      acutPrintf(L"\n没有选到等高线!");
      continue;
    }
    acutPrintf(L"\n共选到%d条等高线", contours.length());
    double v = 0;
    GetContourElevation(contours[0], v);
    AcDbObjectIdArray marker;
    ArxEntity::Arx_HightAllEnt(contours[0]);
    DrawCrossMarker(points[0], marker);
    CString prompt;
    prompt.Format(L"\n首条等高线标高<%G>:", v);
    const int first = AskNumber(prompt, v);
    if (first == RTCAN) {
      ArxEntity::Arx_UnHightAllEnt(contours[0]);
      EraseAll(marker);
      return;
    }
    MarkContour(contours[0], v, layer);
    prompt.Format(L"\n等高线高差(正值为递增、负值为递减)<%G>:", interval);
    AskNumber(prompt, interval);
    ArxEntity::Arx_UnHightAllEnt(contours[0]);
    EraseAll(marker);
    bool done = false;
    for (int i = 1; i < contours.length(); ++i) {
      DrawCrossMarker(points[i], marker);
      ArxEntity::Arx_HightAllEnt(contours[i]);
      // The step is added before asking, so the prompt offers the expected value and a typed one
      // becomes the base for the next. From 100 with a difference of -1 the second contour is
      // offered 99; typing 98.5 makes the third 97.5.
      v += interval;
      if (!done) {
        prompt.Format(L"\n第%d等高线标高[忽略<I>完成<D>]<%G>:", i + 1, v);
        // The keywords hold only for the next input call, so they are set again before each
        // prompt.
        acedInitGet(0, L"I D");
        const int rc = AskNumber(prompt, v);
        if (rc == RTCAN) {
          ArxEntity::Arx_UnHightAllEnt(contours[i]);
          EraseAll(marker);
          return;
        }
        if (rc == RTKWORD) {
          ACHAR keyword[16] = L"";
          acedGetInput(keyword);
          if (CString(keyword) == L"I") {
            // An ignored contour takes back its step. If 99 was offered after 100, v returns to
            // 100 and the next contour is offered 99 again.
            v -= interval;
            ArxEntity::Arx_UnHightAllEnt(contours[i]);
            EraseAll(marker);
            continue;
          }
          // Finishing ends only the questions: this contour and the rest still receive their
          // stepped values, such as 99, 98 and 97.
          done = true;
        }
      }
      ArxEntity::Arx_UnHightAllEnt(contours[i]);
      MarkContour(contours[i], v, layer);
      EraseAll(marker);
    }
  }
}

void OneByOne(const CString& layer) {
  for (;;) {
    ads_name picked;
    ads_point at;
    AcDbObjectId id;
    if (acedEntSel(L"\n选择等高线:", picked, at) != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk) return;
    double v = 0;
    GetContourElevation(id, v);
    if (!IsCurve(id)) continue;
    ArxEntity::Arx_HightAllEnt(id);
    CString prompt;
    prompt.Format(L"\n该等高线标高值<%G>:", v);
    const int rc = AskNumber(prompt, v);
    ArxEntity::Arx_UnHightAllEnt(id);
    // A cancel leaves the current curve unmarked, while Enter marks it with the value shown.
    if (rc == RTCAN) return;
    MarkContour(id, v, layer);
  }
}

void Conversion() {
  ACHAR answer[16] = L"";
  acedInitGet(0, L"1 2");
  if (acedGetKword(L"\n选择等高线[选某层<1>/框选<2>]<1>:", answer, 16) == RTCAN) return;
  AcDbObjectIdArray candidates, kept;
  // Anything other than 2 means selection by layer, so plain Enter gives the default. Curves that
  // already have an elevation are then left out, which keeps values entered earlier from being
  // overwritten by the start height.
  SelectByWindowOrLayer(L"\n选择等高线:", CString(answer) != L"2", candidates);
  for (int k = 0; k < candidates.length(); ++k)
    if (IsCurve(candidates[k]) && !HasContourElevation(candidates[k])) kept.append(candidates[k]);
  ConvertContours(kept);
}

}  // namespace

CString PrepareContourLayer(bool recolour) {
  const CString colour = ContourSetting(L"ContourColor", L"28");
  const CString layer = ContourSetting(L"ContourLayer", L"等高线");
  // Asked before Arx_setLayer, since afterwards a newly made layer could not be told from an old
  // one. An existing layer keeps its colour unless `recolour` is set.
  const bool existed = ArxLayer::Arx_JudgeExistLayer(layer) != 0;
  const AcDbObjectId previous = ArxLayer::Arx_setLayer(layer);
  // The contour layer is not meant to stay current, so the user's layer is made current again.
  if (!previous.isNull()) acdbHostApplicationServices()->workingDatabase()->setClayer(previous);
  AcDbObjectId layerId;
  if ((recolour || !existed) && ArxLayer::Arx_FindLayerFromName(layer, layerId)) {
    AcDbObjectPointer<AcDbLayerTableRecord> record(layerId, AcDb::kForWrite);
    if (record.openStatus() == Acad::eOk) {
      AcCmColor color;
      color.setColorIndex(static_cast<Adesk::UInt16>(std::wcstol(colour.GetString(), nullptr, 10)));
      record->setColor(color);
    }
  }
  return layer;
}

// Takes the two ends in UCS coordinates and returns the crossed curves with one world point each,
// ordered by distance from the start. Both output arrays have equal length and matching indices.
void FindContoursAlongLine(AcGePoint3d start, AcGePoint3d end, AcGePoint3dArray& points, AcDbObjectIdArray& contours) {
  points.setLogicalLength(0);
  contours.setLogicalLength(0);
  AcDbObjectIdArray candidates;
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(start, end, candidates);
  const AcGePoint3d s = ArxTransClass::Arx_UcsToWcsPoint(start), e = ArxTransClass::Arx_UcsToWcsPoint(end);
  AcDbLine line(s, e);
  std::vector<std::pair<double, int>> found;
  AcGePoint3dArray crossings;
  for (int k = 0; k < candidates.length(); ++k) {
    AcGePoint3d first;
    {
      // The inner block closes the curve before its id is passed on for the intersection.
      AcDbObjectPointer<AcDbCurve> curve(candidates[k], AcDb::kForRead);
      if (curve.openStatus() != Acad::eOk || curve->getStartPoint(first) != Acad::eOk) continue;
    }
    // Contours lie at different heights, so the test line is lifted to each curve's start height;
    // otherwise a level curve would not meet it in space.
    line.setStartPoint(AcGePoint3d(s.x, s.y, first.z));
    line.setEndPoint(AcGePoint3d(e.x, e.y, first.z));
    AcGePoint3dArray hits;
    if (!ArxEntity::Arx_GetintersectPtOfent(&line, candidates[k], hits, 0)) continue;
    // A winding contour may cross the line several times; only the crossing nearest the start
    // counts, so each curve is listed once.
    int nearest = 0;
    for (int h = 1; h < hits.length(); ++h)
      if (hits[h].distanceTo(line.startPoint()) < hits[nearest].distanceTo(line.startPoint())) nearest = h;
    found.push_back({hits[nearest].distanceTo(line.startPoint()), k});
    crossings.append(hits[nearest]);
  }
  // Sorts indices instead of the data, as distances and crossings sit in two parallel arrays.
  // Distances 7, 2.5 and 4 give the order 1, 2, 0, and equal distances keep their selection order.
  std::vector<size_t> order(found.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return found[a].first < found[b].first; });
  for (size_t k : order) {
    contours.append(candidates[found[k].second]);
    points.append(crossings[static_cast<int>(k)]);
  }
}

void DrawCrossMarker(AcGePoint3d point, AcDbObjectIdArray& markerIds) {
  // This only forgets the old ids, so a caller has to erase earlier markers with EraseAll before
  // drawing the next.
  markerIds.setLogicalLength(0);
  double size = 2.5;
  AcGePoint2d screen;
  double viewSize = 0;
  if (ArxSystemVar::Arx_getSysVar(L"SCREENSIZE", screen) && ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", viewSize) &&
      screen.y > 0) {
    // Sizes the cross to the view: each half arm is 1/80 of the view's diagonal. A 1600 by 1200
    // screen with a view height of 300 gives a width of 400, a diagonal of 500 and a size of 6.25.
    const double width = screen.x * viewSize / screen.y;
    size = std::hypot(width, viewSize) / 80;
  }
  for (double angle : {0.78539815, 2.35619445}) {
    const AcGeVector3d v(size * std::cos(angle), size * std::sin(angle), 0);
    markerIds.append(ArxLine::Arx_CreateLine(point + v, point - v, 3, 25));
  }
}

void ConvertContours(const AcDbObjectIdArray& curves) {
  const CString layer = PrepareContourLayer(true);
  acedSetStatusBarProgressMeter(L"请稍候...", 0, curves.length());
  for (int k = 0; k < curves.length(); ++k) {
    acedSetStatusBarProgressMeterPos(k);
    AcGePoint3d start;
    {
      // Read access ends with this block, because MarkContour has to change the same entity.
      // Curves whose start point cannot be read are skipped.
      AcDbObjectPointer<AcDbCurve> curve(curves[k], AcDb::kForRead);
      if (curve.openStatus() != Acad::eOk || curve->getStartPoint(start) != Acad::eOk) continue;
    }
    MarkContour(curves[k], start.z, layer);
    ArxDraw::Arx_RefreshDisplay();
  }
  acedRestoreStatusBar();
}

void GatherContours(int type) {
  const CString layer = PrepareContourLayer(false);
  switch (type) {
    case 1: return InterceptLine(layer);
    case 2: return OneByOne(layer);
    // Conversion gets no layer because ConvertContours prepares it again itself, this time
    // applying the configured colour to an existing layer too.
    case 3: return Conversion();
    case 4: return CmdDimContourLine();
    case 5: return LabelLineZ();
    default: return;
  }
}

void CmdGatherContourLine() {
  TarvoSoftResourceScope resources;
  CDlgGatherContour dialog(acedGetAcadFrame());
  dialog.DoModal();
}

void CmdCalRandomPointElevation() {
  // The surface is built once and used for all points picked in this run. Points are converted to
  // world coordinates before the lookup, and any answer other than a point ends the loop.
  const ContourSurface surface = DrawingContourSurface();
  SysVarScope blipmode(L"BLIPMODE", 1);
  ads_point picked;
  while (acedGetPoint(nullptr, L"\n指定计算点:", picked) == RTNORM) {
    const AcGePoint3d p = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
    acutPrintf(L"\n坐标为[%G, %G]点的标高为[%G]", p.x, p.y, surface.ElevationAt(AcGePoint2d(p.x, p.y)));
  }
}
