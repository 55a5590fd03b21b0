#pragma once
// AcDb2dVertex: a vertex of an old-style 2D polyline: its position in the
// polyline's object coordinates (z is the elevation), the bulge and widths
// of the segment that starts there, and the curve-fit tangent. A vertex that
// a file gives no width takes its polyline's default width.
#include "db/vertex.h"

namespace AcDb {
enum Vertex2dType { k2dVertex = 0, k2dSplineCtlVertex = 1, k2dSplineFitVertex = 2, k2dCurveFitVertex = 3 };
}

class AcDb2dVertex : public AcDbVertex {
 public:
  ACRX_DECLARE_MEMBERS(AcDb2dVertex);
  AcDb2dVertex();
  AcDb2dVertex(const AcGePoint3d& position, double bulge = 0.0, double startWidth = 0.0, double endWidth = 0.0,
               double tangent = 0.0, Adesk::Int32 vertexIdentifier = 0);
  ACDB_DXF_FIELDS(AcDb2dVertex)

  AcDb::Vertex2dType vertexType() const { return type_; }
  void setVertexType(AcDb::Vertex2dType type) { type_ = type; }
  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  double startWidth() const { return startWidth_; }
  Acad::ErrorStatus setStartWidth(double width);
  double endWidth() const { return endWidth_; }
  Acad::ErrorStatus setEndWidth(double width);
  double bulge() const { return bulge_; }
  Acad::ErrorStatus setBulge(double bulge);
  bool isTangentUsed() const { return tangentUsed_; }
  Acad::ErrorStatus useTangent();
  Acad::ErrorStatus ignoreTangent();
  double tangent() const { return tangent_; }
  Acad::ErrorStatus setTangent(double tangent);
  Adesk::Int32 vertexIdentifier() const { return identifier_; }
  Acad::ErrorStatus setVertexIdentifier(Adesk::Int32 identifier);

 private:
  void fileWidths(AcDbDxfFiler& f);

  AcGePoint3d position_;
  double bulge_ = 0.0;
  double startWidth_ = 0.0;
  double endWidth_ = 0.0;
  // Whether a width is the polyline's default, taken where the file gave none.
  bool startByDefault_ = false;
  bool endByDefault_ = false;
  double tangent_ = 0.0;
  bool tangentUsed_ = false;
  Adesk::Int32 identifier_ = 0;
  AcDb::Vertex2dType type_ = AcDb::k2dVertex;
};
