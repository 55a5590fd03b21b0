#include "planting/HedgeCommand.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "base/PathLists.h"
#include "common/drawing_scale.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/group.h"
#include "db/open.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ge/bulge.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDlgArborFrutex.h"
#include "common/CurrentLayerScope.h"
#include "planting/HedgeXdata.h"
#include "planting/TarvoSoftResources.h"
#include "planting/hedge_geometry.h"
#include "planting/planting_hatch.h"

namespace {

// What tells the two hedge kinds apart.
struct HedgeStyle {
  const wchar_t* title;
  bool wholeMillimetres;  // millimetre prompts show whole numbers and store typed values truncated
  const wchar_t* kind;
  const wchar_t* pattern;
  double startScale;
};

constexpr HedgeStyle kNaturalStyle = {L"\n绘制自然形绿篱", true, kNaturalHedge, L"AR-CONC", 0.1};
constexpr HedgeStyle kClippedStyle = {L"\n绘制整形绿篱:", false, kClippedHedge, L"DOLMIT", 0.5};

// Asks a width or spacing. Enter keeps the default (a fixed millimetre value in millimetre drawings, else the
// stored one); a typed value is used and stored. Zero and negative values are asked again, since no outline can
// be built from them. False on Esc.
bool AskHedgeLength(const HedgeStyle& style, bool millimetres, const wchar_t* what, double millimetreDefault,
                    double& stored, double& value) {
  value = millimetres ? millimetreDefault : stored;
  CString prompt;
  if (millimetres && style.wholeMillimetres)
    prompt.Format(L"\n指定%s<%d>:", what, static_cast<int>(value));
  else
    prompt.Format(L"\n指定%s<%0.3f>:", what, value);
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  double typed = 0;
  const int status = acedGetReal(prompt, &typed);
  if (status == RTCAN) return false;
  if (status != RTNORM) return true;
  value = typed;
  stored = millimetres && style.wholeMillimetres ? std::trunc(typed) : typed;
  return true;
}

// The length of segment i of an offset side along it: its arc where it bulges.
double SegmentLength(const AcGePoint3dArray& side, const AcGeDoubleArray& bulges, int i) {
  return AcGeBulge::arcLength(AcGePoint2d(side[i].x, side[i].y), AcGePoint2d(side[i + 1].x, side[i + 1].y),
                              ArxPath::bulgeAt(bulges, i));
}

CString FormatLength(double length) {
  CString text;
  text.Format(L"%0.3f", length);
  return text;
}

// The outlines, group and hatches of one run of DRAWGREENFENSE.
class HedgeRun {
 public:
  HedgeRun(const HedgeStyle& style, const CString& layer, double width, double spacing)
      : style_(style), layer_(layer), width_(width), spacing_(spacing) {
    widthText_.Format(L"%G", width);
    ArxGroup::Arx_CreateGroup(L"*NoName", group_);
  }

  bool HasOutlines() const { return !outlines_.isEmpty(); }

  // A straight piece between two points (world coordinates), or two UCS points whose outline is turned into
  // world coordinates.
  void AddStraightPiece(AcGePoint3d start, AcGePoint3d end, bool fromUcs) {
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    BuildHedgeStripOutline(start, end, width_, spacing_, points, bulges);
    if (fromUcs)
      for (AcGePoint3d& point : points) point = ArxTransClass::Arx_UcsToWcsPoint(point);
    AddPiece(points, bulges, start.distanceTo(end));
  }

  // The band pieces of a polyline; false, with the polyline left as it was, when an offset side is missing.
  bool AddBandPieces(AcDbObjectId polyline) {
    AcGePoint3dArray sideA, sideB;
    AcGeDoubleArray bulgesA, bulgesB;
    if (!OffsetSide(polyline, width_ / 2, sideA, bulgesA) || !OffsetSide(polyline, -width_ / 2, sideB, bulgesB))
      return false;
    ArxEntity::Arx_EraseEntity(polyline);
    for (int i = 0; i + 1 < sideA.length(); ++i) {
      AcGePoint3dArray quad;
      AcGeDoubleArray quadBulges;
      BuildHedgeBandQuad(sideA, bulgesA, sideB, bulgesB, i, quad, quadBulges);
      const AcGePoint3dArray points = PointsAlongPath(quad, quadBulges, spacing_);
      if (points.isEmpty()) continue;
      // Measured along side B's segment, its arc where it bulges; a side B without the segment's vertices
      // measures the piece on side A.
      const double length =
          i + 1 < sideB.length() ? SegmentLength(sideB, bulgesB, i) : SegmentLength(sideA, bulgesA, i);
      AddPiece(points, RandomHedgeBulges(points.length()), length);
    }
    return true;
  }

  // Hatches every outline on its own, lets the user rescale, and groups the hatches of the last scale.
  void Hatch() {
    if (outlines_.isEmpty()) return;
    CmdEchoOff echoOff;
    TarvoSoftData().hatchScale = style_.startScale;
    const AcDbObjectIdArray hatches = HatchWithRescale(style_.startScale, [this](double scale) {
      AcDbObjectIdArray made;
      for (const AcDbObjectId& outline : outlines_) {
        ads_name name, ss;
        if (acdbGetAdsName(name, outline) != Acad::eOk || acedSSAdd(name, nullptr, ss) != RTNORM) continue;
        const AcDbObjectId hatch = BhatchSelection(ss, style_.pattern, scale);
        if (!hatch.isNull()) made.append(hatch);
        acedSSFree(ss);
      }
      return made;
    });
    for (const AcDbObjectId& hatch : hatches) ArxGroup::Arx_addEntToGroup(hatch, group_);
  }

  // Takes back everything the run drew: its outlines and its group.
  void Discard() {
    for (const AcDbObjectId& outline : outlines_) ArxEntity::Arx_EraseEntity(outline);
    outlines_.removeAll();
    DropEmptyGroup();
  }

  // A run that drew nothing leaves no empty group behind.
  void DropEmptyGroup() {
    if (!outlines_.isEmpty()) return;
    AcDbObjectPointer<AcDbGroup> group(group_, AcDb::kForWrite);
    if (group.openStatus() == Acad::eOk) group->erase();
  }

 private:
  void AddPiece(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, double length) {
    if (points.isEmpty()) return;
    AcArray<AcGePoint2d> vertices;
    for (const AcGePoint3d& point : points) vertices.append(AcGePoint2d(point.x, point.y));
    AcDbObjectId id;
    ArxPolyline::Arx_CreatePolyine(vertices, bulges, 0.0, layer_, 1, id);
    if (id.isNull()) return;
    SetHedgeXdata(id, style_.kind, FormatLength(length), widthText_);
    ArxEntity::Arx_ChangeEntColor(id, 3);
    ArxGroup::Arx_addEntToGroup(id, group_);
    outlines_.append(id);
  }

  // The vertices and bulges of the polyline's first offset curve at `distance`, read through a curve appended
  // for the moment and erased again; false when the offset gives no curve. A closed offset ends with its first
  // vertex once more, so that the side closing it gets its piece as every other side does.
  static bool OffsetSide(AcDbObjectId polyline, double distance, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
    AcDbVoidPtrArray curves;
    {
      AcDbObjectPointer<AcDbCurve> curve(polyline, AcDb::kForRead);
      if (curve.openStatus() != Acad::eOk || curve->getOffsetCurves(distance, curves) != Acad::eOk) return false;
    }
    if (curves.isEmpty()) return false;
    for (int k = 1; k < curves.length(); ++k) delete static_cast<AcDbCurve*>(curves[k]);
    auto* first = static_cast<AcDbCurve*>(curves[0]);
    AcDbObjectId id;
    if (ArxEntity::Arx_addToModelSpace(first, id) != Acad::eOk) {
      delete first;
      return false;
    }
    const bool closed = first->isClosed();
    first->close();
    ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges);
    ArxEntity::Arx_EraseEntity(id);
    if (closed && !points.isEmpty() && !points.first().isEqualTo(points.last())) {
      const AcGePoint3d start = points.first();
      points.append(start);
      bulges.append(0.0);
    }
    return true;
  }

  const HedgeStyle& style_;
  CString layer_;
  double width_;
  double spacing_;
  CString widthText_;
  AcDbObjectId group_;
  AcDbObjectIdArray outlines_;
};

// Selection mode: lines become straight pieces and polylines band pieces; both are replaced by the hedge.
void HedgeFromSelection(HedgeRun& run) {
  AcArray<AcDbObjectId> ids;
  ArxSelectEntity::Arx_SelectEntity(L"\n选线:", ids);
  for (const AcDbObjectId& id : ids) {
    AcGePoint3d start, end;
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id) && ArxLine::Arx_GetLineSEPoint(id, start, end)) {
      run.AddStraightPiece(start, end, false);
      ArxEntity::Arx_EraseEntity(id);
    } else if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
      run.AddBandPieces(id);
    }
  }
}

// Picking mode: each pair of successive points gives a straight piece. Enter ends the picking; Esc takes back
// the pieces of the run. False when the run ends with nothing to hatch.
bool HedgeFromPickedPoints(HedgeRun& run) {
  ads_point previous;
  if (acedGetPoint(nullptr, L"\n绿篱起点:", previous) != RTNORM) return false;
  for (;;) {
    ads_point next;
    const int status = acedGetPoint(previous, L"\n绿篱下一点:", next);
    if (status == RTCAN) {
      run.Discard();
      return false;
    }
    if (status != RTNORM) return true;
    run.AddStraightPiece(AcGePoint3d(previous[0], previous[1], previous[2]), AcGePoint3d(next[0], next[1], next[2]),
                         true);
    for (int k = 0; k < 3; ++k) previous[k] = next[k];
  }
}

// Drawing mode: a drawn polyline gives band pieces; without one the user picks points instead.
bool HedgeFromDrawing(HedgeRun& run) {
  AcDbObjectId drawn;
  if (!ArxDraw::Arx_Draw(drawn) || drawn.isNull()) return HedgeFromPickedPoints(run);
  if (run.AddBandPieces(drawn)) return true;
  ArxEntity::Arx_EraseEntity(drawn);
  return false;
}

void DrawHedge(const HedgeStyle& style, const CString& layer) {
  acutPrintf(L"%s", style.title);
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  const bool millimetres = unitFlag != 0;
  CDocData& data = TarvoSoftData();
  double width = 0, spacing = 0;
  if (!AskHedgeLength(style, millimetres, L"篱笆宽度", 5000, data.hedgeWidth, width)) return;
  if (!AskHedgeLength(style, millimetres, L"插补间距", 1000, data.hedgeSpacing, spacing)) return;

  HedgeRun run(style, layer, width, spacing);
  CurrentLayerScope layerScope(layer);
  acedInitGet(0, L"D S ");
  ACHAR reply[64] = L"";
  const int status = acedGetKword(L"\n指定布置方式[绘线<D>/选线<S>]/<D>:", reply, 64);
  bool drew = false;
  if (status != RTCAN) {
    if (CString(reply).CompareNoCase(L"S") == 0) {
      HedgeFromSelection(run);
      drew = true;
    } else {
      drew = HedgeFromDrawing(run);
    }
  }
  if (drew) run.Hatch();
  run.DropEmptyGroup();
}

}  // namespace

void DrawNaturalHedge(CString layer) { DrawHedge(kNaturalStyle, layer); }

void DrawClippedHedge(CString layer) { DrawHedge(kClippedStyle, layer); }

void CmdDrawGreenFense() {
  TarvoSoftResourceScope resources;
  CDlgArborFrutex dialog(acedGetAcadFrame());
  dialog.mode = 2;
  if (dialog.DoModal() != IDOK) return;
  if (dialog.kind == 0)
    DrawNaturalHedge(L"绿篱");
  else if (dialog.kind == 1)
    DrawClippedHedge(L"绿篱");
}
