/*
 * Implements a 2D polyline whose vertices are objects of their own, holding position, bulge,
 * widths, tangent and a vertex type. convertToPolyType derives a fitted or splined form from the
 * plain vertices and marks each vertex's part in it. outlineVertices then leaves out the spline
 * control vertices, and the resulting outline, with the plane of the normal and elevation, feeds
 * the geometry, area, offset, drawing, explode and spline-copy code that it shares with the
 * lightweight polyline. Edits run over the vertices through forEachVertexForWrite; where
 * writableVertices is asked, a refusal comes before any change.
 */
#include "db/polyline2d.h"

#include <algorithm>
#include <cmath>

#include "db/extrusion.h"
#include "db/polyline.h"
#include "db/world_draw.h"
#include "ge/angle.h"
#include "ge/bulge.h"
#include "ge/compositeCurve3d.h"
#include "ge/offset2d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, AcDb);
ACDB_REGISTER_CLASS(AcDb2dPolyline)

namespace {

// Bits of DXF group 70. The spline bit covers both the quadratic and the cubic type, which group
// 75 tells apart, so a closed cubic polyline with continuous linetype has flags 1 + 4 + 128 = 133
// and curve 6.
enum PolylineFlag { kClosedFlag = 1, kCurveFitFlag = 2, kSplineFitFlag = 4, kPlinegenFlag = 128 };

// True for vertices that a fit has added, which a conversion can drop and compute again. The curve
// fit below adds none itself: it only sets tangents and bulges on the existing vertices.
bool isGenerated(const AcDb2dVertex& v) {
  return v.vertexType() == AcDb::k2dSplineFitVertex || v.vertexType() == AcDb::k2dCurveFitVertex;
}

}  // namespace

AcDb2dPolyline::AcDb2dPolyline() = default;

// The z of each given point is ignored in favour of the elevation. The bulge array may be null or
// shorter than the vertices; those beyond its end get straight segments. The conversion has to
// come last, since it works on the vertices already appended.
AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation,
                               bool closed, double defaultStartWidth, double defaultEndWidth,
                               const AcGeDoubleArray* bulges)
    : AcDbVertexPolyline(closed), defaultStart_(defaultStartWidth), defaultEnd_(defaultEndWidth), elevation_(elevation) {
  for (int i = 0; i < vertices.length(); ++i) {
    double bulge = bulges && i < bulges->length() ? (*bulges)[i] : 0.0;
    AcGePoint3d p(vertices[i].x, vertices[i].y, elevation);
    appendVertex(new AcDb2dVertex(p, bulge, defaultStartWidth, defaultEndWidth));
  }
  if (type != AcDb::k2dSimplePoly) convertToPolyType(type);
}

// One routine both reads and writes. The locals are first filled from the members, then passed to
// the filer, and are decoded back into the members only when reading.
Acad::ErrorStatus AcDb2dPolyline::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDb2dPolyline");
  Adesk::Int16 follows = 1;
  f.integer(66, follows, static_cast<Adesk::Int16>(0));
  // Group 10 carries only the elevation, in its z; x and y are written as zero and ignored on
  // reading.
  AcGePoint3d origin(0.0, 0.0, elevation_);
  f.point(10, origin);
  f.real(39, thickness_, 0.0);
  Adesk::Int16 flags = static_cast<Adesk::Int16>(
      (closed_ ? kClosedFlag : 0) | (type_ == AcDb::k2dFitCurvePoly ? kCurveFitFlag : 0) |
      (type_ == AcDb::k2dQuadSplinePoly || type_ == AcDb::k2dCubicSplinePoly ? kSplineFitFlag : 0) |
      (plinegen_ ? kPlinegenFlag : 0));
  f.integer(70, flags, static_cast<Adesk::Int16>(0), AcDbDxfFiler::kRequired);
  f.real(40, defaultStart_, 0.0);
  f.real(41, defaultEnd_, 0.0);
  Adesk::Int16 curve = type_ == AcDb::k2dQuadSplinePoly ? 5 : type_ == AcDb::k2dCubicSplinePoly ? 6 : 0;
  f.integer(75, curve, static_cast<Adesk::Int16>(0));
  f.vector(210, normal_, AcGeVector3d::kZAxis);
  if (f.isReading()) {
    elevation_ = origin.z;
    closed_ = (flags & kClosedFlag) != 0;
    plinegen_ = (flags & kPlinegenFlag) != 0;
    // The spline bit wins if both fit bits are set. Any curve value other than 5, including an
    // absent one read as 0, gives the cubic type.
    type_ = (flags & kSplineFitFlag)  ? (curve == 5 ? AcDb::k2dQuadSplinePoly : AcDb::k2dCubicSplinePoly)
            : (flags & kCurveFitFlag) ? AcDb::k2dFitCurvePoly
                                      : AcDb::k2dSimplePoly;
  }
  return f.filerStatus();
}

// Changes the label only: no vertex is added, removed or refitted, unlike convertToPolyType.
Acad::ErrorStatus AcDb2dPolyline::setPolyType(AcDb::Poly2dType type) {
  type_ = type;
  return Acad::eOk;
}

// Works in two stages: first back to a plain polyline, then on to the new type, so a curved
// polyline can go straight to another curved type without fitting the old fit's points.
Acad::ErrorStatus AcDb2dPolyline::convertToPolyType(AcDb::Poly2dType type) {
  if (!writableVertices()) return Acad::eNotOpenForWrite;
  // Must be read before type_ changes. Bulges and tangents of a curved polyline are discarded as
  // results of the old fit, while those of a simple one survive this stage.
  bool wasCurved = type_ != AcDb::k2dSimplePoly;
  removeVertices([](AcDbVertex& v) { return isGenerated(static_cast<AcDb2dVertex&>(v)); });
  forEachVertexForWrite([wasCurved](AcDbVertex& v) {
    auto& v2 = static_cast<AcDb2dVertex&>(v);
    v2.setVertexType(AcDb::k2dVertex);
    if (wasCurved) {
      v2.setBulge(0.0);
      v2.ignoreTangent();
    }
  });
  type_ = type;
  if (type == AcDb::k2dSimplePoly) return Acad::eOk;
  std::vector<AcGePoint2d> points;
  for (AcDbVertex* v : vertexObjects()) {
    AcGePoint3d p = static_cast<AcDb2dVertex*>(v)->position();
    points.emplace_back(p.x, p.y);
  }
  size_t n = points.size();
  if (type == AcDb::k2dFitCurvePoly) {
    size_t i = 0;
    forEachVertexForWrite([&](AcDbVertex& v) {
      auto& v2 = static_cast<AcDb2dVertex&>(v);
      bool inner = closed_ || (i > 0 && i + 1 < n);
      // An inner vertex gets a tangent parallel to the chord between its neighbours. For (0,0),
      // (1,1), (2,0) the middle tangent has angle 0. The ends of an open polyline keep whatever
      // tangent they have. Adding n before subtracting 1 keeps the unsigned index from wrapping:
      // vertex 0 of 4 looks back to 3.
      if (n >= 3 && inner) {
        const AcGePoint2d& before = points[(i + n - 1) % n];
        const AcGePoint2d& after = points[(i + 1) % n];
        v2.setTangent(AcGeAngle::of(before, after));
      }
      ++i;
    });
    std::vector<AcDb2dVertex*> vs;
    for (AcDbVertex* v : vertexObjects()) vs.push_back(static_cast<AcDb2dVertex*>(v));
    std::vector<double> bulges(n, 0.0);
    // With fewer than three vertices all bulges stay 0. The last vertex of an open polyline starts
    // no segment, so its bulge stays 0 too.
    for (size_t k = 0; k < n && n >= 3; ++k) {
      if (!closed_ && k + 1 == n) break;
      const AcGePoint2d& p = points[k];
      const AcGePoint2d& q = points[(k + 1) % n];
      if (vs[k]->isTangentUsed()) {
        double t = vs[k]->tangent();
        bulges[k] = AcGeBulge::fromStartTangent(p, q, AcGeVector2d(std::cos(t), std::sin(t)));
      } else if (vs[(k + 1) % n]->isTangentUsed()) {
        double t = vs[(k + 1) % n]->tangent();
        bulges[k] = -AcGeBulge::fromStartTangent(q, p, AcGeVector2d(-std::cos(t), -std::sin(t)));
      }
    }
    size_t k = 0;
    forEachVertexForWrite([&](AcDbVertex& v) { static_cast<AcDb2dVertex&>(v).setBulge(bulges[k++]); });
    return Acad::eOk;
  }
  int degree = type == AcDb::k2dQuadSplinePoly ? 2 : 3;
  // A degree needs one more control point than its value: a cubic through three points drops to 2,
  // through two points to 1. A single point gives 0 and no points -1, and then no spline vertices
  // are made. The cast to int keeps the empty case from wrapping.
  degree = std::min<int>(degree, static_cast<int>(n) - 1);
  if (degree < 1) return Acad::eOk;
  // Marked before the fit vertices are appended, as this pass touches every vertex. The control
  // vertices stay in the list, so that the next conversion can start from them.
  forEachVertexForWrite([](AcDbVertex& v) { static_cast<AcDb2dVertex&>(v).setVertexType(AcDb::k2dSplineCtlVertex); });
  std::vector<AcGePoint3d> control;
  for (const AcGePoint2d& p : points) control.emplace_back(p.x, p.y, 0.0);
  for (const AcGePoint3d& p : splineFitPoints(control, degree, closed_)) {
    auto* fit = new AcDb2dVertex(AcGePoint3d(p.x, p.y, elevation_));
    fit->setVertexType(AcDb::k2dSplineFitVertex);
    appendFitVertex(fit);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::setDefaultStartWidth(double width) {
  if (width < 0.0) return Acad::eInvalidInput;
  defaultStart_ = width;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::setDefaultEndWidth(double width) {
  if (width < 0.0) return Acad::eInvalidInput;
  defaultEnd_ = width;
  return Acad::eOk;
}

// Takes the first vertex's start width as the reference and compares both widths of every vertex
// with it, control vertices included. With no vertices the default start width is the answer. On
// eNotApplicable, width still holds the reference.
Acad::ErrorStatus AcDb2dPolyline::constantWidth(double& width) const {
  std::vector<AcDbVertex*> vs = vertexObjects();
  width = vs.empty() ? defaultStart_ : static_cast<AcDb2dVertex*>(vs.front())->startWidth();
  for (AcDbVertex* v : vs) {
    auto* v2 = static_cast<AcDb2dVertex*>(v);
    if (v2->startWidth() != width || v2->endWidth() != width) return Acad::eNotApplicable;
  }
  return Acad::eOk;
}

// Sets the defaults as well as the vertices, but only once the vertices are known to be writable,
// so a refusal leaves both as they were.
Acad::ErrorStatus AcDb2dPolyline::setConstantWidth(double width) {
  if (width < 0.0) return Acad::eInvalidInput;
  if (!writableVertices()) return Acad::eNotOpenForWrite;
  defaultStart_ = defaultEnd_ = width;
  forEachVertexForWrite([width](AcDbVertex& v) {
    auto& v2 = static_cast<AcDb2dVertex&>(v);
    v2.setStartWidth(width);
    v2.setEndWidth(width);
  });
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::setThickness(double thickness) {
  thickness_ = thickness;
  return Acad::eOk;
}

// Stores a unit vector. The vertices keep their x and y, so a new normal moves them in the world.
Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  normal_ = normal.normal();
  return Acad::eOk;
}

// The elevation is held twice, here and in the z of each vertex, so both are updated.
Acad::ErrorStatus AcDb2dPolyline::setElevation(double elevation) {
  elevation_ = elevation;
  forEachVertexForWrite([elevation](AcDbVertex& v) {
    auto& v2 = static_cast<AcDb2dVertex&>(v);
    AcGePoint3d p = v2.position();
    v2.setPosition(AcGePoint3d(p.x, p.y, elevation));
  });
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::setLinetypeGeneration(bool on) {
  plinegen_ = on;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId& id, AcDb2dVertex* vertex) {
  return addVertex(id, vertex, AcDbObjectId(), true);
}

Acad::ErrorStatus AcDb2dPolyline::insertVertexAt(AcDbObjectId& newId, AcDbObjectId indexVertexId,
                                                 AcDb2dVertex* vertex) {
  return insertVertex(newId, indexVertexId, vertex);
}

Acad::ErrorStatus AcDb2dPolyline::openVertex(AcDb2dVertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode,
                                             bool openErased) const {
  return openOwnVertex(vertex, id, mode, openErased);
}

// World position. The z of the vertex plays no part: the height comes from the plane.
AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vertex) const {
  AcGePoint3d p = vertex.position();
  return plane().evalPoint(AcGePoint2d(p.x, p.y));
}

// The vertices that the visible curve passes through, in order. A splined polyline yields its fit
// vertices; its control vertices only shape the curve. The pointers are to the polyline's own
// vertices, not copies.
std::vector<const AcDb2dVertex*> AcDb2dPolyline::outlineVertices() const {
  std::vector<const AcDb2dVertex*> vertices;
  for (AcDbVertex* v : vertexObjects()) {
    auto* v2 = static_cast<AcDb2dVertex*>(v);
    if (v2->vertexType() != AcDb::k2dSplineCtlVertex) vertices.push_back(v2);
  }
  return vertices;
}

AcGePolyVertex2dArray AcDb2dPolyline::outline() const {
  AcGePolyVertex2dArray out;
  for (const AcDb2dVertex* v : outlineVertices()) {
    AcGePoint3d p = v->position();
    out.append(AcGePolyVertex2d{AcGePoint2d(p.x, p.y), v->bulge()});
  }
  return out;
}

std::unique_ptr<AcGeCurve3d> AcDb2dPolyline::geCurve() const {
  AcGePolyVertex2dArray o = outline();
  if (o.length() < 2) return nullptr;
  return std::make_unique<AcGeCompositeCurve3d>(o, closed_, plane());
}

// The outline is drawn as a lightweight polyline's is, vertex by vertex with
// its bulges and widths, so that the drawer knows its segments (a linetype's
// pattern starts again at each one when the linetype generation is off).
bool AcDb2dPolyline::subWorldDraw(AcGiWorldDraw* wd) {
  // Widths and outline both come from outlineVertices, so index i means the same vertex in all
  // three.
  std::vector<double> startWidths, endWidths;
  for (const AcDb2dVertex* v : outlineVertices()) {
    startWidths.push_back(v->startWidth());
    endWidths.push_back(v->endWidth());
  }
  acdbDrawOutline(wd, outline(), startWidths, endWidths, closed_, plane());
  return true;
}

void AcDb2dPolyline::getShape(bool extend, AcDbCurveShape& shape) const {
  acdbOutlineShape(outline(), closed_, plane(), extend, shape);
}

Acad::ErrorStatus AcDb2dPolyline::getArea(double& area) const {
  area = acdbOutlineArea(outline(), closed_);
  return Acad::eOk;
}

// The offset outline comes back as a lightweight polyline.
Acad::ErrorStatus AcDb2dPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  AcGePolyVertex2dArray result;
  AcGePolyVertex2dArray o = outline();
  if (o.length() < 2 || !AcGeOffset::polyline(o, closed_, offsetDist, result)) return Acad::eInvalidOffset;
  auto* copy = new AcDbPolyline(static_cast<unsigned int>(result.length()));
  copy->setPropertiesFrom(this);
  copy->setClosed(closed_);
  copy->setElevation(elevation_);
  copy->setNormal(normal_);
  copy->setThickness(thickness_);
  for (const AcGePolyVertex2d& v : result) copy->addVertexAt(copy->numVerts(), v.point, v.bulge, 0.0, 0.0);
  offsetCurves.append(copy);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::reverseCurve() {
  if (!writableVertices()) return Acad::eNotOpenForWrite;
  // Only a simple polyline is reversed, where each vertex is a corner of the outline and can
  // simply trade places with its counterpart.
  if (type_ != AcDb::k2dSimplePoly) return Acad::eNotApplicable;
  struct Old {
    AcGePoint3d position;
    double bulge, startWidth, endWidth;
  };
  // A copy of all values is needed, since the pass below overwrites vertices whose old values
  // later ones still read.
  std::vector<Old> old;
  for (AcDbVertex* v : vertexObjects()) {
    auto* v2 = static_cast<AcDb2dVertex*>(v);
    old.push_back({v2->position(), v2->bulge(), v2->startWidth(), v2->endWidth()});
  }
  size_t n = old.size(), j = 0;
  forEachVertexForWrite([&](AcDbVertex& v) {
    auto& v2 = static_cast<AcDb2dVertex&>(v);
    // The new segment j runs along an old segment the other way. With n = 4, j = 0 goes from old
    // vertex 3 to 2, which is old segment 2: (8 - 2 - 0) % 4. For j = 3 it is 3, the closing
    // segment, which an open polyline lacks. Reversal negates the bulge and swaps the start and
    // end widths.
    size_t seg = (2 * n - 2 - j) % n;
    bool exists = closed_ || j + 1 < n;
    v2.setPosition(old[n - 1 - j].position);
    v2.setBulge(exists ? -old[seg].bulge : 0.0);
    v2.setStartWidth(exists ? old[seg].endWidth : 0.0);
    v2.setEndWidth(exists ? old[seg].startWidth : 0.0);
    ++j;
  });
  return Acad::eOk;
}

// Judged on the outline, so a bulge left on a spline control vertex does not count.
bool AcDb2dPolyline::hasArcs() const {
  const AcGePolyVertex2dArray o = outline();
  return std::any_of(o.begin(), o.end(), [](const AcGePolyVertex2d& v) { return !AcGeBulge::isStraight(v.bulge); });
}

// All refusals come before the first vertex is changed. Arcs need a uniform scale within the plane
// to stay circular; an outline of straight segments has no such limit.
Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  if (!writableVertices()) return Acad::eNotOpenForWrite;
  if (!xform.isUniScaledOrthoIn(normal_) && hasArcs()) return Acad::eNotApplicable;
  AcGePlane from = plane();
  AcDbExtrusion extrusion;
  extrusion.set(normal_, thickness_);
  if (!extrusion.transformBy(xform)) return Acad::eInvalidInput;
  AcGePlane to = acdbOcsPlane(extrusion.normal());
  // The new elevation is the distance of the old plane's moved origin from the new plane at
  // elevation zero. With normal Z and elevation 2, a move by 5 along Z gives 7.
  AcGePoint3d origin = from.evalPoint(AcGePoint2d(0.0, 0.0));
  origin.transformBy(xform);
  double elevation = to.signedDistanceTo(origin);
  // A mirroring transform reverses the sense of the arcs, hence the negated bulges. Scaling leaves
  // a bulge alone, as it is a ratio, while widths are lengths and take the factor.
  bool mirrored = xform.det() < 0.0;
  double s = xform.scaleIn(normal_);
  forEachVertexForWrite([&](AcDbVertex& v) {
    auto& v2 = static_cast<AcDb2dVertex&>(v);
    AcGePoint3d p = from.evalPoint(AcGePoint2d(v2.position().x, v2.position().y));
    p.transformBy(xform);
    AcGePoint2d q = to.paramOf(p);
    v2.setPosition(AcGePoint3d(q.x, q.y, elevation));
    if (mirrored) v2.setBulge(-v2.bulge());
    v2.setStartWidth(v2.startWidth() * s);
    v2.setEndWidth(v2.endWidth() * s);
  });
  // Set only after the loop, together with the vertices' new coordinates, which are measured in
  // this new plane.
  normal_ = extrusion.normal();
  elevation_ = elevation;
  thickness_ = extrusion.thickness();
  return Acad::eOk;
}

// Uses the same test as subTransformBy, so the ordinary copy is made where that transform is not
// refused for its arcs, and a spline where it would be.
Acad::ErrorStatus AcDb2dPolyline::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const {
  if (xform.isUniScaledOrthoIn(normal_) || !hasArcs()) return AcDbVertexPolyline::subGetTransformedCopy(xform, copy);
  return acdbOutlineSpline(outline(), closed_, plane(), xform, this, copy);
}

// The pieces follow the outline, so a splined polyline comes apart along its fit vertices, not its
// control vertices.
Acad::ErrorStatus AcDb2dPolyline::subExplode(AcDbVoidPtrArray& entities) const {
  acdbExplodeOutline(outline(), closed_, plane(), this, entities);
  return Acad::eOk;
}
