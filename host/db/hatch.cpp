#include "db/hatch.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <memory>

#include "db/boundary_pieces.h"
#include "db/open.h"
#include "ge/bulge.h"
#include "ge/circarc2d.h"
#include "ge/ellipArc2d.h"
#include "ge/ellipArc3d.h"
#include "ge/lineseg2d.h"
#include "ge/nurbCurve2d.h"
#include "db/hatch_evaluation.h"
#include "patterns/hatch_pattern_file.h"
#include "patterns/pattern_definition_lines.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, HATCH, AcDb);
ACDB_REGISTER_CLASS(AcDbHatch)

AcDbHatch::AcDbHatch() = default;

void AcDbHatch::fileEdge(AcDbDxfFiler& f, Edge& e) {
  Adesk::Int16 type = static_cast<Adesk::Int16>(e.type);
  f.integer(72, type);
  e.type = type;
  switch (e.type) {
    case kLine:
      f.point2d(10, e.a);
      f.point2d(11, e.b);
      return;
    case kCirArc:
    case kEllArc: {
      f.point2d(10, e.a);
      if (e.type == kEllArc) f.point2d(11, e.b);
      f.real(40, e.radius);
      f.angle(50, e.start);
      f.angle(51, e.end);
      // Always written, as other readers expect; an edge without it runs
      // counter-clockwise.
      Adesk::Int16 ccw = e.ccw ? 1 : 0;
      f.integer(73, ccw);
      e.ccw = ccw != 0;
      return;
    }
    default: {
      f.integer(94, e.degree);
      f.boolean(73, e.rational, false, AcDbDxfFiler::kRequired);
      f.boolean(74, e.periodic, false, AcDbDxfFiler::kRequired);
      const int nk = f.listCount(95, e.knots.length(), 40);
      const int nc = f.listCount(96, e.controlPoints.length(), 10);
      f.reals(40, e.knots, nk);
      f.records(10, nc, [&](int k) {
        if (f.isReading()) e.controlPoints.append(AcGePoint2d());
        f.point2d(10, e.controlPoints[k]);
      });
      if (e.rational) f.reals(42, e.weights, nc);
      Adesk::Int32 fits = 0;
      f.integer(97, fits);
    }
  }
}

void AcDbHatch::fileLoop(AcDbDxfFiler& f, Loop& loop) {
  f.integer(92, loop.type);
  if (loop.type & kPolyline) {
    bool hasBulge = false;
    for (double b : loop.bulges) hasBulge = hasBulge || b != 0.0;
    Adesk::Int16 bulgeFlag = hasBulge ? 1 : 0;
    f.integer(72, bulgeFlag);
    // Loops are closed; a file that says otherwise means a straight
    // closing segment, so the last vertex's bulge is dropped.
    Adesk::Int16 closed = 1;
    f.integer(73, closed);
    const int n = f.listCount(93, loop.vertices.length(), 10);
    if (f.isReading()) {
      loop.vertices.setPhysicalLength(n);
      loop.bulges.setPhysicalLength(n);
    }
    f.records(10, n, [&](int k) {
      if (f.isReading()) {
        loop.vertices.append(AcGePoint2d());
        loop.bulges.append(0.0);
      }
      f.point2d(10, loop.vertices[k]);
      if (bulgeFlag) f.real(42, loop.bulges[k]);
    });
    if (f.isReading() && closed == 0 && !loop.bulges.isEmpty()) loop.bulges.last() = 0.0;
  } else {
    const int n = f.listCount(93, static_cast<int>(loop.edges.size()), 72);
    if (f.isReading()) {
      loop.edges.clear();
      loop.edges.reserve(static_cast<size_t>(n));
    }
    f.records(72, n, [&](int k) {
      if (f.isReading()) loop.edges.emplace_back();
      fileEdge(f, loop.edges[static_cast<size_t>(k)]);
    });
  }
  f.ids(330, loop.sources, f.listCount(97, loop.sources.length(), 330));
}

// The elevation point stands before the loops and the seed points: in a
// file that leaves it out, the first group 10 is a vertex or a seed point.
bool AcDbHatch::elevationGiven(const AcDbDxfFiler& f) {
  const int point = f.find(10, f.scopeBegin());
  if (point < 0) return false;
  for (int code : {91, 92, 98}) {
    const int at = f.find(code, f.scopeBegin());
    if (at >= 0 && at < point) return false;
  }
  return true;
}

// The loops end where the groups that follow them in a hatch begin, so that
// a last loop's vertices or control points (groups 10) are told from the
// seed points (groups 10 too) after them.
void AcDbHatch::fileLoops(AcDbDxfFiler& f) {
  const size_t end = f.scopeEnd();
  if (f.isReading()) f.narrowScope(loopsEnd(f));
  const int count = f.listCount(91, static_cast<int>(loops_.size()), 92);
  if (f.isReading()) {
    loops_.clear();
    loops_.reserve(static_cast<size_t>(count));
  }
  f.records(92, count, [&](int k) {
    if (f.isReading()) loops_.emplace_back();
    fileLoop(f, loops_[static_cast<size_t>(k)]);
  });
  if (f.isReading()) f.narrowScope(end);
}

size_t AcDbHatch::loopsEnd(const AcDbDxfFiler& f) {
  static constexpr int kAfterLoops[] = {75, 76, 52, 41, 77, 78, 47, 98};
  size_t end = f.scopeEnd();
  const int firstLoop = f.find(92, f.scopeBegin());
  if (firstLoop < 0) return end;
  for (int code : kAfterLoops) {
    const int at = f.find(code, static_cast<size_t>(firstLoop));
    if (at >= 0) end = std::min(end, static_cast<size_t>(at));
  }
  return end;
}

// The pattern's definition lines. A file gets the lines the drawing's own
// file gave, as long as nothing changed the pattern, else (for a pattern, not
// a solid fill) the lines of the pattern file laid from the origin point with
// the angle and scale applied; the origin is read back from the first line's
// base point. Copies and undo keep the origin and the lines as they are.
void AcDbHatch::filePatternLines(AcDbDxfFiler& f) {
  const bool file = f.filerType() == AcDb::kFileFiler;
  if (!file) {
    // Before the lines, whose own 43 and 44 groups come after it.
    AcGePoint2d origin = originPoint();
    f.real(43, origin.x);
    f.real(44, origin.y);
    origin_ = origin;
  }
  // Written: the hatch's own lines, or those laid from the pattern file.
  std::vector<gi::PatternDefinitionLine> laid;
  if (f.isWriting()) {
    gi::HatchPattern pattern;
    if (ownLines_.empty() && file && !solid_ && findPattern(pattern))
      laid = gi::patternDefinitionLines(pattern, patternScale_, patternAngle_, originPoint());
  }
  std::vector<gi::PatternDefinitionLine>& lines = f.isWriting() && ownLines_.empty() ? laid : ownLines_;
  const int count = f.listCount(78, static_cast<int>(lines.size()), 53);
  if (f.isReading()) lines.assign(static_cast<size_t>(count), {});
  AcGeDoubleArray values;
  f.records(53, count, [&](int k) {
    gi::PatternDefinitionLine& line = lines[static_cast<size_t>(k)];
    f.angle(53, line.angle);
    f.real(43, line.base.x);
    f.real(44, line.base.y);
    f.real(45, line.offset.x);
    f.real(46, line.offset.y);
    values.removeAll();
    for (double d : line.dashes) values.append(d);
    f.reals(49, values, f.listCount(79, values.length(), 49));
    if (f.isReading()) line.dashes.assign(values.begin(), values.end());
  });
  if (!f.isReading()) return;
  originFromLines_ = false;
  if (!file) return;
  origin_ = AcGePoint2d::kOrigin;
  originFromLines_ = !ownLines_.empty();
}

bool AcDbHatch::findPattern(gi::HatchPattern& pattern) const {
  return gi::findInstalledHatchPattern(patternName_, pattern) == Acad::eOk;
}

AcGePoint2d AcDbHatch::originPoint() const {
  if (!originFromLines_) return origin_;
  originFromLines_ = false;
  const AcGePoint2d& base = ownLines_.front().base;
  gi::HatchPattern pattern;
  origin_ = findPattern(pattern) ? gi::patternOriginFromBase(pattern, patternScale_, patternAngle_, base) : base;
  return origin_;
}

// Each line's base point, direction and offset go where `map` takes them;
// dashes grow as `stretch` says `map` stretches lengths along the line.
template <typename Map, typename Stretch>
void AcDbHatch::mapOwnLines(const Map& map, const Stretch& stretch) {
  for (gi::PatternDefinitionLine& line : ownLines_) {
    const AcGeVector2d along(std::cos(line.angle), std::sin(line.angle));
    const AcGePoint2d base = map(line.base);
    const AcGePoint2d ahead = map(line.base + along);
    const double scale = stretch(along);
    line.offset = map(line.base + line.offset) - base;
    line.angle = std::atan2(ahead.y - base.y, ahead.x - base.x);
    line.base = base;
    for (double& d : line.dashes) d *= scale;
  }
}

// A change of the pattern's scale, angle or origin: the lines the file gave
// are laid anew, from the pattern file where one defines the pattern, else
// from themselves by `map`.
template <typename Map>
void AcDbHatch::relayOwnLines(const Map& map, double scale) {
  if (ownLines_.empty()) return;
  gi::HatchPattern pattern;
  if (findPattern(pattern))
    ownLines_.clear();
  else
    mapOwnLines(map, [scale](const AcGeVector2d&) { return scale; });
}

Acad::ErrorStatus AcDbHatch::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  f.subclass(L"AcDbHatch");
  AcGePoint3d elevationPoint(0, 0, elevation_);
  if (f.isWriting() || elevationGiven(f)) f.point(10, elevationPoint);
  elevation_ = elevationPoint.z;
  f.vector(210, normal_, AcGeVector3d::kZAxis);
  f.text(2, patternName_);
  f.boolean(70, solid_, false, AcDbDxfFiler::kRequired);
  f.boolean(71, associative_, false, AcDbDxfFiler::kRequired);
  fileLoops(f);
  Adesk::Int16 style = static_cast<Adesk::Int16>(style_), type = static_cast<Adesk::Int16>(patternType_);
  f.integer(75, style);
  f.integer(76, type);
  if (f.isReading()) {
    style_ = static_cast<HatchStyle>(style >= 0 && style <= 2 ? style : 0);
    patternType_ = static_cast<HatchPatternType>(type >= 0 && type <= 2 ? type : 1);
  }
  // A solid fill has no pattern; the pattern data some writers give one anyway is kept as it came.
  if (f.isReading()) solidWithPattern_ = solid_ && (f.has(52) || f.has(41) || f.has(77) || f.has(78));
  if (!solid_ || solidWithPattern_) {
    f.angle(52, patternAngle_, 0.0, AcDbDxfFiler::kRequired);
    f.real(41, patternScale_, 1.0, AcDbDxfFiler::kRequired);
    f.boolean(77, patternDouble_, false, AcDbDxfFiler::kRequired);
    filePatternLines(f);
  }
  f.real(47, pixelSize_, 1.0, AcDbDxfFiler::kRequired);
  const int seeds = f.listCount(98, seeds_.length(), 10);
  if (f.isReading()) seeds_.removeAll();
  f.records(10, seeds, [&](int k) {
    if (f.isReading()) seeds_.append(AcGePoint2d());
    f.point2d(10, seeds_[k]);
  });
  return f.filerStatus();
}

Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  normal_ = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setElevation(double e) {
  elevation_ = e;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setAssociative(bool on) {
  associative_ = on;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const ACHAR* name) {
  if (!name || !*name) return Acad::eInvalidInput;
  if (type != patternType_ || !gi::sameNameNoCase(patternName_, name)) {
    origin_ = originPoint();
    ownLines_.clear();
    solidWithPattern_ = false;
  }
  patternType_ = type;
  patternName_ = name;
  std::wstring upper(name);
  for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
  solid_ = upper == L"SOLID";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternAngle(double radians) {
  if (!std::isfinite(radians)) return Acad::eInvalidInput;
  if (radians != patternAngle_) {
    const AcGePoint2d origin = originPoint();
    const double turn = radians - patternAngle_;
    relayOwnLines([&](const AcGePoint2d& p) { return origin + (p - origin).rotateBy(turn); }, 1.0);
  }
  patternAngle_ = radians;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
  if (!(scale > 0.0)) return Acad::eInvalidInput;
  if (scale != patternScale_) {
    const AcGePoint2d origin = originPoint();
    const double k = scale / patternScale_;
    relayOwnLines([&](const AcGePoint2d& p) { return origin + (p - origin) * k; }, k);
  }
  patternScale_ = scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setOriginPoint(const AcGePoint2d& origin) {
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return Acad::eInvalidInput;
  const AcGeVector2d shift = origin - originPoint();
  if (shift.x != 0.0 || shift.y != 0.0)
    relayOwnLines([&](const AcGePoint2d& p) { return p + shift; }, 1.0);
  origin_ = origin;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternSpace(double space) {
  if (!(space > 0.0)) return Acad::eInvalidInput;
  patternSpace_ = space;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternDouble(bool on) {
  patternDouble_ = on;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
  style_ = style;
  return Acad::eOk;
}

Adesk::Int32 AcDbHatch::loopTypeAt(int index) const {
  return index >= 0 && index < numLoops() ? loops_[static_cast<size_t>(index)].type : 0;
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                        const AcGeDoubleArray& bulges) {
  if (vertices.length() < 2) return Acad::eInvalidInput;
  if (!bulges.isEmpty() && bulges.length() != vertices.length()) return Acad::eInvalidInput;
  Loop loop;
  loop.type = loopType | kPolyline;
  loop.vertices = vertices;
  loop.bulges = bulges.isEmpty() ? AcGeDoubleArray() : bulges;
  if (loop.bulges.isEmpty()) loop.bulges.setLogicalLength(vertices.length());
  loops_.push_back(std::move(loop));
  return Acad::eOk;
}

bool AcDbHatch::edgeFrom(const AcGeCurve2d* curve, int type, Edge& e) {
  e.type = type;
  switch (type) {
    case kLine:
      if (auto* line = dynamic_cast<const AcGeLineSeg2d*>(curve)) {
        e.a = line->startPoint();
        e.b = line->endPoint();
        return true;
      }
      return false;
    case kCirArc:
      if (auto* arc = dynamic_cast<const AcGeCircArc2d*>(curve)) {
        e.a = arc->center();
        e.radius = arc->radius();
        e.start = arc->startAng();
        e.end = arc->endAng();
        e.ccw = !arc->isClockWise();
        return true;
      }
      return false;
    case kEllArc:
      if (auto* ell = dynamic_cast<const AcGeEllipArc2d*>(curve)) {
        e.a = ell->center();
        e.b = AcGePoint2d(ell->majorAxis().x * ell->majorRadius(), ell->majorAxis().y * ell->majorRadius());
        e.radius = ell->majorRadius() > 0 ? ell->minorRadius() / ell->majorRadius() : 0.0;
        e.start = ell->startAng();
        e.end = ell->endAng();
        e.ccw = !ell->isClockWise();
        return true;
      }
      return false;
    case kSpline:
      if (auto* nurb = dynamic_cast<const AcGeNurbCurve2d*>(curve)) {
        e.degree = nurb->degree();
        e.rational = nurb->isRational();
        for (int k = 0; k < nurb->numKnots(); ++k) e.knots.append(nurb->knotAt(k));
        for (int k = 0; k < nurb->numControlPoints(); ++k) {
          e.controlPoints.append(nurb->controlPointAt(k));
          if (e.rational) e.weights.append(nurb->weightAt(k));
        }
        return true;
      }
      return false;
    default:
      return false;
  }
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edges,
                                        const AcGeIntArray& edgeTypes) {
  if (edges.isEmpty() || edges.length() != edgeTypes.length()) return Acad::eInvalidInput;
  Loop loop;
  loop.type = loopType & ~kPolyline;
  for (int k = 0; k < edges.length(); ++k) {
    Edge e;
    if (!edgeFrom(static_cast<const AcGeCurve2d*>(edges[k]), edgeTypes[k], e)) return Acad::eInvalidInput;
    loop.edges.push_back(std::move(e));
  }
  loops_.push_back(std::move(loop));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& ids) {
  if (ids.isEmpty()) return Acad::eInvalidInput;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  Acad::ErrorStatus es = acdbBoundaryOutline(ids, vertices, bulges);
  if (es == Acad::eOk) es = appendLoop(loopType, vertices, bulges);
  if (es != Acad::eOk) return es;
  attachSources(loops_.back(), ids);
  return Acad::eOk;
}

void AcDbHatch::attachSources(Loop& loop, const AcDbObjectIdArray& ids) {
  loop.sources = ids;
  for (const AcDbObjectId& id : ids)
    if (associative_ && id.isValid() && objectId().isValid()) {
      AcDbObjectPointer<AcDbEntity> source(id, AcDb::kForWrite);
      if (source.openStatus() == Acad::eOk) source->addPersistentReactor(objectId());
    }
}

Acad::ErrorStatus AcDbHatch::setAssocObjIdsAt(int index, const AcDbObjectIdArray& ids) {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  attachSources(loops_[static_cast<size_t>(index)], ids);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
  if (loops_.empty()) return Acad::eDegenerateGeometry;
  if (solid_) return Acad::eOk;
  return gi::evaluateHatchPattern(*this);
}

Acad::ErrorStatus AcDbHatch::getArea(double& area) const {
  area = AcGeBoundary::nestedArea(acdbHatchOutlines(*this));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int index, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                                       AcGeDoubleArray& bulges) const {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  const Loop& loop = loops_[static_cast<size_t>(index)];
  if (!(loop.type & kPolyline)) return Acad::eInvalidInput;
  loopType = loop.type;
  vertices = loop.vertices;
  bulges = loop.bulges;
  return Acad::eOk;
}

AcGeCurve2d* AcDbHatch::curveOf(const Edge& e) {
  switch (e.type) {
    case kLine:
      return new AcGeLineSeg2d(e.a, e.b);
    case kCirArc:
      if (e.ccw) return new AcGeCircArc2d(e.a, e.radius, e.start, e.end);
      // A clockwise edge keeps its angles as the clockwise arc measures them.
      return new AcGeCircArc2d(e.a, e.radius, e.start, e.end, AcGeVector2d::kXAxis, true);
    case kEllArc: {
      AcGeVector2d major(e.b.x, e.b.y);
      double a = major.length();
      if (a <= 0.0) return nullptr;
      AcGeVector2d unit = major / a;
      // A clockwise edge runs with the minor axis turned over, its angles
      // measured in that sense, as for circular arcs.
      AcGeVector2d minor(-unit.y, unit.x);
      return new AcGeEllipArc2d(e.a, unit, e.ccw ? minor : -minor, a, a * e.radius, e.start, e.end);
    }
    default:
      if (e.rational) return new AcGeNurbCurve2d(e.degree, AcGeKnotVector(e.knots), e.controlPoints, e.weights, e.periodic);
      return new AcGeNurbCurve2d(e.degree, AcGeKnotVector(e.knots), e.controlPoints, e.periodic);
  }
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int index, Adesk::Int32& loopType, AcGeVoidPointerArray& edges,
                                       AcGeIntArray& edgeTypes) const {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  const Loop& loop = loops_[static_cast<size_t>(index)];
  if (loop.type & kPolyline) return Acad::eInvalidInput;
  loopType = loop.type;
  for (const Edge& e : loop.edges) {
    AcGeCurve2d* curve = curveOf(e);
    if (!curve) continue;
    edges.append(curve);
    edgeTypes.append(e.type);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int index) {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  loops_.erase(loops_.begin() + index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getSeedPointAt(int index, AcGePoint2d& point) const {
  if (index < 0 || index >= seeds_.length()) return Acad::eInvalidIndex;
  point = seeds_[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendSeedPoint(const AcGePoint2d& point) {
  seeds_.append(point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getAssocObjIdsAt(int index, AcDbObjectIdArray& ids) const {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  ids = loops_[static_cast<size_t>(index)].sources;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getAssocObjIds(AcDbObjectIdArray& ids) const {
  ids.removeAll();
  for (const Loop& loop : loops_)
    for (const AcDbObjectId& id : loop.sources)
      if (!ids.contains(id)) ids.append(id);
  return Acad::eOk;
}

AcGePoint3d AcDbHatch::toWorld(const AcGePoint2d& p) const {
  AcGePoint3d q(p.x, p.y, elevation_);
  if (!normal_.isEqualTo(AcGeVector3d::kZAxis)) q.transformBy(AcGeMatrix3d::planeToWorld(normal_));
  return q;
}

// The loop vertices, and edges sampled densely enough for a box.
Acad::ErrorStatus AcDbHatch::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  for (const Loop& loop : loops_) {
    for (int k = 0; k < loop.vertices.length(); ++k) {
      extents.addPoint(toWorld(loop.vertices[k]));
      double bulge = k < loop.bulges.length() ? loop.bulges[k] : 0.0;
      if (bulge == 0.0) continue;
      const AcGePoint2d& from = loop.vertices[k];
      const AcGePoint2d& to = loop.vertices[(k + 1) % loop.vertices.length()];
      AcGeCircArc2d arc(from, to, bulge, true);
      for (int s = 0; s <= 32; ++s)
        extents.addPoint(toWorld(arc.evalPoint(arc.startAng() + (arc.endAng() - arc.startAng()) * s / 32.0)));
    }
    for (const Edge& e : loop.edges) {
      std::unique_ptr<AcGeCurve2d> curve(curveOf(e));
      if (!curve) continue;
      AcGeInterval range = curve->interval();
      for (int s = 0; s <= 64; ++s)
        extents.addPoint(toWorld(curve->evalPoint(range.lowerBound() + range.length() * s / 64.0)));
    }
  }
  return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

// A transform as it acts on the hatch's plane: points of the old plane's
// coordinates go to the new plane's. Where it is even within the plane it
// turns by `angle`, scales by `scale` and turns over when `mirrored`; any
// other (not `even`) turns the X axis by `angle`, scales areas by the
// square of `scale`, and turns over when `mirrored`.
struct AcDbHatch::PlaneMap {
  AcGeMatrix3d m;
  double elevation = 0.0;
  double angle = 0.0;
  double scale = 1.0;
  bool mirrored = false;
  bool even = true;
  AcGePoint2d operator()(const AcGePoint2d& p) const {
    AcGePoint3d q = m * AcGePoint3d(p.x, p.y, elevation);
    return AcGePoint2d(q.x, q.y);
  }
  // The factor by which it stretches lengths along a direction of the plane.
  double stretchAlong(const AcGeVector2d& direction) const {
    if (even) return scale;
    const AcGeVector3d image = m * AcGeVector3d(direction.x, direction.y, 0.0);
    return AcGeVector2d(image.x, image.y).length() / direction.length();
  }
};

namespace {
double wrapAngle(double a) {
  a = std::fmod(a, AcGe::kTwoPi);
  return a < 0.0 ? a + AcGe::kTwoPi : a;
}
}  // namespace

// Arc angles are measured from the plane's X axis in the arc's own sense, so
// a turn by φ adds ±φ to both; a mirror reverses the sense. An elliptic arc
// keeps its angles, which count from its major axis. A map not even within
// the plane makes either arc the elliptic arc it maps to.
void AcDbHatch::transformEdge(const PlaneMap& map, Edge& e) {
  if (!map.even && (e.type == kCirArc || e.type == kEllArc)) return mapArcUnevenly(map, e);
  switch (e.type) {
    case kLine:
      e.a = map(e.a);
      e.b = map(e.b);
      return;
    case kCirArc: {
      e.a = map(e.a);
      e.radius *= map.scale;
      e.ccw = e.ccw != map.mirrored;
      double sweep = e.end - e.start;
      e.start = wrapAngle(e.start + (e.ccw ? map.angle : -map.angle));
      e.end = e.start + sweep;
      return;
    }
    case kEllArc: {
      AcGePoint2d centre = e.a;
      e.a = map(centre);
      AcGePoint2d tip = map(AcGePoint2d(centre.x + e.b.x, centre.y + e.b.y));
      e.b = AcGePoint2d(tip.x - e.a.x, tip.y - e.a.y);
      e.ccw = e.ccw != map.mirrored;
      return;
    }
    default:
      for (AcGePoint2d& p : e.controlPoints) p = map(p);
  }
}

// The arc as an ellipse in space, in the old plane, carried by the map's
// transform and seen in the new plane.
void AcDbHatch::mapArcUnevenly(const PlaneMap& map, Edge& e) {
  const std::unique_ptr<AcGeCurve2d> curve(curveOf(e));
  if (!curve) return;
  const AcGeEllipArc2d ellipse = e.type == kCirArc ? AcGeEllipArc2d(static_cast<const AcGeCircArc2d&>(*curve))
                                                   : static_cast<const AcGeEllipArc2d&>(*curve);
  AcGeEllipArc3d image(ellipse, AcGePlane(AcGePoint3d(0.0, 0.0, map.elevation), AcGeVector3d::kXAxis,
                                          AcGeVector3d::kYAxis));
  image.transformBy(map.m);
  const AcGeEllipArc2d flat = image.toEllipArc2d(AcGePlane::kXYPlane);
  edgeFrom(&flat, kEllArc, e);
}

// A polyline loop as the edges it runs through: lines and circular arcs.
void AcDbHatch::spellOutEdges(Loop& loop) {
  const int n = loop.vertices.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& p = loop.vertices[i];
    const AcGePoint2d& q = loop.vertices[(i + 1) % n];
    const double bulge = i < loop.bulges.length() ? loop.bulges[i] : 0.0;
    if (p.isEqualTo(q)) continue;
    Edge e;
    if (AcGeBulge::isStraight(bulge)) {
      e.a = p;
      e.b = q;
    } else {
      const AcGeCircArc2d arc(p, q, bulge);
      edgeFrom(&arc, kCirArc, e);
    }
    loop.edges.push_back(std::move(e));
  }
  loop.type &= ~kPolyline;
  loop.vertices.removeAll();
  loop.bulges.removeAll();
}

bool AcDbHatch::hasArcs(const Loop& loop) {
  return std::any_of(loop.bulges.begin(), loop.bulges.end(), [](double b) { return !AcGeBulge::isStraight(b); });
}

// A transform not even within the plane keeps the hatch what it drew: its
// arcs become elliptic (a polyline loop with arcs becomes a loop of edges),
// and its pattern keeps its name but draws the lines the transform makes of
// its own, laid from the pattern file first where it had none.
Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& xform) {
  const AcGeVector3d normal = xform.normalImage(normal_);
  if (normal.isZeroLength()) return Acad::eDegenerateGeometry;
  PlaneMap map;
  map.m = AcGeMatrix3d::worldToPlane(normal) * xform * AcGeMatrix3d::planeToWorld(normal_);
  map.elevation = elevation_;
  map.even = xform.isUniScaledOrthoIn(normal_);
  AcGePoint3d origin = map.m * AcGePoint3d(0.0, 0.0, elevation_);
  AcGeVector2d xAxis(map.m(0, 0), map.m(1, 0)), yAxis(map.m(0, 1), map.m(1, 1));
  const double turn = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  map.angle = std::atan2(xAxis.y, xAxis.x);
  map.scale = map.even ? xAxis.length() : std::sqrt(std::fabs(turn));
  map.mirrored = turn < 0.0;
  gi::HatchPattern pattern;
  if (!map.even && ownLines_.empty() && !solid_ && findPattern(pattern))
    ownLines_ = gi::patternDefinitionLines(pattern, patternScale_, patternAngle_, originPoint());
  for (Loop& loop : loops_) {
    if (!map.even && (loop.type & kPolyline) && hasArcs(loop)) spellOutEdges(loop);
    for (AcGePoint2d& p : loop.vertices) p = map(p);
    if (map.mirrored)
      for (double& b : loop.bulges) b = -b;
    for (Edge& e : loop.edges) transformEdge(map, e);
  }
  for (AcGePoint2d& p : seeds_) p = map(p);
  origin_ = map(originPoint());
  mapOwnLines(map, [&map](const AcGeVector2d& along) { return map.stretchAlong(along); });
  normal_ = normal;
  elevation_ = origin.z;
  // The pattern turns with the plane; a mirror reflects its lines' direction.
  patternAngle_ = wrapAngle(map.mirrored ? map.angle - patternAngle_ : map.angle + patternAngle_);
  patternScale_ *= map.scale;
  patternSpace_ *= map.scale;
  return Acad::eOk;
}
