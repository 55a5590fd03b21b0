#include "db/region.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "db/arc.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/unmarked_records.h"
#include "ge/bulge.h"
#include "db/world_draw.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, REGION, AcDb);
ACDB_REGISTER_CLASS(AcDbRegion)

namespace {

// The subclass that carries the loops of a region made here.
constexpr const ACHAR* kLoopsSubclass = L"KorvelPlanarRegion";

// What one curve gives towards the loops: an open run of segments (one point more than segments) or a
// closed loop (as many points as segments).
struct Piece {
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
  bool closed = false;
  double z = 0.0;

  Piece reversed() const {
    Piece r = *this;
    std::reverse(r.points.begin(), r.points.end());
    std::reverse(r.bulges.begin(), r.bulges.end());
    for (double& b : r.bulges) b = -b;
    return r;
  }
};

bool alongWorldZ(const AcGeVector3d& normal) { return normal.normal().isEqualTo(AcGeVector3d::kZAxis); }

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

bool outlinePiece(const AcGePolyVertex2dArray& outline, bool closed, double elevation, Piece& piece) {
  if (outline.length() < 2) return false;
  for (int i = 0; i < outline.length(); ++i) {
    piece.points.push_back(outline[i].point);
    piece.bulges.push_back(outline[i].bulge);
  }
  if (!closed) piece.bulges.pop_back();
  piece.closed = closed;
  piece.z = elevation;
  return true;
}

bool pieceOf(const AcDbCurve* curve, Piece& piece) {
  if (const auto* line = AcDbLine::cast(curve)) {
    const AcGePoint3d s = line->startPoint(), e = line->endPoint();
    if (std::fabs(s.z - e.z) > 1e-9 * std::max(1.0, std::fabs(s.z))) return false;
    piece = {{flat(s), flat(e)}, {0.0}, false, s.z};
    return true;
  }
  if (const auto* arc = AcDbArc::cast(curve)) {
    if (!alongWorldZ(arc->normal())) return false;
    AcGePoint3d s, e;
    arc->getStartPoint(s);
    arc->getEndPoint(e);
    double sweep = arc->endAngle() - arc->startAngle();
    while (sweep <= 0.0) sweep += AcGe::kTwoPi;
    piece = {{flat(s), flat(e)}, {AcGeBulge::fromSweep(sweep)}, false, arc->center().z};
    return true;
  }
  if (const auto* circle = AcDbCircle::cast(curve)) {
    if (!alongWorldZ(circle->normal())) return false;
    const AcGePoint3d c = circle->center();
    const double r = circle->radius();
    piece = {{{c.x + r, c.y}, {c.x - r, c.y}}, {1.0, 1.0}, true, c.z};
    return true;
  }
  if (const auto* polyline = AcDbPolyline::cast(curve))
    return alongWorldZ(polyline->normal()) &&
           outlinePiece(polyline->outline(), polyline->isClosed(), polyline->elevation(), piece);
  if (const auto* polyline = AcDb2dPolyline::cast(curve))
    return alongWorldZ(polyline->normal()) &&
           outlinePiece(polyline->outline(), polyline->isClosed(), polyline->elevation(), piece);
  return false;
}

AcGeRegionLoop loopOf(const std::vector<Piece>& chain) {
  AcGeRegionLoop loop;
  for (const Piece& piece : chain)
    for (size_t k = 0; k < piece.bulges.size(); ++k) {
      loop.vertices.append(piece.points[k]);
      loop.bulges.append(piece.bulges[k]);
    }
  return loop;
}

// The loops of the pieces in the order of their first pieces: closed pieces on their own, open ones joined
// end to end (either way round) until they come back to where they began. Runs that never close are dropped.
std::vector<AcGeRegionLoop> loopsOf(const std::vector<Piece>& pieces, double tol) {
  std::vector<AcGeRegionLoop> loops;
  std::vector<bool> used(pieces.size(), false);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    std::vector<Piece> chain{pieces[i]};
    const AcGePoint2d start = chain.front().points.front();
    bool closed = chain.front().closed;
    while (!closed) {
      const AcGePoint2d end = chain.back().points.back();
      if (end.distanceTo(start) <= tol) {
        closed = true;
        break;
      }
      size_t next = pieces.size();
      for (size_t j = 0; j < pieces.size() && next == pieces.size(); ++j) {
        if (used[j] || pieces[j].closed) continue;
        if (pieces[j].points.front().distanceTo(end) <= tol) {
          chain.push_back(pieces[j]);
          next = j;
        } else if (pieces[j].points.back().distanceTo(end) <= tol) {
          chain.push_back(pieces[j].reversed());
          next = j;
        }
      }
      if (next == pieces.size()) break;
      used[next] = true;
    }
    if (closed) loops.push_back(loopOf(chain));
  }
  return loops;
}

AcGePoint3d atElevation(const AcGePoint2d& p, double z) { return {p.x, p.y, z}; }

// A loop of two arcs about one centre that together go all the way round.
bool isWholeCircle(const AcGeRegionLoop& loop, AcGePoint2d& center, double& radius) {
  if (loop.vertices.length() != 2) return false;
  const AcGePoint2d p = loop.vertices[0], q = loop.vertices[1];
  if (AcGeBulge::isStraight(loop.bulges[0]) || AcGeBulge::isStraight(loop.bulges[1])) return false;
  center = AcGeBulge::center(p, q, loop.bulges[0]);
  radius = AcGeBulge::radius(p, q, loop.bulges[0]);
  const double sweep = AcGeBulge::sweep(loop.bulges[0]) + AcGeBulge::sweep(loop.bulges[1]);
  return AcGeBulge::center(q, p, loop.bulges[1]).isEqualTo(center, AcGeTol(1e-9, 1e-9)) &&
         std::fabs(std::fabs(sweep) - AcGe::kTwoPi) < 1e-9;
}

AcDbEntity* segmentEntity(const AcGePoint2d& p, const AcGePoint2d& q, double bulge, double z) {
  if (AcGeBulge::isStraight(bulge)) return new AcDbLine(atElevation(p, z), atElevation(q, z));
  const AcGePoint2d c = AcGeBulge::center(p, q, bulge);
  const double from = std::atan2(p.y - c.y, p.x - c.x), to = std::atan2(q.y - c.y, q.x - c.x);
  const double r = AcGeBulge::radius(p, q, bulge);
  return bulge > 0 ? new AcDbArc(atElevation(c, z), r, from, to) : new AcDbArc(atElevation(c, z), r, to, from);
}

}  // namespace

Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions) {
  std::vector<Piece> pieces;
  double size = 1.0;
  for (int i = 0; i < curveSegments.length(); ++i) {
    const auto* curve = AcDbCurve::cast(static_cast<const AcDbEntity*>(curveSegments[i]));
    Piece piece;
    if (!curve || !pieceOf(curve, piece)) return Acad::eInvalidInput;
    for (const AcGePoint2d& p : piece.points) size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
    pieces.push_back(piece);
  }
  if (pieces.empty()) return Acad::eInvalidInput;
  const double z = pieces.front().z;
  for (const Piece& piece : pieces)
    if (std::fabs(piece.z - z) > 1e-9 * std::max(1.0, std::fabs(z))) return Acad::eInvalidInput;
  int made = 0;
  for (const AcGeRegionLoop& loop : loopsOf(pieces, 1e-8 * size)) {
    AcGePlanarRegion area(loop);
    if (area.isEmpty()) continue;
    regions.append(new AcDbRegion(area, z));
    ++made;
  }
  return made > 0 ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion) {
  if (!otherRegion || otherRegion == this) return Acad::eInvalidInput;
  if (!hasLoops() || !otherRegion->hasLoops()) return Acad::eNotApplicable;
  if (std::fabs(elevation_ - otherRegion->elevation_) > 1e-9 * std::max(1.0, std::fabs(elevation_)))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  otherRegion->assertWriteEnabled();
  region_ = region_.combined(otherRegion->region_, static_cast<AcGePlanarRegion::BoolOperType>(operation));
  otherRegion->region_ = AcGePlanarRegion();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
  area = 0.0;
  if (!hasLoops()) return Acad::eNotApplicable;
  area = region_.area();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subGetGeomExtents(AcDbExtents& extents) const {
  if (!hasLoops() || isNull()) return AcDbEntity::subGetGeomExtents(extents);
  extents = AcDbExtents();
  for (const AcGeRegionLoop& loop : region_.loops()) {
    const int n = loop.vertices.length();
    for (int i = 0; i < n; ++i) {
      const AcGeExtents2d box = AcGeBulge::extents(loop.vertices[i], loop.vertices[(i + 1) % n], loop.bulges[i]);
      extents.addPoint(atElevation(box.minPoint(), elevation_));
      extents.addPoint(atElevation(box.maxPoint(), elevation_));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& xform) {
  if (!hasLoops()) return AcDbEntity::subTransformBy(xform);
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis;
  x.transformBy(xform);
  y.transformBy(xform);
  const double scale = x.length();
  const bool similar = scale > 0 && std::fabs(y.length() - scale) <= 1e-9 * scale &&
                       std::fabs(x.dotProduct(y)) <= 1e-9 * scale * scale && std::fabs(x.z) <= 1e-9 * scale &&
                       std::fabs(y.z) <= 1e-9 * scale;
  if (!similar) return Acad::eNotApplicable;
  const bool mirrored = x.x * y.y - x.y * y.x < 0;
  std::vector<AcGeRegionLoop> loops;
  for (const AcGeRegionLoop& loop : region_.loops()) {
    AcGeRegionLoop moved;
    for (int i = 0; i < loop.vertices.length(); ++i) {
      moved.vertices.append(flat(atElevation(loop.vertices[i], elevation_).transformBy(xform)));
      moved.bulges.append(mirrored ? -loop.bulges[i] : loop.bulges[i]);
    }
    loops.push_back(mirrored ? moved.reversed() : moved);
  }
  region_ = AcGePlanarRegion::fromLoops(std::move(loops));
  elevation_ = AcGePoint3d(0, 0, elevation_).transformBy(xform).z;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subExplode(AcDbVoidPtrArray& entities) const {
  if (!hasLoops()) return AcDbEntity::subExplode(entities);
  for (const AcGeRegionLoop& loop : region_.loops()) {
    AcGePoint2d center;
    double radius = 0;
    if (isWholeCircle(loop, center, radius)) {
      auto* circle = new AcDbCircle(atElevation(center, elevation_), AcGeVector3d::kZAxis, radius);
      circle->setPropertiesFrom(this);
      entities.append(circle);
      continue;
    }
    const int n = loop.vertices.length();
    for (int i = 0; i < n; ++i) {
      AcDbEntity* piece = segmentEntity(loop.vertices[i], loop.vertices[(i + 1) % n], loop.bulges[i], elevation_);
      piece->setPropertiesFrom(this);
      entities.append(piece);
    }
  }
  return Acad::eOk;
}

bool AcDbRegion::subWorldDraw(AcGiWorldDraw* wd) {
  for (const AcGeRegionLoop& loop : region_.loops()) {
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges, widths;
    for (int i = 0; i < loop.vertices.length(); ++i) {
      points.push_back(atElevation(loop.vertices[i], elevation_));
      bulges.push_back(loop.bulges[i]);
      widths.push_back(0.0);
    }
    wd->geometry().bulgePolyline(static_cast<Adesk::UInt32>(points.size()), points.data(), bulges.data(),
                                 widths.data(), nullptr, true);
  }
  return true;
}

Acad::ErrorStatus AcDbRegion::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  if (f.isWriting() && !hasLoops()) {
    data_.writeTo(f);
    return f.filerStatus();
  }
  if (f.isWriting()) {
    f.subclass(L"AcDbModelerGeometry");
    Adesk::Int16 version = 1;
    f.integer(70, version);
  }
  if (f.isReading() && !(f.subclass(kLoopsSubclass) && f.has(90))) {
    // Another program's region, kept; with its marker where its file left it out.
    if (f.filerType() == AcDb::kFileFiler) acdbPlaceSubclassMarkers(L"REGION", f);
    data_.takeUnread(f);
    return f.filerStatus();
  }
  if (f.isWriting()) f.subclass(kLoopsSubclass);
  f.real(38, elevation_, 0.0);
  if (f.isWriting()) {
    std::vector<AcGeRegionLoop> loops = region_.loops();
    int count = static_cast<int>(loops.size());
    f.integer(90, count);
    f.records(91, count, [&](int k) {
      AcGeRegionLoop& loop = loops[static_cast<size_t>(k)];
      int vertices = loop.vertices.length();
      f.integer(91, vertices);
      f.records(10, vertices, [&](int i) {
        f.point2d(10, loop.vertices[i]);
        f.real(42, loop.bulges[i], 0.0);
      });
    });
    return f.filerStatus();
  }
  std::vector<AcGeRegionLoop> loops;
  f.records(91, f.listCount(90, 0, 91), [&](int) {
    AcGeRegionLoop loop;
    const int vertices = f.listCount(91, 0, 10);
    f.records(10, vertices, [&](int) {
      AcGePoint2d p;
      double bulge = 0.0;
      f.point2d(10, p);
      f.real(42, bulge, 0.0);
      loop.vertices.append(p);
      loop.bulges.append(bulge);
    });
    if (vertices < 2) f.setFilerStatus(Acad::eInvalidInput);
    loops.push_back(loop);
  });
  if (f.filerStatus() == Acad::eOk) region_ = AcGePlanarRegion::fromLoops(std::move(loops));
  return f.filerStatus();
}
