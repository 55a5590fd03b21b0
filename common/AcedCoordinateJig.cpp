#include "common/AcedCoordinateJig.h"

#include <cmath>

#include "base/ArxTransClass.h"
#include "ge/tolerance.h"

namespace {

double AngleBetween(AcGePoint3d from, AcGePoint3d to) {
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  return a < 0 ? a + 2 * M_PI : a;
}

}  // namespace

AcedCoordinateJig::AcedCoordinateJig(AcGePoint3d start, AcGePoint3d base, AcGePoint3d direction, double height,
                                     double gap, double width)
    : startPoint(start), basePoint(base), directionPoint(direction), textHeight(height), textGap(gap),
      textWidth(width) {}

AcedCoordinateJig::~AcedCoordinateJig() = default;

double AcedCoordinateJig::DragDirection() {
  dimEntity = std::make_unique<AcDbDimDrag>(
      ArxTransClass::Arx_UcsToWcsPoint(startPoint), ArxTransClass::Arx_UcsToWcsPoint(basePoint),
      ArxTransClass::Arx_UcsToWcsPoint(directionPoint), textHeight, textGap, textWidth);
  dimEntity->SetDrawMode(drawMode);
  setDispPrompt(L"\n文字方向点:");
  drag();
  angle = AngleBetween(basePoint, directionPoint);
  return angle;
}

AcGePoint3d AcedCoordinateJig::SnapDirection(AcGePoint3d base, AcGePoint3d point) {
  const double a = AngleBetween(base, point);
  // The bounds lie just below the multiples of π/4: exactly 45° and 225° snap vertical, 135° and 315° horizontal.
  const bool steep = (a > 0.78539815 && a < 2.35619445) || (a > 3.92699075 && a < 5.49778705);
  return steep ? AcGePoint3d(base.x, point.y, 0) : AcGePoint3d(point.x, base.y, 0);
}

AcEdJig::DragStatus AcedCoordinateJig::sampler() {
  setUserInputControls(kNullResponseAccepted);
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point);
  // A cancel or an empty answer brings no point: the last direction stays.
  if (status != kNormal) return status;
  const AcGePoint3d snapped = SnapDirection(basePoint, ArxTransClass::Arx_WcsToUcsPoint(point));
  if (snapped.isEqualTo(directionPoint, AcGeContext::gTol)) return kNoChange;
  directionPoint = snapped;
  return kNormal;
}

Adesk::Boolean AcedCoordinateJig::update() {
  dimEntity->SetDirectionPoint(ArxTransClass::Arx_UcsToWcsPoint(directionPoint));
  return Adesk::kTrue;
}

AcDbEntity* AcedCoordinateJig::entity() const { return dimEntity.get(); }
