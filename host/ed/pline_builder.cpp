#include "ed/pline_builder.h"

#include "ge/bulge.h"

namespace korvel {

AcGeVector2d PolylineBuilder::endTangent() const {
  if (vertices_.size() < 2) return AcGeVector2d(1.0, 0.0);
  const Vertex& from = vertices_[vertices_.size() - 2];
  AcGeVector2d chord = vertices_.back().point - from.point;
  // An arc ends turned by half its included angle from its chord.
  return chord.rotateBy(AcGeBulge::sweep(from.bulge) / 2).normal();
}

void PolylineBuilder::addPoint(const AcGePoint2d& point) {
  if (!vertices_.empty() && arcMode_)
    vertices_.back().bulge = AcGeBulge::fromStartTangent(vertices_.back().point, point, endTangent());
  vertices_.push_back(Vertex{point, 0.0});
}

void PolylineBuilder::undo() {
  if (vertices_.empty()) return;
  vertices_.pop_back();
  if (!vertices_.empty()) vertices_.back().bulge = 0.0;
}

bool PolylineBuilder::close() {
  if (vertices_.size() < 2) return false;
  if (arcMode_)
    vertices_.back().bulge =
        AcGeBulge::fromStartTangent(vertices_.back().point, vertices_.front().point, endTangent());
  closed_ = true;
  return true;
}

}  // namespace korvel
