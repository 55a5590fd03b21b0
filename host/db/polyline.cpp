#include "db/polyline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "db/arc.h"
#include "db/database.h"
#include "db/line.h"
#include "db/polyline2d.h"
#include "db/spline.h"
#include "ge/angle.h"
#include "ge/bulge.h"
#include "ge/compositeCurve3d.h"
#include "ge/line2d.h"
#include "ge/offset2d.h"
#include "db/world_draw.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, LWPOLYLINE, AcDb);
ACDB_REGISTER_CLASS(AcDbPolyline)

namespace {

enum LwFlag { kClosedFlag = 1, kPlinegenFlag = 128 };

// The point a fraction f of the way along the segment from p to q.
AcGePoint2d alongSegment(const AcGePoint2d& p, const AcGePoint2d& q, double bulge, double f) {
  if (AcGeBulge::isStraight(bulge) || p.isEqualTo(q)) return p + (q - p) * f;
  AcGeCircArc2d arc(p, q, bulge);
  return arc.evalPoint(arc.startAng() + f * arc.sweep());
}

// The bulge of the part of a segment between fractions fa and fb.
double partBulge(double bulge, double fa, double fb) { return std::tan(std::atan(bulge) * (fb - fa)); }

std::unique_ptr<AcGeCurve3d> extendedEnd(const AcGeCompositeCurve3d& path, int index, bool atStart, bool atEnd,
                                         AcDbCurvePiece& piece) {
  const AcGeCurve3d* seg = path.curveAt(index);
  std::unique_ptr<AcGeCurve3d> full = acdbExtendedGeCurve(*seg);
  AcGeInterval r = seg->interval();
  piece.offset = index - r.lowerBound() / r.length();
  piece.factor = 1.0 / r.length();
  piece.extension = true;
  bool straight = seg->isKindOf(AcGe::kLinearEnt3d);
  // A straight end keeps only its outward side; an arc end the rest of its circle.
  piece.keepBelow = (atStart || !straight) ? r.lowerBound() : -INFINITY;
  piece.keepAbove = (atEnd || !straight) ? r.upperBound() : INFINITY;
  return full;
}

}  // namespace

void acdbOutlineShape(const AcGePolyVertex2dArray& outline, bool closed, const AcGePlane& plane, bool extend,
                      AcDbCurveShape& shape) {
  if (outline.length() < 2) return;
  auto path = std::make_unique<AcGeCompositeCurve3d>(outline, closed, plane);
  int segs = path->numCurves();
  if (extend && !closed && segs > 0) {
    for (int end = 0; end < (segs == 1 ? 1 : 2); ++end) {
      int index = end == 0 ? 0 : segs - 1;
      AcDbCurvePiece piece;
      piece.curve = extendedEnd(*path, index, end == 0, end == 1 || segs == 1, piece);
      if (piece.curve) shape.push_back(std::move(piece));
    }
  }
  AcDbCurvePiece main;
  main.curve = std::move(path);
  shape.insert(shape.begin(), std::move(main));
}

double acdbOutlineArea(const AcGePolyVertex2dArray& outline, bool closed) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  for (const AcGePolyVertex2d& v : outline) {
    points.append(v.point);
    bulges.append(v.bulge);
  }
  return std::fabs(AcGeBulge::area(points, bulges, closed));
}

void acdbExplodeOutline(const AcGePolyVertex2dArray& outline, bool closed, const AcGePlane& plane,
                        const AcDbEntity* from, AcDbVoidPtrArray& entities) {
  int n = outline.length();
  int segs = closed ? n : n - 1;
  for (int i = 0; i < segs; ++i) {
    const AcGePoint2d& p = outline[i].point;
    const AcGePoint2d& q = outline[(i + 1) % n].point;
    double bulge = outline[i].bulge;
    if (p.isEqualTo(q)) continue;
    AcDbEntity* piece = nullptr;
    if (AcGeBulge::isStraight(bulge)) {
      piece = new AcDbLine(plane.evalPoint(p), plane.evalPoint(q));
    } else {
      AcGePoint2d c = AcGeBulge::center(p, q, bulge);
      double a = AcGeAngle::of(c, p), b = AcGeAngle::of(c, q);
      if (bulge < 0.0) std::swap(a, b);
      piece = new AcDbArc(plane.evalPoint(c), plane.normal(), AcGeBulge::radius(p, q, bulge), a, b);
    }
    if (from) piece->setPropertiesFrom(from);
    entities.append(piece);
  }
}

void acdbDrawOutline(AcGiWorldDraw* wd, const AcGePolyVertex2dArray& outline, const std::vector<double>& startWidths,
                     const std::vector<double>& endWidths, bool closed, const AcGePlane& plane) {
  if (outline.length() < 2) return;
  const bool flat = plane.normal().isEqualTo(AcGeVector3d::kZAxis);
  if (!flat && !wd->geometry().pushModelTransform(plane.planeToWorld())) {
    acdbDrawCurve(wd, AcGeCompositeCurve3d(outline, closed, plane));
    return;
  }
  const double z = flat ? plane.pointOnPlane().z : 0.0;
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  for (const AcGePolyVertex2d& v : outline) {
    points.emplace_back(v.point.x, v.point.y, z);
    bulges.push_back(v.bulge);
  }
  wd->geometry().bulgePolyline(static_cast<Adesk::UInt32>(points.size()), points.data(), bulges.data(),
                               startWidths.empty() ? nullptr : startWidths.data(),
                               endWidths.empty() ? nullptr : endWidths.data(), closed);
  if (!flat) wd->geometry().popModelTransform();
}

Acad::ErrorStatus acdbOutlineSpline(const AcGePolyVertex2dArray& outline, bool closed, const AcGePlane& plane,
                                    const AcGeMatrix3d& xform, const AcDbEntity* from, AcDbEntity*& spline) {
  spline = nullptr;
  const AcGeNurbCurve2d curve = AcGeBulge::nurbs(outline, closed);
  if (!curve.isValid() || xform.normalImage(plane.normal()).isZeroLength()) return Acad::eDegenerateGeometry;
  AcGePoint3dArray points;
  AcGeDoubleArray knots, weights;
  for (int i = 0; i < curve.numControlPoints(); ++i) {
    points.append(plane.evalPoint(curve.controlPointAt(i)).transformBy(xform));
    weights.append(curve.weightAt(i));
  }
  for (int i = 0; i < curve.numKnots(); ++i) knots.append(curve.knotAt(i));
  auto made = std::make_unique<AcDbSpline>(2, true, closed, false, points, knots, weights);
  if (made->isNull()) return Acad::eDegenerateGeometry;
  if (from) made->setPropertiesFrom(from);
  spline = made.release();
  return Acad::eOk;
}

AcDbPolyline::AcDbPolyline(unsigned int numVerts) { verts_.reserve(numVerts); }

Acad::ErrorStatus AcDbPolyline::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbPolyline");
  const int count = f.listCount(90, static_cast<int>(verts_.size()), 10);
  Adesk::Int16 flags = static_cast<Adesk::Int16>((closed_ ? kClosedFlag : 0) | (plinegen_ ? kPlinegenFlag : 0));
  f.integer(70, flags);
  double width = 0.0;
  bool constant = getConstantWidth(width) == Acad::eOk;
  if (f.isWriting() && constant && width != 0.0) f.real(43, width);
  if (f.isReading()) {
    width = 0.0;
    f.real(43, width, 0.0);
    constantWidth_ = width;
  }
  f.real(38, elevation_, 0.0);
  extrusion_.fileThickness(f);
  if (f.isReading()) {
    verts_.clear();
    widths_.clear();
    verts_.reserve(static_cast<size_t>(count));
  }
  f.records(10, count, [&](int k) {
    auto i = static_cast<size_t>(k);
    if (f.isReading()) verts_.emplace_back();
    f.point2d(10, verts_[i].point);
    Widths w = f.isReading() ? Widths{width, width} : widthsAt(i);
    if (!constant || f.isReading()) {
      f.real(40, w.start, f.isReading() ? width : 0.0);
      f.real(41, w.end, f.isReading() ? width : 0.0);
    }
    if (f.isReading() && !(widths_.empty() && w.isZero())) {
      widths_.resize(i, Widths{});
      widths_.push_back(w);
    }
    f.real(42, verts_[i].bulge, 0.0);
  });
  if (f.isReading()) {
    closed_ = (flags & kClosedFlag) != 0;
    plinegen_ = (flags & kPlinegenFlag) != 0;
  }
  extrusion_.fileNormal(f);
  return f.filerStatus();
}

// ---- Vertices ----

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge,
                                            double startWidth, double endWidth) {
  if (index > verts_.size()) return Acad::eInvalidIndex;
  const Widths widths{startWidth < 0.0 ? constantWidth_ : startWidth, endWidth < 0.0 ? constantWidth_ : endWidth};
  // A polyline without vertices has no widths to spell out: the first
  // vertex with a width starts them.
  if (!widths.isZero() || !widths_.empty()) {
    spellOutWidths();
    widths_.insert(widths_.begin() + index, widths);
  }
  verts_.insert(verts_.begin() + index, AcGePolyVertex2d{point, bulge});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (!valid(index)) return Acad::eInvalidIndex;
  verts_.erase(verts_.begin() + index);
  if (!widths_.empty()) widths_.erase(widths_.begin() + index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const {
  if (!valid(index)) return Acad::eInvalidIndex;
  point = plane().evalPoint(verts_[index].point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const {
  if (!valid(index)) return Acad::eInvalidIndex;
  point = verts_[index].point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point) {
  if (!valid(index)) return Acad::eInvalidIndex;
  verts_[index].point = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  if (!valid(index)) return Acad::eInvalidIndex;
  bulge = verts_[index].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (!valid(index)) return Acad::eInvalidIndex;
  verts_[index].bulge = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  if (!valid(index)) return Acad::eInvalidIndex;
  startWidth = widthsAt(index).start;
  endWidth = widthsAt(index).end;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  if (!valid(index)) return Acad::eInvalidIndex;
  if (startWidth < 0.0 || endWidth < 0.0) return Acad::eInvalidInput;
  const Widths widths{startWidth, endWidth};
  if (!widths.isZero()) spellOutWidths();
  if (!widths_.empty()) widths_[index] = widths;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
  width = verts_.empty() ? constantWidth_ : widthsAt(0).start;
  for (const Widths& w : widths_)
    if (w.start != width || w.end != width) return Acad::eNotApplicable;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  if (width < 0.0) return Acad::eInvalidInput;
  constantWidth_ = width;
  widths_.assign(width == 0.0 ? 0 : verts_.size(), Widths{width, width});
  return Acad::eOk;
}

bool AcDbPolyline::hasBulges() const {
  return std::any_of(verts_.begin(), verts_.end(), [](const AcGePolyVertex2d& v) { return !AcGeBulge::isStraight(v.bulge); });
}

bool AcDbPolyline::hasWidth() const {
  return std::any_of(widths_.begin(), widths_.end(), [](const Widths& w) { return w.start != 0.0 || w.end != 0.0; });
}

void AcDbPolyline::reset(bool reuse, unsigned int numVerts) {
  size_t keep = reuse ? std::min<size_t>(numVerts, verts_.size()) : 0;
  verts_.resize(keep);
  if (!widths_.empty()) widths_.resize(keep);
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  extrusion_.setNormal(normal.normal());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
  extrusion_.setThickness(thickness);
  return Acad::eOk;
}

// ---- Segments ----

unsigned int AcDbPolyline::numSegs() const {
  unsigned int n = numVerts();
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  if (verts_.empty()) return kEmpty;
  if (verts_.size() == 1) return kPoint;
  if (index >= numSegs()) return kEmpty;
  const AcGePoint2d& next = verts_[(index + 1) % verts_.size()].point;
  if (verts_[index].point.isEqualTo(next)) return kCoincident;
  return AcGeBulge::isStraight(verts_[index].bulge) ? kLine : kArc;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& seg) const {
  if (segType(index) != kLine && segType(index) != kCoincident) return Acad::eInvalidIndex;
  seg = AcGeLineSeg2d(verts_[index].point, verts_[(index + 1) % verts_.size()].point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& seg) const {
  AcGeLineSeg2d flat;
  if (Acad::ErrorStatus es = getLineSegAt(index, flat); es != Acad::eOk) return es;
  seg = AcGeLineSeg3d(plane().evalPoint(flat.startPoint()), plane().evalPoint(flat.endPoint()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const {
  if (segType(index) != kArc) return Acad::eInvalidIndex;
  arc = AcGeCircArc2d(verts_[index].point, verts_[(index + 1) % verts_.size()].point, verts_[index].bulge);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
  if (segType(index) != kArc) return Acad::eInvalidIndex;
  AcGePolyVertex2dArray two;
  two.append(verts_[index]);
  two.append(verts_[(index + 1) % verts_.size()]);
  AcGeCompositeCurve3d path(two, false, plane());
  arc = *static_cast<const AcGeCircArc3d*>(path.curveAt(0));
  return Acad::eOk;
}

bool AcDbPolyline::onSegAt(unsigned int index, const AcGePoint2d& point, double& param) const {
  SegType type = segType(index);
  if (type == kLine || type == kCoincident) {
    AcGeLineSeg2d seg;
    getLineSegAt(index, seg);
    double t = 0.0;
    if (!seg.isOn(point, t)) return false;
    param = index + t;
    return true;
  }
  if (type != kArc) return false;
  AcGeCircArc2d arc;
  getArcSegAt(index, arc);
  double angle = 0.0;
  if (!arc.isOn(point, angle)) return false;
  param = index + (angle - arc.startAng()) / arc.sweep();
  return true;
}

AcGePolyVertex2dArray AcDbPolyline::outline() const {
  AcGePolyVertex2dArray out;
  out.setPhysicalLength(static_cast<int>(verts_.size()));
  for (const AcGePolyVertex2d& v : verts_) out.append(v);
  return out;
}

// ---- Curve protocol ----

std::unique_ptr<AcGeCurve3d> AcDbPolyline::geCurve() const {
  if (verts_.size() < 2) return nullptr;
  return std::make_unique<AcGeCompositeCurve3d>(outline(), closed_, plane());
}

void AcDbPolyline::getShape(bool extend, AcDbCurveShape& shape) const {
  acdbOutlineShape(outline(), closed_, plane(), extend, shape);
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  area = acdbOutlineArea(outline(), closed_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  AcGePolyVertex2dArray result;
  if (verts_.size() < 2 || !AcGeOffset::polyline(outline(), closed_, offsetDist, result)) return Acad::eInvalidOffset;
  auto* copy = new AcDbPolyline(static_cast<unsigned int>(result.length()));
  copy->setPropertiesFrom(this);
  copy->closed_ = closed_;
  copy->plinegen_ = plinegen_;
  copy->elevation_ = elevation_;
  copy->extrusion_ = extrusion_;
  for (const AcGePolyVertex2d& v : result) copy->addVertexAt(copy->numVerts(), v.point, v.bulge, 0.0, 0.0);
  offsetCurves.append(copy);
  return Acad::eOk;
}

AcDbPolyline* AcDbPolyline::piece(double a, double b) const {
  auto* out = new AcDbPolyline();
  out->setPropertiesFrom(this);
  out->plinegen_ = plinegen_;
  out->elevation_ = elevation_;
  out->extrusion_ = extrusion_;
  size_t n = verts_.size();
  double t = a;
  while (t < b - 1e-12) {
    auto i = static_cast<size_t>(std::floor(t + 1e-12));
    double segEnd = std::min(static_cast<double>(i + 1), b);
    double fa = t - i, fb = segEnd - i;
    const AcGePolyVertex2d& v = verts_[i % n];
    const AcGePoint2d& q = verts_[(i + 1) % n].point;
    const Widths w = widthsAt(i % n);
    out->addVertexAt(out->numVerts(), alongSegment(v.point, q, v.bulge, fa), partBulge(v.bulge, fa, fb),
                     w.start + (w.end - w.start) * fa, w.start + (w.end - w.start) * fb);
    t = segEnd;
  }
  auto last = static_cast<size_t>(std::floor(b - 1e-12));
  double fb = b - last;
  const AcGePolyVertex2d& v = verts_[last % n];
  out->addVertexAt(out->numVerts(), alongSegment(v.point, verts_[(last + 1) % n].point, v.bulge, fb), 0.0,
                   widthsAt((last + 1) % n).start, widthsAt((last + 1) % n).end);
  return out;
}

// A closed polyline is cut into the pieces between consecutive parameters,
// the last running round through the start.
Acad::ErrorStatus AcDbPolyline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  double end = numSegs();
  if (end == 0.0) return Acad::eDegenerateGeometry;
  std::vector<double> cuts;
  for (double p : params) {
    if (p < -1e-9 || p > end + 1e-9) return Acad::eInvalidInput;
    cuts.push_back(std::clamp(p, 0.0, end));
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double x, double y) { return y - x < 1e-9; }), cuts.end());
  if (!closed_) {
    cuts.insert(cuts.begin(), 0.0);
    cuts.push_back(end);
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double x, double y) { return y - x < 1e-9; }), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) curves.append(piece(cuts[i], cuts[i + 1]));
    return Acad::eOk;
  }
  if (cuts.empty()) cuts.push_back(0.0);
  for (size_t i = 0; i < cuts.size(); ++i) {
    double to = i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + end;
    curves.append(piece(cuts[i], to));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::extend(double newParam) {
  unsigned int segs = numSegs();
  if (closed_ || segs == 0 || (newParam >= 0.0 && newParam <= segs)) return Acad::eInvalidInput;
  bool atStart = newParam < 0.0;
  unsigned int i = atStart ? 0 : segs - 1;
  const AcGePolyVertex2d& v = verts_[i];
  AcGePoint2d to = alongSegment(v.point, verts_[i + 1].point, v.bulge, newParam - i);
  return extend(atStart, plane().evalPoint(to));
}

Acad::ErrorStatus AcDbPolyline::extend(bool extendStart, const AcGePoint3d& toPoint) {
  unsigned int segs = numSegs();
  if (closed_ || segs == 0) return Acad::eNotApplicable;
  AcGePoint2d to = plane().paramOf(toPoint);
  size_t moved = extendStart ? 0 : verts_.size() - 1;
  size_t seg = extendStart ? 0 : verts_.size() - 2;
  const AcGePoint2d& p = verts_[seg].point;
  const AcGePoint2d& q = verts_[seg + 1].point;
  double bulge = verts_[seg].bulge;
  AcGeTol tolerance = AcGeContext::gTol;
  tolerance.setEqualPoint(1e-9 * (1.0 + p.asVector().length()));
  if (AcGeBulge::isStraight(bulge)) {
    if (!AcGeLineSeg2d(p, q).carrier().isOn(to, tolerance)) return Acad::eInvalidInput;
    verts_[moved].point = to;
    return Acad::eOk;
  }
  AcGePoint2d c = AcGeBulge::center(p, q, bulge);
  if (std::fabs(c.distanceTo(to) - AcGeBulge::radius(p, q, bulge)) > tolerance.equalPoint())
    return Acad::eInvalidInput;
  // The arc keeps its centre and turning sense; only the moved end changes.
  AcGePoint2d from = extendStart ? to : p, until = extendStart ? q : to;
  double sweep = bulge > 0.0 ? AcGeAngle::of(c, until) - AcGeAngle::of(c, from) : AcGeAngle::of(c, from) - AcGeAngle::of(c, until);
  if (sweep <= 0.0) sweep += AcGe::kTwoPi;
  verts_[moved].point = to;
  verts_[seg].bulge = std::copysign(std::tan(sweep / 4.0), bulge);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reverseCurve() {
  size_t n = verts_.size();
  if (n < 2) return Acad::eOk;
  std::vector<AcGePolyVertex2d> v(n);
  std::vector<Widths> w(n);
  for (size_t j = 0; j < n; ++j) {
    size_t seg = (2 * n - 2 - j) % n;  // the old segment the new segment j runs back along
    v[j].point = verts_[n - 1 - j].point;
    bool exists = closed_ || j + 1 < n;
    v[j].bulge = exists ? -verts_[seg].bulge : 0.0;
    w[j] = exists ? Widths{widthsAt(seg).end, widthsAt(seg).start} : widthsAt(0);
  }
  verts_ = std::move(v);
  if (!widths_.empty()) widths_ = std::move(w);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  if (hasBulges() && !xform.isUniScaledOrthoIn(normal())) return Acad::eNotApplicable;
  AcGePlane from = plane();
  AcDbExtrusion extrusion = extrusion_;
  if (!extrusion.transformBy(xform)) return Acad::eInvalidInput;
  AcGePlane to = acdbOcsPlane(extrusion.normal());
  AcGePoint3d origin = from.evalPoint(AcGePoint2d(0.0, 0.0));
  origin.transformBy(xform);
  bool mirrored = xform.det() < 0.0;
  for (AcGePolyVertex2d& v : verts_) {
    AcGePoint3d p = from.evalPoint(v.point);
    p.transformBy(xform);
    v.point = to.paramOf(p);
    if (mirrored) v.bulge = -v.bulge;
  }
  elevation_ = to.signedDistanceTo(origin);
  double s = xform.scaleIn(normal());
  extrusion_ = extrusion;
  for (Widths& w : widths_) w = {w.start * s, w.end * s};
  constantWidth_ *= s;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const {
  if (!hasBulges() || xform.isUniScaledOrthoIn(normal())) return AcDbGeCurveEntity::subGetTransformedCopy(xform, copy);
  return acdbOutlineSpline(outline(), closed_, plane(), xform, this, copy);
}

Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray& entities) const {
  acdbExplodeOutline(outline(), closed_, plane(), this, entities);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  for (unsigned int i = 0; i < numVerts(); ++i) {
    AcGePoint3d p;
    getPointAt(i, p);
    points.append(p);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  AcGeVector2d shift = plane().paramOf(offset);
  for (int i : indices)
    if (i >= 0 && valid(static_cast<unsigned int>(i))) verts_[static_cast<size_t>(i)].point += shift;
  return Acad::eOk;
}

// ---- Conversion ----

Acad::ErrorStatus AcDbPolyline::convertTo(AcDb2dPolyline*& polyline, bool transferId) {
  polyline = nullptr;
  if (transferId && isDatabaseResident() && !isWriteEnabled()) return Acad::eNotOpenForWrite;
  auto made = std::make_unique<AcDb2dPolyline>();
  made->setPropertiesFrom(this);
  made->setNormal(normal());
  made->setElevation(elevation_);
  made->setThickness(thickness());
  made->setLinetypeGeneration(plinegen_);
  if (closed_) made->makeClosed();
  for (size_t i = 0; i < verts_.size(); ++i) {
    AcGePoint3d position(verts_[i].point.x, verts_[i].point.y, elevation_);
    made->appendVertex(new AcDb2dVertex(position, verts_[i].bulge, widthsAt(i).start, widthsAt(i).end));
  }
  if (transferId && isDatabaseResident()) {
    AcDbDatabase* db = database();
    // In place, the new polyline's parts take new handles, and so does this
    // object when it moves aside: all of them, or no conversion.
    if (!db->hasHandlesLeft(made->handlesForParts() + 1)) return Acad::eOutOfRange;
    AcDbStub* stub = objectId().stub();
    made->copyBookkeepingFrom(*this);
    // The new polyline takes this one's stub (id and handle) ...
    attachStub(nullptr);
    db->attachRaw(stub, made.get());
    made->setOpenState(0, true);
    made->subAddedToDatabase();
    // ... and this object moves, bare, to an erased stub of its own, so that
    // the caller's close() is harmless and the database frees it.
    setOwnerIdRaw(AcDbObjectId());
    setExtensionDictionaryRaw(AcDbObjectId());
    setPersistentReactorsRaw(AcDbObjectIdArray());
    setXDataRaw(nullptr);
    db->addAcDbObject(this);
    erase();
  }
  polyline = made.release();
  return Acad::eOk;
}

bool AcDbPolyline::subWorldDraw(AcGiWorldDraw* wd) {
  std::vector<double> startWidths, endWidths;
  for (size_t i = 0; i < verts_.size(); ++i) {
    startWidths.push_back(constantWidth_ != 0.0 ? constantWidth_ : widthsAt(i).start);
    endWidths.push_back(constantWidth_ != 0.0 ? constantWidth_ : widthsAt(i).end);
  }
  acdbDrawOutline(wd, outline(), startWidths, endWidths, closed_, plane());
  return true;
}
