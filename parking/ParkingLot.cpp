/*
 * Draws a planned parking lot from a boundary polyline and an entrance point. LayoutParkingLot
 * reads the boundary, lets PlanParkingLot do the geometry with the settings from ArchDocData, and
 * turns each returned piece into a polyline; stalls go on to FillStall, which hatches them or
 * calls InsertCarInStall. Ids of stalls, fills and grouped row lines are collected for the caller,
 * while the aisle outline, entrance lines and report text are drawn without being returned. The
 * drawing's unit flag is read here only for the report, where area and text height depend on it.
 */
#include "parking/ParkingLot.h"

#include <cmath>

#include "base/ArxCurve.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "base/CArxBlock.h"
#include "buildings/CDocData.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "common/text_styles.h"
#include "db/blockref.h"
#include "db/open.h"
#include "ed/geomutil.h"
#include "ed/printf.h"
#include "parking/library_car.h"
#include "parking/park_layout.h"

namespace {

constexpr int kLineWeight25 = 25;

// Tries the reading with bulges first and falls back to the one with points alone. Vertices
// without a bulge get 0, a straight segment, so the planner receives a bulge for each vertex.
AcGePolyVertex2dArray ReadBoundary(AcDbObjectId boundary) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(boundary, points, bulges)) ArxPolyline::Arx_TakeAllPLinePtArr(boundary, points);
  AcGePolyVertex2dArray vertices;
  for (int i = 0; i < points.length(); ++i)
    vertices.append({AcGePoint2d(points[i].x, points[i].y), i < bulges.length() ? bulges[i] : 0.0});
  return vertices;
}

AcArray<AcGePoint3d> Points3d(const AcGePoint2dArray& points) {
  AcArray<AcGePoint3d> out;
  for (const AcGePoint2d& p : points) out.append(AcGePoint3d(p.x, p.y, 0));
  return out;
}

ParkSettings SettingsOf(const CDocData& data) {
  ParkSettings settings;
  settings.vehicleClass = data.m_strParkCarClass;
  settings.style = data.m_strParkStyle;
  settings.spacing = data.m_dParkSpacing;
  settings.bandWidth = data.m_dParkStripWidth;
  settings.aisleWidth = data.m_dParkAisleWidth;
  settings.departAisleWidth = data.m_dParkExitAisleWidth;
  settings.baseline = data.m_nParkBaseline;
  return settings;
}

// The inner edge of the perimeter aisle, with the boundary's own properties.
void DrawAisleOutline(AcDbObjectId boundary, const AcGePolyVertex2dArray& outline) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  for (const AcGePolyVertex2d& v : outline) {
    points.append(AcGePoint3d(v.point.x, v.point.y, 0));
    bulges.append(v.bulge);
  }
  const AcDbObjectId id = ArxPolyline::Arx_CreateClosePolyine(points, bulges);
  if (!id.isNull()) ArxEntity::Arx_SetPropertiesFrom(boundary, id);
}

// "停车场面积为<...>平方米、车位为<...>个" centred below the boundary's box in the current UCS.
void DrawReport(AcDbObjectId boundary, int stalls) {
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  double angle = 0;
  ArxUCS::Arx_getcCoordinateXangle(angle);
  double area = 0;
  ArxCurve::Arx_GetCurveArea(boundary, area);
  // Square millimetres to square metres: a lot of 50000 by 40000 has an area of 2000000000 and
  // reports 2000.
  if (unitFlag) area /= 1000000.0;
  AcDbObjectId style;
  GetOrCreateTextStyle(L"建筑", style);
  int textHeight = 5;
  GetScaleTextHeight(textHeight);
  double height = textHeight;
  // In a millimetre drawing a height below 100 is raised a thousandfold: 5 becomes 5000, while 500
  // stays.
  if (unitFlag && height < 100) height *= 1000;
  AcGePoint3d lowerLeft, upperRight;
  if (!ArxPolyline::Arx_getPLinePointOfLBRT(boundary, lowerLeft, upperRight)) return;
  // The position is worked out in UCS, so that below follows the user's axes, and goes back to WCS
  // for the text itself. With the box bottom at 0 and a height of 5 it lies at y -7.
  lowerLeft = ArxTransClass::Arx_WcsToUcsPoint(lowerLeft);
  upperRight = ArxTransClass::Arx_WcsToUcsPoint(upperRight);
  const AcGePoint3d position((lowerLeft.x + upperRight.x) / 2, lowerLeft.y - height - 2, 0);
  CString text;
  text.Format(L"停车场面积为<%0.3f>平方米、车位为<%d>个", area, stalls);
  AcDbObjectId id;
  ArxText::Arx_CreateText(ArxTransClass::Arx_UcsToWcsPoint(position), text, height, angle, 2, 7, style, id);
}

}  // namespace

void LayoutParkingLot(AcDbObjectId boundary, AcGePoint3d entrance, double mainAisleWidth, AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  const AcGePolyVertex2dArray vertices = ReadBoundary(boundary);
  // Too few vertices to enclose an area: the caller gets ids empty and the boundary keeps its
  // colour.
  if (vertices.length() < 3) return;
  const ParkLayout lot =
      PlanParkingLot(vertices, AcGePoint2d(entrance.x, entrance.y), mainAisleWidth, SettingsOf(ArchDocData()));
  if (!lot.innerOutline.isEmpty()) DrawAisleOutline(boundary, lot.innerOutline);
  // Must follow DrawAisleOutline, which copies the boundary's properties; coloured earlier, the
  // outline would take the new colour too.
  ArxEntity::Arx_ChangeEntColor(boundary, 1);
  for (const ParkPiece& piece : lot.pieces) {
    const AcArray<AcGePoint3d> points = Points3d(piece.points);
    if (piece.kind == ParkPiece::Kind::RowLine) {
      const AcDbObjectId line = ArxPolyline::Arx_CreatePolyine(points, AcArray<double>());
      ArxEntity::Arx_ChangeEntColor(line, 7);
      // Row lines outside the group are drawn all the same, but their ids are not handed to the
      // caller.
      if (piece.grouped) ids.append(line);
      continue;
    }
    const AcDbObjectId stall = ArxPolyline::Arx_CreateClosePolyine(points, AcArray<double>());
    ArxEntity::Arx_ChangeEntColor(stall, 7);
    ids.append(stall);
    AcArray<AcDbObjectId> fills;
    FillStall(stall, fills);
    // Fill mode 0 adds nothing here and a failed fill adds a null id, so ids may hold nulls and
    // the number of entries per stall varies.
    ids.append(fills);
  }
  for (const auto& [from, to] : lot.entranceLines)
    ArxLine::Arx_CreateLine(AcGePoint3d(from.x, from.y, 0), AcGePoint3d(to.x, to.y, 0), 7, kLineWeight25);
  // The count comes from the layout; the length of ids would not do, as it mixes stalls with fills
  // and row lines.
  DrawReport(boundary, lot.stallCount);
}

void FillStall(AcDbObjectId stall, AcArray<AcDbObjectId>& fills) {
  fills.removeAll();
  const CDocData& data = ArchDocData();
  const int colour = data.m_nParkColorIndex;
  AcDbObjectId fill;
  switch (data.m_nParkFillMode) {
    case 0:
      return;
    case 1:
      ArxHatch::Arx_HatchEntUseColor(stall, colour, fill);
      break;
    case 2: {
      const CString name = CString(data.m_strParkFillItem).Trim();
      // The name was trimmed and the letter case is ignored, so " solid " also ends in the colour
      // hatch that mode 1 uses.
      if (name.CompareNoCase(L"SOLID") == 0)
        ArxHatch::Arx_HatchEntUseColor(stall, colour, fill);
      else
        ArxHatch::Arx_HatchEntUsePattern(stall, name, colour, 10.0, 0.0, fill);
      break;
    }
    // Modes other than 0, 1 and 2 land here, and m_strParkFillItem is then read as a drawing's
    // file name, where mode 2 reads it as a pattern name. The folder is joined straight on, so the
    // install path must end with a separator.
    default: {
      CString install;
      GetInstallPath(install);
      // A name that fails the check inserts nothing, and the null fill is still appended below.
      if (IsPlainFileName(data.m_strParkFillItem))
        InsertCarInStall(install + L"图库\\" + data.m_strParkFillItem, stall, colour, fill);
      break;
    }
  }
  fills.append(fill);
}

// Fits the car by diagonals: a single factor brings the diagonal of the turned car's box to that
// of the stall's box, which keeps the car's proportions. ref is cleared at the start, so the early
// returns hand back a null id.
void InsertCarInStall(CString dwgPath, AcDbObjectId stall, int colorIndex, AcDbObjectId& ref) {
  ref = AcDbObjectId();
  AcArray<AcGePoint3d> v;
  ArxPolyline::Arx_TakeAllPLinePtArr(stall, v);
  if (v.length() < 4) return;
  // The midpoint of the diagonal is the centre of any parallelogram, so slanted stalls work as
  // well as rectangles.
  const AcGePoint3d centre = v[0] + (v[2] - v[0]) / 2;
  // The longer side gives the car's direction. For corners (0,0), (2.5,0), (2.5,6) the second side
  // wins and the car turns by 90 degrees when the UCS matches the world; with equal sides the
  // first is taken.
  const bool firstSideLonger = v[0].distanceTo(v[1]) >= v[1].distanceTo(v[2]);
  const AcGePoint3d from = ArxTransClass::Arx_WcsToUcsPoint(firstSideLonger ? v[0] : v[1]);
  const AcGePoint3d to = ArxTransClass::Arx_WcsToUcsPoint(firstSideLonger ? v[1] : v[2]);
  const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
  const double rotation = acutAngle(a, b);
  const AcDbObjectId block = CarBlock(dwgPath, colorIndex);
  if (block.isNull()) return;
  AcGePoint3d lowerLeft, upperRight;
  const double stallSize = ArxPolyline::Arx_getPLinePointOfLBRT(stall, lowerLeft, upperRight)
                               ? lowerLeft.distanceTo(upperRight)
                               : v[0].distanceTo(v[2]);
  double xSize = 0, ySize = 0;
  // The trial car is turned as the car will stand, so that its extents are measured as the stall's are.
  // A car without extents cannot be scaled to the stall: the stall stays empty.
  if (!CarBlockSize(block, rotation, xSize, ySize)) return;
  // A stall of 2.5 by 6 has a diagonal of 6.5; a car that measures 2 by 4.8 once turned has 5.2,
  // so the scale is 1.25.
  const double scale = std::fabs(stallSize / std::hypot(xSize, ySize));
  ref = CArxBlock::Arx_addblockspace(block, centre, scale, rotation);
  if (ref.isNull()) return;
  AcDbObjectPointer<AcDbEntity> reference(ref, AcDb::kForWrite);
  if (reference) reference->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
}
