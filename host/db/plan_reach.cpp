#include "db/plan_reach.h"

#include <algorithm>
#include <vector>

#include "db/gecurve_entity.h"
#include "ge/box_clip.h"
#include "ge/compositeCurve3d.h"
#include "ge/lineseg3d.h"

namespace korvel {
namespace {

Box2d planBox(const AcGePoint3d& lo, const AcGePoint3d& hi) { return {lo.x, lo.y, hi.x, hi.y}; }

// Whether the segment passes through the box.
bool segmentMeetsBox(const AcGePoint2d& from, const AcGePoint2d& to, const Box2d& box) {
  double t0 = 0.0, t1 = 1.0;
  return clipToBox(from, to - from, box, t0, t1);
}

}  // namespace

PlanReach::PlanReach(const AcDbEntity& entity, const AcDbExtents& extents) {
  const Box2d anywhere = planBox(extents.minPoint(), extents.maxPoint());
  AcDbCurveShape shape;
  if (const auto* curve = dynamic_cast<const AcDbGeCurveEntity*>(&entity)) curve->getShape(false, shape);
  std::vector<const AcGeCurve3d*> curves;
  for (const AcDbCurvePiece& piece : shape) curves.push_back(piece.curve.get());
  while (!curves.empty()) {
    const AcGeCurve3d* curve = curves.back();
    curves.pop_back();
    if (curve->type() == AcGe::kCompositeCrv3d) {
      const auto* composite = static_cast<const AcGeCompositeCurve3d*>(curve);
      for (int i = 0; i < composite->numCurves(); ++i) curves.push_back(composite->curveAt(i));
      continue;
    }
    if (curve->type() == AcGe::kLineSeg3d) {
      const auto* segment = static_cast<const AcGeLineSeg3d*>(curve);
      const AcGePoint2d a(segment->startPoint().x, segment->startPoint().y);
      const AcGePoint2d b(segment->endPoint().x, segment->endPoint().y);
      add({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, {true, a, b});
      continue;
    }
    const AcGeExtents3d box = curve->boundBlock();
    add(box.isValid() ? planBox(box.minPoint(), box.maxPoint()) : anywhere, {false, {}, {}});
  }
  if (shape.empty()) add(anywhere, {false, {}, {}});
  boxes_.pack([](size_t, size_t) {});
}

void PlanReach::add(const Box2d& box, const Piece& piece) {
  boxes_.insert(box, pieces_.size());
  pieces_.push_back(piece);
}

bool PlanReach::reaches(const AcDbExtents& box) const {
  const Box2d plan = planBox(box.minPoint(), box.maxPoint());
  bool met = false;
  boxes_.query(plan, [&](size_t i, const Box2d&) {
    met = met || !pieces_[i].straight || segmentMeetsBox(pieces_[i].from, pieces_[i].to, plan);
  });
  return met;
}

}  // namespace korvel
