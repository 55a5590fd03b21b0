/*
 * Turns two lists of wind values into a compass rose and draws it as one group. ComputeWindRose
 * works out the geometry in UCS coordinates without touching the drawing. DrawWindRose converts
 * the world origin to the UCS, takes the shape from it, and converts each point back to world as
 * its entity is made. The shape's size scales the axes and the label positions, and the created
 * ids are collected first, then put into the group.
 */
#include "tools/frame/WindRose.h"

#include <algorithm>
#include <cmath>

#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "common/drawing_scale.h"

namespace {

constexpr const wchar_t* kLayer = L"风玫瑰层";
constexpr const wchar_t* kStyle = L"风玫瑰";

// The angle is π/2 plus π/8 per step, so direction 0 points along +y and direction 4, at π, along
// -x.
AcGePoint3d Along(const AcGePoint3d& origin, double length, int direction) {
  const double angle = 1.5707963 + direction * 0.392699075;
  return AcGePoint3d(origin.x + length * std::cos(angle), origin.y + length * std::sin(angle), 0.0);
}

// A polyline through the UCS points (taken to the world), on the rose's layer, with its colour, width and
// linetype.
AcDbObjectId RosePolyline(const AcGePoint3dArray& ucsPoints, bool closed, int colorIndex, double width,
                          const wchar_t* linetype) {
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  for (int k = 0; k < ucsPoints.length(); ++k) {
    const AcGePoint3d world = ArxTransClass::Arx_UcsToWcsPoint(ucsPoints[k]);
    points.append(AcGePoint2d(world.x, world.y));
    // One bulge goes with each vertex; zero keeps the segments straight.
    bulges.append(0.0);
  }
  AcDbObjectId id;
  ArxPolyline::Arx_CreatePolyine(points, bulges, colorIndex, width, linetype, kLayer, closed ? 1 : 0, id);
  return id;
}

AcGePoint3dArray TwoPoints(const AcGePoint3d& a, const AcGePoint3d& b) {
  AcGePoint3dArray points;
  points.append(a);
  points.append(b);
  return points;
}

}  // namespace

WindRoseShape ComputeWindRose(const AcGePoint3d& origin, const AcGeDoubleArray& annual, const AcGeDoubleArray& summer,
                              int unitFlag) {
  WindRoseShape shape;
  double largest = 0.0;
  for (int i = 0; i < annual.length(); ++i) largest = std::max(largest, annual[i]);
  for (int i = 0; i < summer.length(); ++i) largest = std::max(largest, summer[i]);
  // The fallback keeps the size above zero, so the axes still have a length when no value is
  // positive: 50 gives arms of about 53.3.
  shape.size = largest < 1e-9 ? (unitFlag ? 50000.0 : 50.0) : largest;
  for (int i = 0; i < annual.length(); ++i) {
    // A summer list shorter than the annual one counts as 0 here, so the spoke then follows the
    // annual value.
    const double s = i < summer.length() ? summer[i] : 0.0;
    shape.spokeEnds.append(Along(origin, annual[i] > s ? annual[i] : s, i));
    shape.annual.append(Along(origin, annual[i], i));
  }
  for (int i = 0; i < summer.length(); ++i) shape.summer.append(Along(origin, summer[i], i));
  return shape;
}

void DrawWindRose(AcGePoint3d origin, CString placeName, AcGeDoubleArray annual, AcGeDoubleArray summer,
                  AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  int scaleHeight = 5;
  GetScaleTextHeight(scaleHeight);
  double h = scaleHeight;
  // With the unit flag set, a height of 5 becomes 5000, while one of 100 or more is kept as it is.
  if (unitFlag && h < 100) h *= 1000;
  AcDbObjectId linetype, style, layer;
  ArxEntity::Arx_GetLineType(L"HIDDEN", linetype);
  ArxText::Arx_GetTextStyle(kStyle, style);
  ArxLayer::Arx_CreateLayer(kLayer, layer);
  double rotation = 0.0;
  if (!ArxUCS::Arx_getcCoordinateXangle(rotation)) rotation = 0.0;

  const AcGePoint3d o = ArxTransClass::Arx_WcsToUcsPoint(origin);
  const WindRoseShape shape = ComputeWindRose(o, annual, summer, unitFlag);
  const double m = shape.size;
  // An entity that could not be made leaves a null id, which stays out of both the list and the
  // group.
  const auto keep = [&ids](AcDbObjectId id) {
    if (!id.isNull()) ids.append(id);
  };
  // For a size of 15 the axes reach 16 from the origin and the labels sit at 17, just beyond the
  // tip.
  keep(RosePolyline(TwoPoints(AcGePoint3d(o.x - 16 * m / 15, o.y, 0), AcGePoint3d(o.x + 16 * m / 15, o.y, 0)), false, 2,
                    0.0, L"Continuous"));
  keep(RosePolyline(TwoPoints(AcGePoint3d(o.x, o.y - 16 * m / 15, 0), AcGePoint3d(o.x, o.y + 16 * m / 15, 0)), false, 2,
                    0.0, L"Continuous"));
  const auto text = [&](const AcGePoint3d& at, const CString& content) {
    AcDbObjectId id;
    ArxText::Arx_CreateText(ArxTransClass::Arx_UcsToWcsPoint(at), content, h, rotation, 2, 2, style, id);
    keep(id);
  };
  text(AcGePoint3d(o.x, o.y + 17 * m / 15, 0), L"北");
  text(AcGePoint3d(o.x - 8 * m / 15, o.y + 17 * m / 15, 0), placeName);
  for (int i = 0; i < shape.spokeEnds.length(); ++i)
    keep(RosePolyline(TwoPoints(AcGePoint3d(o.x, o.y, 0), shape.spokeEnds[i]), false, 2, 0.0, L"Continuous"));
  keep(RosePolyline(shape.annual, true, 1, 0.3, L"Continuous"));
  keep(RosePolyline(shape.summer, true, 4, 0.3, L"HIDDEN"));
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*风玫瑰", group);
  for (int i = 0; i < ids.length(); ++i) ArxGroup::Arx_addEntToGroup(ids[i], group);
}
