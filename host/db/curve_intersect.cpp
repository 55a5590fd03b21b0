#include "db/curve_intersect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "db/blockref.h"
#include "db/proxy.h"
#include "ge/compositeCurve3d.h"
#include "ge/curve_numeric.h"
#include "ge/int_within.h"
#include "ge/intersect3d.h"

namespace {

struct Hit {
  AcGePoint3d point;
  double paramA, paramB;
};

// An entity the host keeps as its file's groups (a dimension, a leader)
// has no box edges to meet: its extents are only the box of what it draws.
void boxShape(const AcDbEntity* entity, AcDbCurveShape& shape) {
  if (AcDbProxyEntity::cast(entity)) return;
  AcDbExtents box;
  if (entity->getGeomExtents(box) != Acad::eOk || box.isEmpty()) return;
  const AcGePoint3d& lo = box.minPoint();
  const AcGePoint3d& hi = box.maxPoint();
  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(lo.x, lo.y, lo.z));
  corners.append(AcGePoint3d(hi.x, lo.y, lo.z));
  corners.append(AcGePoint3d(hi.x, hi.y, lo.z));
  corners.append(AcGePoint3d(lo.x, hi.y, lo.z));
  AcDbCurvePiece piece;
  piece.curve = std::make_unique<AcGeCompositeCurve3d>(corners, true);
  shape.push_back(std::move(piece));
}

// One ge curve of a piece: the piece itself, or one part of a composite
// (met part by part so that long polylines stay linear), with the map from
// its parameter to the piece's and the rounding of its coordinates.
struct Part {
  const AcGeCurve3d* curve;
  double offset, factor;
  double rounding;
};

std::vector<Part> partsOf(const AcGeCurve3d& c) {
  if (c.type() != AcGe::kCompositeCrv3d) return {{&c, 0.0, 1.0, AcGeNumeric::coordinateRounding(c)}};
  const auto& path = static_cast<const AcGeCompositeCurve3d&>(c);
  std::vector<Part> parts;
  for (int i = 0; i < path.numCurves(); ++i) {
    const AcGeCurve3d* part = path.curveAt(i);
    AcGeInterval r = part->interval();
    parts.push_back({part, i - r.lowerBound() / r.length(), 1.0 / r.length(), AcGeNumeric::coordinateRounding(*part)});
  }
  return parts;
}

bool overlap(const AcGeCurve3d& a, const AcGeCurve3d& b, const AcGeTol& tol) {
  if (!a.interval().isBounded() || !b.interval().isBounded()) return true;
  return a.boundBlock().intersects(b.boundBlock(), tol.equalPoint());
}

// The points two pieces share, each pair of their parts met within the
// rounding of the parts' coordinates (see AcGeNumeric::meetingTolerance);
// `within` becomes the coarsest tolerance a point was found within.
void meet(const AcDbCurvePiece& a, const AcDbCurvePiece& b, std::vector<Hit>& out, double& within) {
  std::vector<Part> pa = partsOf(*a.curve), pb = partsOf(*b.curve);
  for (const Part& x : pa)
    for (const Part& y : pb) {
      const AcGeTol near = AcGeNumeric::roundedTolerance(AcGeContext::gTol, x.rounding + y.rounding);
      if (!overlap(*x.curve, *y.curve, near)) continue;
      AcGeCurveHit3dArray hits;
      AcGeIntersect::curvesWithin(*x.curve, false, *y.curve, false, hits, near);
      for (const AcGeCurveHit3d& h : hits) {
        double ta = x.offset + x.factor * h.paramA, tb = y.offset + y.factor * h.paramB;
        if (!a.keeps(ta) || !b.keeps(tb)) continue;
        out.push_back({h.point, a.offset + a.factor * ta, b.offset + b.factor * tb});
        within = std::fmax(within, near.equalPoint());
      }
    }
}

// Points closer than the tolerance are one: a grid of cells twice the
// tolerance wide finds the near ones without comparing every pair.
struct CellKey {
  long long x, y, z;
  bool operator==(const CellKey&) const = default;
};
struct CellHash {
  size_t operator()(const CellKey& k) const {
    // Unsigned: far cells' products wrap instead of overflowing.
    auto u = [](long long v) { return static_cast<unsigned long long>(v); };
    return std::hash<unsigned long long>()(u(k.x) * 73856093ULL ^ u(k.y) * 19349663ULL ^ u(k.z) * 83492791ULL);
  }
};

void appendDistinct(const std::vector<Hit>& hits, double tol, AcGePoint3dArray& points) {
  const AcGeTol near(tol, AcGeContext::gTol.equalVector());
  const double cell = 2.0 * tol;
  std::unordered_map<CellKey, std::vector<AcGePoint3d>, CellHash> grid;
  // A point too far out for a cell of its own shares the outermost one (its
  // neighbours' numbers still fit), which only makes the distance checks there longer.
  auto cellOf = [cell](double s) {
    constexpr long long kOutermost = std::numeric_limits<long long>::max() / 2;
    return korvel::integerWithin(std::floor(s / cell), -kOutermost, kOutermost);
  };
  auto keyOf = [&](const AcGePoint3d& p) { return CellKey{cellOf(p.x), cellOf(p.y), cellOf(p.z)}; };
  for (const Hit& h : hits) {
    CellKey k = keyOf(h.point);
    bool seen = false;
    for (long long dx = -1; dx <= 1 && !seen; ++dx)
      for (long long dy = -1; dy <= 1 && !seen; ++dy)
        for (long long dz = -1; dz <= 1 && !seen; ++dz) {
          auto it = grid.find({k.x + dx, k.y + dy, k.z + dz});
          if (it == grid.end()) continue;
          for (const AcGePoint3d& p : it->second) seen = seen || p.isEqualTo(h.point, near);
        }
    if (seen) continue;
    grid[k].push_back(h.point);
    points.append(h.point);
  }
}

}  // namespace

void acdbIntersectionShape(const AcDbEntity* entity, bool extend, AcDbCurveShape& shape) {
  if (const auto* curve = dynamic_cast<const AcDbGeCurveEntity*>(entity)) {
    curve->getShape(extend, shape);
    return;
  }
  boxShape(entity, shape);
}

Acad::ErrorStatus acdbIntersectEntities(const AcDbEntity* a, const AcDbEntity* b, AcDb::Intersect mode,
                                        AcGePoint3dArray& points) {
  if (!a || !b) return Acad::eNullEntityPointer;
  const bool extendB = mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth;
  AcDbCurveShape sa;
  acdbIntersectionShape(a, mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth, sa);
  std::vector<Hit> hits;
  double within = AcGeContext::gTol.equalPoint();
  const auto meetShape = [&](const AcDbCurveShape& sb) {
    for (const AcDbCurvePiece& pa : sa)
      for (const AcDbCurvePiece& pb : sb) meet(pa, pb, hits, within);
  };
  bool whole = true;
  if (const auto* reference = AcDbBlockReference::cast(b)) {
    // The curves the block draws, walked as the reference walks them when it
    // meets a curve itself, where its texts and fills meet the curve nowhere.
    const auto meetPiece = [&](const AcDbEntity& piece) {
      const auto* curve = dynamic_cast<const AcDbGeCurveEntity*>(&piece);
      if (!curve) return;
      AcDbCurveShape sb;
      curve->getShape(extendB, sb);
      meetShape(sb);
    };
    whole = reference->forEachPieceNear(*a, mode != AcDb::kOnBothOperands, meetPiece);
  } else {
    AcDbCurveShape sb;
    acdbIntersectionShape(b, extendB, sb);
    meetShape(sb);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
    return x.paramA != y.paramA ? x.paramA < y.paramA : x.paramB < y.paramB;
  });
  appendDistinct(hits, within, points);
  return whole ? Acad::eOk : Acad::eOutOfRange;
}
