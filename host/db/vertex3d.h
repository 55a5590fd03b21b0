#pragma once
// AcDb3dPolylineVertex: a vertex of a 3D polyline, at a world position.
#include "db/vertex.h"

namespace AcDb {
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
}

class AcDb3dPolylineVertex : public AcDbVertex {
 public:
  ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);
  AcDb3dPolylineVertex();
  explicit AcDb3dPolylineVertex(const AcGePoint3d& position);
  ACDB_DXF_FIELDS(AcDb3dPolylineVertex)

  AcDb::Vertex3dType vertexType() const { return type_; }
  void setVertexType(AcDb::Vertex3dType type) { type_ = type; }
  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);

 private:
  AcGePoint3d position_;
  AcDb::Vertex3dType type_ = AcDb::k3dSimpleVertex;
};
