/*
 * Treats a circle as an arc of one full turn about its normal, for its geometry as for splitting,
 * where the cut parameters are angles in radians and the parts come back as arcs.
 */
#include "db/circle.h"

#include <algorithm>
#include <cmath>

#include "db/arc.h"
#include "ge/circarc3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, CIRCLE, AcDb);
ACDB_REGISTER_CLASS(AcDbCircle)

AcDbCircle::AcDbCircle() = default;

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : AcDbCircularCurve(center, normal, radius) {}

Acad::ErrorStatus AcDbCircle::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  fileCircleFields(f);
  return f.filerStatus();
}

double AcDbCircle::circumference() const { return AcGe::kTwoPi * radius_; }

std::unique_ptr<AcGeCurve3d> AcDbCircle::geCurve() const {
  return geArc(0.0, AcGe::kTwoPi);
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
  area = AcGe::kPi * radius_ * radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  if (params.isEmpty()) return Acad::eInvalidInput;
  std::vector<double> cuts;
  // fmod keeps the sign of its argument, so a turn is added and the remainder taken again: -pi/2
  // becomes 3pi/2, and 5pi/2 becomes pi/2.
  for (double p : params) cuts.push_back(std::fmod(std::fmod(p, AcGe::kTwoPi) + AcGe::kTwoPi, AcGe::kTwoPi));
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a < 1e-12; }), cuts.end());
  for (size_t i = 0; i < cuts.size(); ++i) {
    // The last arc runs past the full turn to the first cut. Cuts at pi/2 and pi give arcs from
    // pi/2 to pi and from pi to 5pi/2; a single cut gives one arc of a whole turn.
    double from = cuts[i], to = i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + AcGe::kTwoPi;
    auto* arc = new AcDbArc(center_, normal(), radius_, from, to);
    arc->setPropertiesFrom(this);
    arc->setThickness(thickness());
    curves.append(arc);
  }
  return Acad::eOk;
}

// Turning a circle about means turning its normal over.
Acad::ErrorStatus AcDbCircle::reverseCurve() {
  extrusion_.setNormal(-normal());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& xform) {
  return transformCircle(xform) ? Acad::eOk : Acad::eNotApplicable;
}
