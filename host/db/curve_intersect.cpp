#include "db/curve_intersect.h"

#include <algorithm>

#include "ge/compositeCurve3d.h"
#include "ge/intersect3d.h"

namespace {

struct Hit {
  AcGePoint3d point;
  double paramA, paramB;
};

void boxShape(const AcDbEntity* entity, AcDbCurveShape& shape) {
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

void meet(const AcDbCurvePiece& a, const AcDbCurvePiece& b, std::vector<Hit>& out) {
  AcGeCurveHit3dArray hits;
  AcGeIntersect::curves(*a.curve, false, *b.curve, false, hits);
  for (const AcGeCurveHit3d& h : hits) {
    if (!a.keeps(h.paramA) || !b.keeps(h.paramB)) continue;
    out.push_back({h.point, a.offset + a.factor * h.paramA, b.offset + b.factor * h.paramB});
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
  AcDbCurveShape sa, sb;
  acdbIntersectionShape(a, mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth, sa);
  acdbIntersectionShape(b, mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth, sb);
  std::vector<Hit> hits;
  for (const AcDbCurvePiece& pa : sa)
    for (const AcDbCurvePiece& pb : sb) meet(pa, pb, hits);
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
    return x.paramA != y.paramA ? x.paramA < y.paramA : x.paramB < y.paramB;
  });
  int first = points.length();
  for (const Hit& h : hits) {
    bool seen = false;
    for (int i = first; i < points.length() && !seen; ++i) seen = points[i].isEqualTo(h.point);
    if (!seen) points.append(h.point);
  }
  return Acad::eOk;
}
