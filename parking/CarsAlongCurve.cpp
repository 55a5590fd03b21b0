/*
 * Fills a stretch of a curve with car references and draws a stall outline round each one, using
 * the row settings held in ArchDocData. MeasureCurveSpan turns two picks into a start distance and
 * an end margin, AskRowSide gives the signed distance of the row from the curve, and
 * PlaceCarsAlongCurve does the drawing between the two limits. In that last step rows are resolved
 * to blocks first, then stations are planned, turned into points and given rotations, and only
 * then are entities made. Stations, places and rotations are tied together by index.
 */
#include "parking/CarsAlongCurve.h"

#include <cmath>
#include <memory>
#include <vector>

#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "base/CArxBlock.h"
#include "buildings/CDocData.h"
#include "db/curve.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "parking/car_row_layout.h"
#include "parking/library_car.h"
#include "parking/park_geometry.h"

namespace {

constexpr const wchar_t* kCarLayer = L"车";

// A car row whose drawing became a block, with its scale factors to the stall's length and width.
struct PlacedRow {
  CarRow row;
  AcDbObjectId block;
  double xScale = 1;
  double yScale = 1;
};

// The settings keep one array per property; where an array is shorter than the list of names, the
// row gets the fixed default. Skipped rows close up, so later indices count the resolved rows, not
// the rows of the settings.
std::vector<PlacedRow> ResolveRows() {
  const CDocData& data = ArchDocData();
  std::vector<PlacedRow> rows;
  for (int j = 0; j < data.m_carLineNames.GetSize(); ++j) {
    PlacedRow placed;
    placed.row.length = j < data.m_carLineLengths.length() ? data.m_carLineLengths[j] : 2.5;
    placed.row.width = j < data.m_carLineWidths.length() ? data.m_carLineWidths[j] : 1.5;
    placed.row.interval = j < data.m_carLineGaps.length() ? data.m_carLineGaps[j] : 0;
    placed.row.angle = j < data.m_carLineAngles.length() ? data.m_carLineAngles[j] : 0;
    placed.block = CarBlock(data.m_carLineNames[j], -1);
    double xSize = 0, ySize = 0;
    // A drawing that cannot be read or has no extents to scale leaves its row out.
    if (placed.block.isNull() || !CarBlockSize(placed.block, 0.0, xSize, ySize)) continue;
    // With a row length of 5 and a block 4 long, xScale is 1.25. The width is fitted on its own,
    // so the car's proportions may change.
    placed.xScale = std::fabs(placed.row.length / xSize);
    placed.yScale = std::fabs(placed.row.width / ySize);
    rows.push_back(placed);
  }
  return rows;
}

double ClosestDistance(const AcDbCurve& curve, const AcGePoint3d& point, bool extend) {
  AcGePoint3d onCurve;
  if (curve.getClosestPointTo(point, onCurve, extend) != Acad::eOk) return 0;
  return point.distanceTo(onCurve);
}

// The first offset curve at the distance; the others are deleted.
std::unique_ptr<AcDbCurve> FirstOffset(const AcDbCurve& curve, double distance) {
  AcDbVoidPtrArray offsets;
  if (curve.getOffsetCurves(distance, offsets) != Acad::eOk) return nullptr;
  std::unique_ptr<AcDbCurve> first;
  for (int i = 0; i < offsets.length(); ++i) {
    auto* entity = static_cast<AcDbEntity*>(offsets[i]);
    if (!first) first.reset(AcDbCurve::cast(entity));
    // getOffsetCurves hands back new objects that belong to no database, so each one must be owned
    // or deleted here; an entry that is no curve is deleted as well.
    if (!first || entity != first.get()) delete entity;
  }
  return first;
}

// The points of the stations on the curve; a lightweight polyline is walked once for all of them, as it may
// hold thousands of vertices.
AcArray<AcGePoint3d> PlacesAlong(const AcDbCurve& curve, const std::vector<CarStation>& stations) {
  AcArray<AcGePoint3d> places;
  if (const AcDbPolyline* polyline = AcDbPolyline::cast(&curve)) {
    AcGePolyVertex2dArray path;
    for (unsigned i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint3d p;
      double bulge = 0;
      polyline->getPointAt(i, p);
      polyline->getBulgeAt(i, bulge);
      path.append({AcGePoint2d(p.x, p.y), bulge});
    }
    std::vector<double> distances;
    for (const CarStation& station : stations) distances.push_back(station.distance);
    for (const AcGePoint2d& p : park::PointsAtDistances(path, polyline->isClosed(), distances))
      places.append(AcGePoint3d(p.x, p.y, polyline->elevation()));
    return places;
  }
  for (const CarStation& station : stations) {
    AcGePoint3d place;
    // One place is appended per station whatever this call returns, since PlaceCarsAlongCurve
    // reads places[m] together with stations[m].
    curve.getPointAtDist(station.distance, place);
    places.append(place);
  }
  return places;
}

}  // namespace

// The picks may come in either order: on a curve 100 long, picks at 70 and 20 give a startDist of
// 20 and an endMargin of 30. If the curve does not open, both outputs keep what the caller put in
// them.
void MeasureCurveSpan(AcDbObjectId id, AcGePoint3d a, AcGePoint3d b, double& startDist, double& endMargin) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return;
  AcGePoint3d pa, pb;
  double da = 0, db = 0, endParam = 0, length = 0;
  // getDistAtPoint needs a point lying on the curve, so each pick is first moved to its closest
  // point there.
  curve->getClosestPointTo(a, pa);
  curve->getClosestPointTo(b, pb);
  curve->getDistAtPoint(pa, da);
  curve->getDistAtPoint(pb, db);
  curve->getEndParam(endParam);
  curve->getDistAtParam(endParam, length);
  startDist = std::min(da, db);
  endMargin = length - std::max(da, db);
}

// Finds the side by comparing the pick's distance to the curve with its distance to a copy offset
// by 1. A pick 5 away on the positive side is 4 from the copy and gives +x; on the other side it
// is 6 from the copy and gives -x. Without a curve or an offset copy the result is still 1, with
// signedOffset 0.
int AskRowSide(AcDbObjectId id, double rowOffset, double& signedOffset) {
  signedOffset = 0;
  ads_point picked;
  if (acedGetPoint(nullptr, L"\n指定布置方向:", picked) != RTNORM) return 0;
  const AcGePoint3d point = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return 1;
  const double d0 = ClosestDistance(*curve, point, false);
  const std::unique_ptr<AcDbCurve> trial = FirstOffset(*curve, 1.0);
  if (!trial) return 1;
  const double d1 = ClosestDistance(*trial, point, true);
  const CDocData& data = ArchDocData();
  // The first row alone sets the depth for the whole line of cars; a setting without entries
  // leaves CarRow's own default.
  CarRow first;
  if (data.m_carLineLengths.length() > 0) first.length = data.m_carLineLengths[0];
  if (data.m_carLineWidths.length() > 0) first.width = data.m_carLineWidths[0];
  if (data.m_carLineAngles.length() > 0) first.angle = data.m_carLineAngles[0];
  // fabs keeps x a plain distance, so that the sign chosen below carries nothing but the side.
  const double x = std::fabs(rowOffset + CarRowHalfDepth(first));
  // The side on which a trial offset of 1 comes nearer to the picked point.
  signedOffset = d0 <= d1 ? -x : x;
  return 1;
}

// Uses only x and y of the centre; the outline is drawn at z 0 whatever the centre's height.
void CarStallOutline(AcGePoint3d centre, double angle, double length, double width, AcDbObjectId& outline) {
  AcArray<AcGePoint3d> points;
  for (const AcGePoint2d& k : CarStallCorners(AcGePoint2d(centre.x, centre.y), angle, length, width))
    points.append(AcGePoint3d(k.x, k.y, 0));
  outline = ArxPolyline::Arx_CreateClosePolyine(points, AcArray<double>());
}

// The two picked points are not used, as startDist and endMargin already carry the span. Both
// early returns come before the groups are created, so a run that stops there leaves no empty
// group behind.
void PlaceCarsAlongCurve(AcDbObjectId id, AcGePoint3d, AcGePoint3d, double startDist, double endMargin) {
  const std::vector<PlacedRow> rows = ResolveRows();
  if (rows.empty()) {
    acutPrintf(L"\n插入车失败---可能是找不到对应dwg文件!");
    return;
  }
  std::vector<CarRow> carRows;
  for (const PlacedRow& placed : rows) carRows.push_back(placed.row);
  std::vector<CarStation> stations;
  AcArray<AcGePoint3d> places;
  {
    // The scope closes the curve as soon as the places are known, before anything is added to the
    // drawing.
    AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) return;
    double endParam = 0, length = 0;
    curve->getEndParam(endParam);
    curve->getDistAtParam(endParam, length);
    // The margin is turned back into a distance from the start: length 100 with a margin of 30
    // ends the row at 70.
    stations = PlanCarStations(carRows, startDist, length - endMargin);
    places = PlacesAlong(*curve, stations);
  }
  AcGePoint2dArray ucsPlaces;
  std::vector<double> angles;
  for (int m = 0; m < places.length(); ++m) {
    // CarRotations takes all places together and in UCS coordinates, so every point is converted
    // before the first car is inserted.
    const AcGePoint3d p = ArxTransClass::Arx_WcsToUcsPoint(places[m]);
    ucsPlaces.append(AcGePoint2d(p.x, p.y));
    angles.push_back(carRows[stations[m].row].angle);
  }
  const std::vector<double> rotations = CarRotations(ucsPlaces, angles);
  AcDbObjectId cars, stalls;
  ArxGroup::Arx_CreateGroup(L"*车", cars);
  AcArray<AcDbObjectId> outlines;
  for (int m = 0; m < places.length(); ++m) {
    const PlacedRow& placed = rows[stations[m].row];
    const AcDbObjectId ref =
        CArxBlock::Arx_addblockspace(placed.block, places[m], placed.xScale, placed.yScale, rotations[m]);
    AcDbObjectId outline;
    // The outline takes the row's stall size and the car's own rotation, so it agrees with the car
    // that was scaled to that size.
    CarStallOutline(places[m], rotations[m], placed.row.length, placed.row.width, outline);
    outlines.append(outline);
    ArxEntity::Arx_ChangeEntLayer(ref, kCarLayer);
    ArxGroup::Arx_addEntToGroup(ref, cars);
  }
  ArxGroup::Arx_CreateGroup(L"*车位", stalls);
  // Outlines gathered during the insertion get their layer and group here, which keeps cars and
  // stalls in separate groups.
  for (const AcDbObjectId& outline : outlines) {
    ArxEntity::Arx_ChangeEntLayer(outline, kCarLayer);
    ArxGroup::Arx_addEntToGroup(outline, stalls);
  }
}
