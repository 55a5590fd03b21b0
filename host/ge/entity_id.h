#pragma once
// The kinds of geometric entity, for AcGeCurve2d/3d::type() and isKindOf.
namespace AcGe {
enum EntityId {
  kEntity2d,
  kCurve2d,
  kLinearEnt2d,
  kLine2d,
  kLineSeg2d,
  kRay2d,
  kCircArc2d,
  kEllipArc2d,
  kSplineEnt2d,
  kNurbCurve2d,
  kCompositeCrv2d,
  kEntity3d,
  kCurve3d,
  kLinearEnt3d,
  kLine3d,
  kLineSeg3d,
  kRay3d,
  kCircArc3d,
  kEllipArc3d,
  kSplineEnt3d,
  kNurbCurve3d,
  kCompositeCrv3d,
};
}  // namespace AcGe
