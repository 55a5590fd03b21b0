#include "db/vertex2d.h"

#include "db/gecurve_entity.h"
#include "db/polyline2d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb2dVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX, AcDb);
ACDB_REGISTER_CLASS(AcDb2dVertex)

namespace {

enum VertexFlag { kCurveFitExtra = 1, kTangentDefined = 2, kSplineFit = 8, kSplineControl = 16 };

// A width in a file: a vertex that takes its polyline's default width is
// given none (so that changing the default changes it), and one given none
// takes the default. A width of its own of 0 is written only where the
// default is another.
void fileWidth(AcDbDxfFiler& f, int code, double& width, bool& byDefault, double polylineDefault) {
  if (f.isReading()) {
    byDefault = !f.has(code);
    f.real(code, width, polylineDefault);
    return;
  }
  if (byDefault && width == polylineDefault) return;
  if (width != 0.0 || polylineDefault != 0.0) f.real(code, width);
}

}  // namespace

AcDb2dVertex::AcDb2dVertex() = default;

AcDb2dVertex::AcDb2dVertex(const AcGePoint3d& position, double bulge, double startWidth, double endWidth,
                           double tangent, Adesk::Int32 vertexIdentifier)
    : position_(position),
      bulge_(bulge),
      startWidth_(startWidth),
      endWidth_(endWidth),
      tangent_(tangent),
      identifier_(vertexIdentifier) {}

Acad::ErrorStatus AcDb2dVertex::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbVertex::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDb2dVertex");
  f.point(10, position_);
  fileWidths(f);
  f.real(42, bulge_, 0.0);
  Adesk::Int16 flags = static_cast<Adesk::Int16>(
      (type_ == AcDb::k2dCurveFitVertex ? kCurveFitExtra : 0) | (tangentUsed_ ? kTangentDefined : 0) |
      (type_ == AcDb::k2dSplineFitVertex ? kSplineFit : 0) | (type_ == AcDb::k2dSplineCtlVertex ? kSplineControl : 0));
  f.integer(70, flags, static_cast<Adesk::Int16>(0), AcDbDxfFiler::kRequired);
  if (f.isWriting() && tangentUsed_) acdbFileAngle(f, 50, tangent_);
  if (f.isReading() && f.has(50)) acdbFileAngle(f, 50, tangent_);
  f.integer(91, identifier_, 0);
  if (f.isReading()) {
    tangentUsed_ = (flags & kTangentDefined) != 0;
    type_ = (flags & kSplineControl)   ? AcDb::k2dSplineCtlVertex
            : (flags & kSplineFit)     ? AcDb::k2dSplineFitVertex
            : (flags & kCurveFitExtra) ? AcDb::k2dCurveFitVertex
                                       : AcDb::k2dVertex;
  }
  return f.filerStatus();
}

void AcDb2dVertex::fileWidths(AcDbDxfFiler& f) {
  if (f.filerType() != AcDb::kFileFiler) {
    f.real(40, startWidth_, 0.0);
    f.real(41, endWidth_, 0.0);
    f.boolean(290, startByDefault_, false);
    f.boolean(291, endByDefault_, false);
    return;
  }
  const AcDbStub* owner = ownerId().stub();
  const AcDb2dPolyline* polyline = owner ? AcDb2dPolyline::cast(owner->object) : nullptr;
  fileWidth(f, 40, startWidth_, startByDefault_, polyline ? polyline->defaultStartWidth() : 0.0);
  fileWidth(f, 41, endWidth_, endByDefault_, polyline ? polyline->defaultEndWidth() : 0.0);
}

Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d& position) {
  position_ = position;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::setStartWidth(double width) {
  if (width < 0.0) return Acad::eInvalidInput;
  startWidth_ = width;
  startByDefault_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::setEndWidth(double width) {
  if (width < 0.0) return Acad::eInvalidInput;
  endWidth_ = width;
  endByDefault_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::setBulge(double bulge) {
  bulge_ = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::useTangent() {
  tangentUsed_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::ignoreTangent() {
  tangentUsed_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::setTangent(double tangent) {
  tangent_ = tangent;
  tangentUsed_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::setVertexIdentifier(Adesk::Int32 identifier) {
  identifier_ = identifier;
  return Acad::eOk;
}
