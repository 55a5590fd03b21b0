/*
 * Places the tiles of a free path as references to one style block. A layout scales the block to
 * the path width, divides the guiding curve into steps of the scaled tile's length and turns each
 * tile along the curve. The spline layout also avoids tiles of earlier paths and can vary the
 * width; filling between two edges first derives a temporary centre line. A single supplementary
 * tile is instead stretched to fit between two points.
 */
#include "paths/FreeRoadStyle.h"

#include <cmath>

#include "base/ArkFind.h"
#include "base/ArxCalculate.h"
#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "base/CArxBlock.h"
#include "db/curve.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/geomutil.h"
#include "paths/style_blocks.h"
#include "planting/AsdkDataManager.h"
#include "ui/file.h"

namespace {

// Smaller sizes count as zero; this guards the divisions by a tile's height or length below.
constexpr double kSmallestTile = 1e-7;

double TileHeight(const AcDbExtents& e) { return std::fabs(e.maxPoint().y - e.minPoint().y); }
double TileLength(const AcDbExtents& e) { return std::fabs(e.maxPoint().x - e.minPoint().x); }

// The angle from a to b in the XY plane (acutAngle).
double AngleBetween(const AcGePoint3d& a, const AcGePoint3d& b) {
  const ads_point pa = {a.x, a.y, a.z}, pb = {b.x, b.y, b.z};
  return acutAngle(pa, pb);
}

// The curve's direction at a division point, as an angle in the UCS's XY
// plane: from the point to the point 0.1 further on (from 0.1 to 0.2 at the
// start).
double TileAngle(const AcDbCurve& curve, const AcGePoint3d& at) {
  double d = 0.0;
  curve.getDistAtPoint(at, d);
  AcGePoint3d a = at, b = at;
  // Elsewhere the direction starts at the point itself: at distance 5 it runs from 5 to 5.1.
  if (d < 1e-6) {
    curve.getPointAtDist(0.1, a);
    curve.getPointAtDist(0.2, b);
  } else {
    curve.getPointAtDist(d + 0.1, b);
  }
  return AngleBetween(ArxTransClass::Arx_WcsToUcsPoint(a), ArxTransClass::Arx_WcsToUcsPoint(b));
}

// Whether a tile of an earlier free path lies in the square of side w
// around the point (UCS), leaving out this run's own tiles.
bool PlaceTaken(const AcGePoint3d& at, double w, const AcArray<AcDbObjectId>& placed) {
  AcArray<AcDbObjectId> near;
  // With w = 2 around (10, 10) the window runs from (9, 9) to (11, 11).
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(AcGePoint3d(at.x - w / 2, at.y - w / 2, 0.0),
                                           AcGePoint3d(at.x + w / 2, at.y + w / 2, 0.0), near);
  for (const AcDbObjectId& id : near) {
    if (!ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(id)) continue;
    CString layer;
    ArxEntity::Arx_GetEntLayer(id, layer);
    // Neighbouring tiles of the same run can reach into this window. Without the test against
    // placed they would count as obstacles and leave gaps in the path.
    if (layer == L"自由小路" && ArkFind::Arx_FindIdInIdArr(id, placed) < 0) return true;
  }
  return false;
}

// The curve's division points one step apart, short of its end.
AcArray<AcGePoint3d> DivisionPoints(AcDbObjectId curve, double step) {
  AcArray<AcGePoint3d> points;
  ArxCurve::Arx_TakePartPoint(curve, step, points);
  return points;
}

// The point of an edge nearest the other edge's ends, and that end.
struct EdgeEnds {
  bool fromStartOfA = true;
  AcGePoint3d onB;
  double distance = 0.0;
};

EdgeEnds NearestEnds(const AcGePoint3d& aStart, const AcGePoint3d& aEnd, const AcGePoint3d& bStart,
                     const AcGePoint3d& bEnd) {
  // For A from (0,0) to (10,0) and B from (10,2) to (0,2), the start points are about 10.2 apart,
  // but A's start and B's end only 2, so that pair wins. On a tie the pair compared earlier stays,
  // because only a smaller distance replaces it.
  EdgeEnds best{true, bStart, aStart.distanceTo(bStart)};
  const EdgeEnds others[] = {{false, bEnd, aEnd.distanceTo(bEnd)},
                             {true, bEnd, aStart.distanceTo(bEnd)},
                             {false, bStart, aEnd.distanceTo(bStart)}};
  for (const EdgeEnds& e : others)
    if (e.distance < best.distance) best = e;
  return best;
}

}  // namespace

CString FreeRoadStyleBlockName(const CString& style) {
  // The block is named after the file without folder and four-character extension: "卵石路1.dwg"
  // gives "卵石路1". A style without a folder gets the fixed name, and a file name shorter than four
  // characters gives an empty one instead of a negative length.
  const int slash = korvelLastFolderSeparator(style);
  if (slash < 0) return L"碎石路";
  CString file = style.Mid(slash + 1);
  return file.Left(std::max(0, file.GetLength() - 4));
}

AcDbObjectId GetFreeRoadStyleBlock(const CString& style) { return StyleBlock(style, FreeRoadStyleBlockName(style)); }

std::vector<double> FreeRoadWidthFactors(double rate, int m) {
  std::vector<double> factors;
  // Avoids dividing by zero and still returns a list that can be indexed.
  if (m <= 0) return {1.0, 1.0};
  // The factors rise from 1 to 1 + rate and fall back, with the peak twice: rate 0.5 and m = 2
  // give 1, 1.25, 1.5, 1.5, 1.25, 1. There are 2m + 2 of them.
  for (int t = 0; t <= m; ++t) factors.push_back(1 + rate * t / m);
  for (int t = m; t >= 0; --t) factors.push_back(1 + rate * t / m);
  return factors;
}

void LayoutFreeRoadStyle(AcDbObjectId spline) {
  const CDocData& settings = TarvoSoftData();
  const double w = settings.freeRoadWidth, rate = settings.freeRoadWidthRate;
  if (settings.freeRoadStyle.IsEmpty()) return;
  const AcDbObjectId block = GetFreeRoadStyleBlock(settings.freeRoadStyle);
  double scale = 1.0, length = 0.0;
  if (block.isNull() || !ScaleTile(block, w, scale, length)) return;
  const AcArray<AcGePoint3d> points = DivisionPoints(spline, length);
  const int n = points.length();
  if (n < 2) return;
  const bool swells = std::fabs(rate - 1) >= 1e-4;
  std::vector<double> factors = FreeRoadWidthFactors(rate, 10);
  size_t next = 0;
  AcDbObjectPointer<AcDbCurve> curve(spline, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return;
  acedSetStatusBarProgressMeter(L"正在布置样式...", 0, n - 1);
  AcArray<AcDbObjectId> placed;
  // The last division point gets no tile, so five points give four tiles.
  for (int k = 0; k + 1 < n; ++k) {
    acedSetStatusBarProgressMeterPos(k);
    const double angle = TileAngle(*curve, points[k]);
    // A skipped place uses up no width factor, so the swelling goes on after the gap where it
    // stopped.
    if (PlaceTaken(ArxTransClass::Arx_WcsToUcsPoint(points[k]), w, placed)) continue;
    AcDbObjectId tile;
    if (!swells) {
      tile = CArxBlock::Arx_addblockspace(block, points[k], scale, angle);
    } else {
      // The first swell has m = 10 and thus 22 factors. Each later one draws a new m, with bounds
      // 10 and 15 for a rate of 0.5, so the swells differ in length.
      if (next >= factors.size()) {
        factors = FreeRoadWidthFactors(rate, static_cast<int>(ArxCalculate::Arx_getRandNum(10, 10 + 10 * rate)));
        next = 0;
      }
      // Only the scale across the path takes the factor; the one along it stays, so the tiles
      // still match the step between the points.
      tile = CArxBlock::Arx_addblockspace(block, points[k], scale, scale * factors[next++], angle);
    }
    placed.append(tile);
    ArxDraw::Arx_RefreshDisplay();
  }
  acedRestoreStatusBar();
}

// Works like LayoutFreeRoadStyle but with the given height, an even width and no look at tiles
// already there.
void LayoutFreeRoadStyleAlongCentre(AcDbObjectId centreLine, double height) {
  const CDocData& settings = TarvoSoftData();
  if (settings.freeRoadStyle.IsEmpty()) return;
  const AcDbObjectId block = GetFreeRoadStyleBlock(settings.freeRoadStyle);
  double scale = 1.0, length = 0.0;
  if (block.isNull() || !ScaleTile(block, height, scale, length)) return;
  const AcArray<AcGePoint3d> points = DivisionPoints(centreLine, length);
  AcDbObjectPointer<AcDbCurve> curve(centreLine, AcDb::kForRead);
  if (points.length() < 2 || curve.openStatus() != Acad::eOk) return;
  for (int k = 0; k + 1 < points.length(); ++k)
    CArxBlock::Arx_addblockspace(block, points[k], scale, TileAngle(*curve, points[k]));
}

// Two edges drawn in opposite directions are measured between their nearest
// ends, so that the width is the path's and not its length.
void FillFreeRoadBetweenEdges(AcDbObjectId edgeA, AcDbObjectId edgeB) {
  AcGePoint3d aStart, aEnd, bStart, bEnd;
  if (!ArxCurve::Arx_GetCurveSEPoint(edgeA, aStart, aEnd) || !ArxCurve::Arx_GetCurveSEPoint(edgeB, bStart, bEnd))
    return;
  const EdgeEnds ends = NearestEnds(aStart, aEnd, bStart, bEnd);
  const double width = ends.distance;
  // A path narrower than its two margins has no room for tiles.
  if (width - 0.2 < kSmallestTile) return;
  // The sign that leads towards edge B depends on how edge A was drawn, so one side is tried first
  // and checked below.
  AcDbObjectIdArray offsets = AppendOffsetCurves(edgeA, width / 2);
  if (offsets.isEmpty()) return;
  AcGePoint3d mStart, mEnd;
  // On the right side the matching end lies about half the width from B, on the wrong side about
  // one and a half: for a width of 2, 1 against 3. Beyond the full width the curve is replaced by
  // one from the other side.
  if (ArxCurve::Arx_GetCurveSEPoint(offsets.last(), mStart, mEnd) &&
      (ends.fromStartOfA ? mStart : mEnd).distanceTo(ends.onB) > width) {
    ArxEntity::Arx_EraseEntity(offsets.last());
    offsets.removeLast();
    offsets.append(AppendOffsetCurves(edgeA, -width / 2));
  }
  // The tiles are 0.2 lower than the gap, leaving 0.1 free at each edge: a width of 2 gives tiles
  // of 1.8.
  if (!offsets.isEmpty()) LayoutFreeRoadStyleAlongCentre(offsets.last(), width - 0.2);
  // The offset curves only guide the layout and must not stay in the drawing.
  for (const AcDbObjectId& id : offsets) ArxEntity::Arx_EraseEntity(id);
}

void SupplementFreeRoadStyle(AcGePoint3d start, AcGePoint3d end, double width) {
  const AcDbObjectId block = GetFreeRoadStyleBlock(TarvoSoftData().freeRoadStyle);
  if (block.isNull()) return;
  AcDbExtents e;
  double sy = 1.0, sx = 1.0;
  // The height is fitted first and the length is then measured with that scale applied. A block
  // 0.5 high and 0.4 long, for a width of 1.5 and points 2 apart, gets sy = 3 and sx = 5. A factor
  // stays 1 when its extents cannot be read.
  if (TrialExtents(block, 1.0, 1.0, e)) {
    if (TileHeight(e) < kSmallestTile) return;
    sy = width / TileHeight(e);
  }
  if (TrialExtents(block, 1.0, sy, e)) {
    if (TileLength(e) < kSmallestTile) return;
    sx = start.distanceTo(end) / TileLength(e);
  }
  // The picked points are in the UCS, so the middle is converted for the insertion while the angle
  // is measured in the UCS, as in TileAngle.
  const AcGePoint3d middle((start.x + end.x) / 2, (start.y + end.y) / 2, 0.0);
  CArxBlock::Arx_addblockspace(block, ArxTransClass::Arx_UcsToWcsPoint(middle), sx, sy, AngleBetween(start, end));
}
