/*
 * Draws a turnaround outline at the end of a road curve and reads the widths stored in a road's
 * extended data. LocateTurnaroundEnd reduces a line, an arc or a polyline to two points, the road
 * end p0 and a point p1 that shows the way back along the road, and DrawTurnaroundShape builds the
 * outline from them with the shape and dimensions in ArchDocData. Those settings must therefore be
 * stored before the first call. The two width readers stand apart from this path and serve callers
 * that need the carriageway width beforehand.
 */
#include "parking/Turnaround.h"

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "buildings/CDocData.h"
#include "common/TarvoRoadNames.h"
#include "db/arc.h"
#include "db/curve.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/printf.h"
#include "ge/bulge.h"
#include "parking/turnaround_shapes.h"
#include "pellmark/app_xdata.h"

namespace {

constexpr const wchar_t* kTurnaroundLayer = L"回车场";

// Heights are dropped on the way into the plane geometry and come back as 0, so the outline lies
// at z 0.
AcGePoint2d Flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }
AcGePoint3d Lift(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0); }

// A point a quarter of the length from the arc's end P0 along the tangent there, on the side where the arc
// runs on (towards its middle).
AcGePoint2d IntoArc(const AcGePoint2d& p0, const AcGePoint2d& centre, const AcGePoint2d& middle, double length) {
  // The radius turned by a quarter circle is the tangent, but its sign is still open. For p0
  // (10,0) about (0,0) it points to (0,-1); an arc whose middle is at (7.07,7.07) flips it to
  // (0,1), and a length of 15.7 puts the result near (10,3.9).
  AcGeVector2d t = (centre - p0).rotateBy(1.5707963);
  if (t.isZeroLength()) return p0;
  t.normalize();
  if (t.dotProduct(middle - p0) < 0) t = -t;
  return p0 + length / 4 * t;
}

bool LineEnd(AcDbObjectId id, const AcGePoint3d& pick, AcGePoint3d& p0, AcGePoint3d& p1) {
  AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
  if (!line) return false;
  const AcGePoint3d start = line->startPoint(), end = line->endPoint();
  // The end nearer to the pick counts as the road end, so the pick need not lie exactly on it; at
  // equal distances the start wins.
  const bool atStart = pick.distanceTo(start) <= pick.distanceTo(end);
  p0 = atStart ? start : end;
  p1 = atStart ? end : start;
  return true;
}

bool ArcEnd(AcDbObjectId id, const AcGePoint3d& pick, AcGePoint3d& p0, AcGePoint3d& p1) {
  AcDbObjectPointer<AcDbArc> arc(id, AcDb::kForRead);
  if (!arc) return false;
  double endParam = 0, length = 0;
  AcGePoint3d middle;
  arc->getEndParam(endParam);
  arc->getDistAtParam(endParam, length);
  arc->getPointAtDist(length / 2, middle);
  // Unlike in LineEnd, the pick itself becomes the road end, so it has to sit on the arc's end;
  // DrawTurnAround sets the endpoint snap before it asks.
  p0 = pick;
  p1 = Lift(IntoArc(Flat(pick), Flat(arc->center()), Flat(middle), length));
  return true;
}

bool PolylineEnd(AcDbObjectId id, const AcGePoint3d& pick, AcGePoint3d& p0, AcGePoint3d& p1) {
  AcArray<AcGePoint3d> v;
  AcArray<double> b;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, v, b) || v.isEmpty() || b.isEmpty()) return false;
  double length = 0;
  ArxPolyline::Arx_getPLineDist(id, length);
  const int last = v.length() - 1;
  const bool atStart = pick.isEqualTo(v[0]);
  // Picks on an inner vertex or between vertices are refused, and then no shape is drawn.
  if (!atStart && !pick.isEqualTo(v[last])) return false;
  // The end segment runs from the picked end to its neighbour.
  const AcGePoint2d end = Flat(atStart ? v[0] : v[last]), next = Flat(atStart ? v[1] : v[last - 1]);
  // A segment's bulge is stored at its first vertex: with four vertices the last segment runs from
  // v[2] to v[3] and uses b[2]. Walked from the far end, the sign must flip, or centre and
  // midpoint would land on the wrong side of the chord.
  const double bulge = atStart ? b[0] : b[last - 1];
  p0 = atStart ? v[0] : v[last];
  if (std::fabs(bulge) < 1e-7) {
    p1 = Lift(next);
    return true;
  }
  p1 = Lift(IntoArc(end, AcGeBulge::center(end, next, atStart ? bulge : -bulge),
                    AcGeBulge::midPoint(end, next, atStart ? bulge : -bulge), length));
  return true;
}

}  // namespace

int HasRoadTotalWidth(AcDbObjectId entity) {
  ArxDbgAppXdataX record(TarvoRoad_XdName::CenterX, nullptr);
  CString width;
  return record.getXdata(entity) == Acad::eOk && record.getString(TarvoRoad_Center::RoadWidth, width) ? 1 : 0;
}

// Succeeds only if both lanes are recorded. After a return of 0 one of the strings may still be
// filled, so the result must be checked before they are used.
int ReadRoadLaneWidths(AcDbObjectId entity, CString& left, CString& right) {
  left.Empty();
  right.Empty();
  ArxDbgAppXdataX record(TarvoRoad_XdName::CenterX, nullptr);
  if (record.getXdata(entity) != Acad::eOk) return 0;
  const bool hasLeft = record.getString(TarvoRoad_Center::RoadLeftCWidth, left);
  const bool hasRight = record.getString(TarvoRoad_Center::RoadRightCWidth, right);
  return hasLeft && hasRight ? 1 : 0;
}

void LocateTurnaroundEnd(AcDbObjectId curve, AcGePoint3d pick, double halfWidth) {
  AcGePoint3d p0, p1;
  // Anything that is neither line nor arc is read as a polyline; RoadEndCurve lets only these
  // three kinds through.
  bool found = false;
  if (ArxJudgeClass::Arx_JudgeIsAcDbLine(curve))
    found = LineEnd(curve, pick, p0, p1);
  else if (ArxJudgeClass::Arx_JudgeIsAcDbArc(curve))
    found = ArcEnd(curve, pick, p0, p1);
  else
    found = PolylineEnd(curve, pick, p0, p1);
  if (found) DrawTurnaroundShape(p0, p1, halfWidth);
}

void DrawTurnaroundShape(AcGePoint3d p0, AcGePoint3d p1, double halfWidth) {
  // The layer has to exist before the outline is moved to it below; one that is already there is
  // left as it is.
  if (!ArxLayer::Arx_JudgeExistLayer(kTurnaroundLayer)) {
    AcDbObjectId layer;
    ArxLayer::Arx_CreateLayer(kTurnaroundLayer, 2, layer);
  }
  const CDocData& data = ArchDocData();
  const TurnaroundDimensions d{data.m_dTurnAroundA, data.m_dTurnAroundB, data.m_dTurnAroundC,
                               data.m_dTurnAroundD, data.m_dTurnAroundL, data.m_dTurnAroundR};
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  const TurnaroundOutcome outcome =
      BuildTurnaroundShape(data.m_nTurnAroundType, d, Flat(p0), Flat(p1), halfWidth, vertices, bulges);
  // This only prints a message; whether an outline is drawn depends on the vertices being there.
  if (outcome == TurnaroundOutcome::TooNarrow) acutPrintf(L"\n车道宽度大于L.");
  if (vertices.isEmpty()) return;
  AcArray<AcGePoint3d> points;
  AcArray<double> pointBulges;
  for (int i = 0; i < vertices.length(); ++i) {
    points.append(Lift(vertices[i]));
    // Vertices and bulges are read with one index, so BuildTurnaroundShape must deliver a bulge
    // for each vertex.
    pointBulges.append(bulges[i]);
  }
  const AcDbObjectId outline = ArxPolyline::Arx_CreatePolyine(points, pointBulges);
  ArxEntity::Arx_ChangeEntLayer(outline, kTurnaroundLayer);
  ArxPolyline::Arx_ChangeAllPLWidth(outline, 0.3);
}
