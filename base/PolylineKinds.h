#pragma once
// What the polyline operations share: the kind of a polyline by its id, the walk over the vertex
// objects of 2D and 3D polylines, and the way between a polyline's own plane and the world.
#include <memory>

#include "db/objectid.h"
#include "db/objectiterator.h"
#include "db/open.h"
#include "db/vertexpolyline.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

namespace PolylineKinds {

enum class Kind { kNone, k3d, k2d, kLightweight };

// The kind, the 3D polyline tested first, then the 2D, then the lightweight; kNone when the entity cannot
// be opened (an erased one only with `openErased`).
Kind kindOf(AcDbObjectId id, bool openErased = false);

// The operations give and take world points, and bulges in the sense those points turn seen from above
// (the world's +Z). A lightweight or 2D polyline keeps both in its own plane, the plane of its normal: one
// facing down (other programs write mirrored outlines so) has its x axis the world's -x there, and its arcs
// turn the other way seen from above. The bulge in the other sense: the same function turns it back.
double bulgeSeenFromAbove(const AcGeVector3d& normal, double bulge);
// A point of the polyline's own coordinates in world coordinates, and back.
AcGePoint3d planeToWorld(const AcGeVector3d& normal, const AcGePoint3d& point);
AcGePoint3d worldToPlane(const AcGeVector3d& normal, const AcGePoint3d& point);

// Visits the vertices in the polyline's own order, each opened in `mode` and closed again; a vertex that
// cannot be opened is visited as null, so that positions still count it.
template <typename Vertex, typename Visit>
void forEachVertex(const AcDbVertexPolyline& polyline, AcDb::OpenMode mode, Visit&& visit) {
  std::unique_ptr<AcDbObjectIterator> it(polyline.vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectPointer<Vertex> vertex(it->objectId(), mode);
    visit(vertex.object());
  }
}

// The widths of the one-list rule: each vertex starts with its own list entry (the last entry for the
// vertices beyond the list) and ends with the next vertex's entry, or 0 past the list.
class TaperedWidths {
 public:
  explicit TaperedWidths(const AcArray<double>& widths) : widths_(widths) {}
  // The start and end widths of the next vertex processed.
  void next(double& start, double& end) {
    if (k_ < widths_.length()) start_ = widths_[k_];
    start = start_;
    end = k_ + 1 < widths_.length() ? widths_[k_ + 1] : 0.0;
    ++k_;
  }

 private:
  const AcArray<double>& widths_;
  int k_ = 0;
  double start_ = 0.0;
};

}  // namespace PolylineKinds
