/*
 * Keeps a polyline in space as a list of vertex entities and derives its curve, area and exploded
 * lines from their positions. A vertex's type decides its role: points() leaves out spline control
 * vertices, and the geometry methods start from that list, so a spline type runs through its fit
 * vertices alone. convertToPolyType() is what makes those fit vertices, from the control
 * positions. The methods that rewrite vertices first ask writableVertices() and return
 * eNotOpenForWrite before changing anything.
 */
#include "db/polyline3d.h"

#include <algorithm>
#include <cmath>

#include "db/line.h"
#include "db/polyline.h"
#include "ge/compositeCurve3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, AcDb);
ACDB_REGISTER_CLASS(AcDb3dPolyline)

namespace {

enum PolylineFlag { kClosedFlag = 1, kSplineFitFlag = 4, kPolyline3dFlag = 8 };

}  // namespace

AcDb3dPolyline::AcDb3dPolyline() = default;

// The conversion comes last because it computes the fit points from the vertices already appended.
AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, bool closed)
    : AcDbVertexPolyline(closed) {
  for (const AcGePoint3d& p : vertices) appendVertex(new AcDb3dPolylineVertex(p));
  if (type != AcDb::k3dSimplePoly) convertToPolyType(type);
}

// One pass serves both directions: each local is filled from the members, handed to the filer, and
// copied back only when reading. A closed cubic spline gives flags 8 + 1 + 4 = 13 and curve 6.
Acad::ErrorStatus AcDb3dPolyline::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDb3dPolyline");
  Adesk::Int16 follows = 1;
  f.integer(66, follows, static_cast<Adesk::Int16>(0));
  f.point(10, fileOrigin_);
  Adesk::Int16 flags = static_cast<Adesk::Int16>(kPolyline3dFlag | (closed_ ? kClosedFlag : 0) |
                                                 (type_ != AcDb::k3dSimplePoly ? kSplineFitFlag : 0));
  f.integer(70, flags);
  Adesk::Int16 curve = type_ == AcDb::k3dQuadSplinePoly ? 5 : type_ == AcDb::k3dCubicSplinePoly ? 6 : 0;
  f.integer(75, curve, static_cast<Adesk::Int16>(0));
  if (f.isReading()) {
    closed_ = (flags & kClosedFlag) != 0;
    // The spline flag decides first, so a curve value without it is ignored; with it, any value
    // other than 5 reads as cubic.
    type_ = !(flags & kSplineFitFlag) ? AcDb::k3dSimplePoly
            : curve == 5             ? AcDb::k3dQuadSplinePoly
                                     : AcDb::k3dCubicSplinePoly;
  }
  return f.filerStatus();
}

// Changes the type alone and leaves the vertices as they are; convertToPolyType() also rebuilds
// them.
Acad::ErrorStatus AcDb3dPolyline::setPolyType(AcDb::Poly3dType type) {
  type_ = type;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::convertToPolyType(AcDb::Poly3dType type) {
  if (!writableVertices()) return Acad::eNotOpenForWrite;
  // Earlier fit vertices go first, or a second conversion would take them for control points.
  removeVertices([](AcDbVertex& v) { return static_cast<AcDb3dPolylineVertex&>(v).vertexType() == AcDb::k3dFitVertex; });
  // Former control vertices become simple again, so that points() includes them if the method
  // returns early below.
  forEachVertexForWrite([](AcDbVertex& v) { static_cast<AcDb3dPolylineVertex&>(v).setVertexType(AcDb::k3dSimpleVertex); });
  type_ = type;
  if (type == AcDb::k3dSimplePoly) return Acad::eOk;
  std::vector<AcGePoint3d> control;
  for (AcDbVertex* v : vertexObjects()) control.push_back(static_cast<AcDb3dPolylineVertex*>(v)->position());
  // The degree is at most one less than the number of control points: a cubic over three points
  // drops to 2, over two points to 1. With one point or none it is below 1, and the vertices stay
  // simple although the type is already set.
  int degree = std::min<int>(type == AcDb::k3dQuadSplinePoly ? 2 : 3, static_cast<int>(control.size()) - 1);
  if (degree < 1) return Acad::eOk;
  forEachVertexForWrite([](AcDbVertex& v) { static_cast<AcDb3dPolylineVertex&>(v).setVertexType(AcDb::k3dControlVertex); });
  for (const AcGePoint3d& p : splineFitPoints(control, degree, closed_)) {
    auto* fit = new AcDb3dPolylineVertex(p);
    fit->setVertexType(AcDb::k3dFitVertex);
    appendFitVertex(fit);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* vertex) {
  return addVertex(id, vertex, AcDbObjectId(), true);
}

Acad::ErrorStatus AcDb3dPolyline::insertVertexAt(AcDbObjectId& newId, AcDbObjectId indexVertexId,
                                                 AcDb3dPolylineVertex* vertex) {
  return insertVertex(newId, indexVertexId, vertex);
}

Acad::ErrorStatus AcDb3dPolyline::openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode,
                                             bool openErased) const {
  return openOwnVertex(vertex, id, mode, openErased);
}

AcGePoint3dArray AcDb3dPolyline::points() const {
  AcGePoint3dArray out;
  for (AcDbVertex* v : vertexObjects()) {
    auto* v3 = static_cast<AcDb3dPolylineVertex*>(v);
    if (v3->vertexType() != AcDb::k3dControlVertex) out.append(v3->position());
  }
  return out;
}

std::unique_ptr<AcGeCurve3d> AcDb3dPolyline::geCurve() const {
  AcGePoint3dArray pts = points();
  if (pts.length() < 2) return nullptr;
  return std::make_unique<AcGeCompositeCurve3d>(pts, closed_);
}

// Straight ends only: the same rule as the planar polylines, in space.
void AcDb3dPolyline::getShape(bool extend, AcDbCurveShape& shape) const {
  std::unique_ptr<AcGeCurve3d> path = geCurve();
  if (!path) return;
  AcGePoint3dArray pts = points();
  int n = pts.length();
  AcDbCurvePiece main;
  main.curve = std::move(path);
  shape.push_back(std::move(main));
  if (!extend || closed_) return;
  // With two points the only segment is both first and last, so one piece serves both ends.
  for (int end = 0; end < (n == 2 ? 1 : 2); ++end) {
    int i = end == 0 ? 0 : n - 2;
    AcDbCurvePiece piece;
    piece.curve = acdbExtendedGeCurve(AcGeLineSeg3d(pts[i], pts[i + 1]));
    piece.offset = i;
    piece.extension = true;
    // The piece counts only beyond the polyline's free ends, in the segment's own parameter. With
    // four points, the first piece (segment 0) keeps what lies below 0 and the last (segment 2)
    // what lies above 1; the infinities shut off the inner side.
    piece.keepBelow = (end == 0) ? 0.0 : -INFINITY;
    piece.keepAbove = (end == 1 || n == 2) ? 1.0 : INFINITY;
    shape.push_back(std::move(piece));
  }
}

Acad::ErrorStatus AcDb3dPolyline::getArea(double& area) const {
  AcGePoint3dArray pts = points();
  AcGePlane plane;
  if (pts.length() < 3) {
    area = 0.0;
    return Acad::eOk;
  }
  // Points that fit no plane have no area, and the caller's value is left untouched.
  if (!AcGePlane::fitPoints(pts, plane)) return Acad::eNotApplicable;
  AcGePolyVertex2dArray flat;
  for (const AcGePoint3d& p : pts) flat.append(AcGePolyVertex2d{plane.paramOf(p), 0.0});
  // Closed whatever closed_ says, so an open polyline is measured as if joined back to its start.
  area = acdbOutlineArea(flat, true);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::reverseCurve() {
  if (!writableVertices()) return Acad::eNotOpenForWrite;
  std::vector<AcGePoint3d> old;
  for (AcDbVertex* v : vertexObjects()) old.push_back(static_cast<AcDb3dPolylineVertex*>(v)->position());
  size_t j = old.size();
  forEachVertexForWrite([&](AcDbVertex& v) { static_cast<AcDb3dPolylineVertex&>(v).setPosition(old[--j]); });
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  if (!writableVertices()) return Acad::eNotOpenForWrite;
  // Control and fit vertices move alike, so the fit points need no recomputing.
  forEachVertexForWrite([&](AcDbVertex& v) {
    auto& v3 = static_cast<AcDb3dPolylineVertex&>(v);
    AcGePoint3d p = v3.position();
    v3.setPosition(p.transformBy(xform));
  });
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subExplode(AcDbVoidPtrArray& entities) const {
  AcGePoint3dArray pts = points();
  int n = pts.length();
  // A closed polyline has one more segment, from the last point to the first: with four points, i
  // = 3 wraps to point 0. The n >= 2 test keeps a closed single point from being paired with
  // itself.
  int segs = closed_ ? n : n - 1;
  for (int i = 0; i < segs && n >= 2; ++i) {
    // Coincident neighbours would give a line of no length.
    if (pts[i].isEqualTo(pts[(i + 1) % n])) continue;
    auto* line = new AcDbLine(pts[i], pts[(i + 1) % n]);
    line->setPropertiesFrom(this);
    entities.append(line);
  }
  return Acad::eOk;
}
