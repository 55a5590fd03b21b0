#include "db/vertex3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX,
                        AcDb);
ACDB_REGISTER_CLASS(AcDb3dPolylineVertex)

namespace {

enum VertexFlag { kSplineFit = 8, kSplineControl = 16, kPolyline3d = 32 };

}  // namespace

AcDb3dPolylineVertex::AcDb3dPolylineVertex() = default;

AcDb3dPolylineVertex::AcDb3dPolylineVertex(const AcGePoint3d& position) : position_(position) {}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbVertex::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDb3dPolylineVertex");
  f.point(10, position_);
  Adesk::Int16 flags = static_cast<Adesk::Int16>(kPolyline3d | (type_ == AcDb::k3dFitVertex ? kSplineFit : 0) |
                                                 (type_ == AcDb::k3dControlVertex ? kSplineControl : 0));
  f.integer(70, flags);
  if (f.isReading())
    type_ = (flags & kSplineControl) ? AcDb::k3dControlVertex
            : (flags & kSplineFit)   ? AcDb::k3dFitVertex
                                     : AcDb::k3dSimpleVertex;
  return f.filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d& position) {
  position_ = position;
  return Acad::eOk;
}
