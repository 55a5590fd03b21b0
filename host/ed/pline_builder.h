#pragma once
// The vertices of a polyline as PLINE gathers them: straight segments, or
// arcs that leave the previous segment along its end tangent.
#include <vector>

#include "ge/point2d.h"
#include "ge/vector2d.h"

namespace korvel {

class PolylineBuilder {
 public:
  struct Vertex {
    AcGePoint2d point;
    double bulge = 0.0;  // of the segment that starts here
  };

  void setArcMode(bool arc) { arcMode_ = arc; }
  bool arcMode() const { return arcMode_; }
  // Adds the next vertex; in arc mode the segment to it is a tangent arc.
  void addPoint(const AcGePoint2d& point);
  // Drops the last vertex (and the bulge of the segment that led to it).
  void undo();
  // Ends the outline back at the first vertex; in arc mode with a tangent
  // arc. Needs two vertices.
  bool close();
  bool closed() const { return closed_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  // The direction the outline runs in at its last vertex (+X before the
  // second vertex).
  AcGeVector2d endTangent() const;

 private:
  std::vector<Vertex> vertices_;
  bool arcMode_ = false;
  bool closed_ = false;
};

}  // namespace korvel
