#include "base/ArxTransClass.h"

#include "ed/ucs.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxTransClass)

namespace {

enum System : short { kWorld = 0, kUser = 1, kDisplay = 2 };
enum Kind : int { kPosition = 0, kDisplacement = 1 };

resbuf systemCode(System system) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = system;
  return rb;
}

// Converts in place; false (and `xyz` untouched) when the host refuses.
bool trans(double (&xyz)[3], System from, System to, Kind kind) {
  resbuf rbFrom = systemCode(from), rbTo = systemCode(to);
  ads_point result = {0.0, 0.0, 0.0};
  if (acedTrans(xyz, &rbFrom, &rbTo, kind, result) != RTNORM) return false;
  for (int i = 0; i < 3; ++i) xyz[i] = result[i];
  return true;
}

AcGePoint3d point3(AcGePoint3d p, System from, System to) {
  double xyz[3] = {p.x, p.y, p.z};
  if (!trans(xyz, from, to, kPosition)) return AcGePoint3d();
  return AcGePoint3d(xyz[0], xyz[1], xyz[2]);
}

AcGePoint2d point2(AcGePoint2d p, System from, System to) {
  AcGePoint3d r = point3(AcGePoint3d(p.x, p.y, 0.0), from, to);
  return AcGePoint2d(r.x, r.y);
}

void point3(double x, double y, double z, double& outX, double& outY, double& outZ, System from, System to) {
  double xyz[3] = {x, y, z};
  if (!trans(xyz, from, to, kPosition)) return;
  outX = xyz[0], outY = xyz[1], outZ = xyz[2];
}

AcGeVector3d vector3(AcGeVector3d v, System from, System to) {
  double xyz[3] = {v.x, v.y, v.z};
  if (!trans(xyz, from, to, kDisplacement)) return AcGeVector3d();
  return AcGeVector3d(xyz[0], xyz[1], xyz[2]);
}

AcGeVector2d vector2(AcGeVector2d v, System from, System to) {
  AcGeVector3d r = vector3(AcGeVector3d(v.x, v.y, 0.0), from, to);
  return AcGeVector2d(r.x, r.y);
}

}  // namespace

AcGePoint3d ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d point) { return point3(point, kWorld, kUser); }
AcGePoint2d ArxTransClass::Arx_WcsToUcsPoint(AcGePoint2d point) { return point2(point, kWorld, kUser); }
void ArxTransClass::Arx_WcsToUcsPoint(double x, double y, double z, double& outX, double& outY, double& outZ) {
  point3(x, y, z, outX, outY, outZ, kWorld, kUser);
}
AcGeVector3d ArxTransClass::Arx_WcsToUcsVector(AcGeVector3d vector) { return vector3(vector, kWorld, kUser); }
AcGeVector2d ArxTransClass::Arx_WcsToUcsVector(AcGeVector2d vector) { return vector2(vector, kWorld, kUser); }

AcGePoint3d ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d point) { return point3(point, kUser, kWorld); }
AcGePoint2d ArxTransClass::Arx_UcsToWcsPoint(AcGePoint2d point) { return point2(point, kUser, kWorld); }
void ArxTransClass::Arx_UcsToWcsPoint(double x, double y, double z, double& outX, double& outY, double& outZ) {
  point3(x, y, z, outX, outY, outZ, kUser, kWorld);
}
AcGeVector3d ArxTransClass::Arx_UcsToWcsVector(AcGeVector3d vector) { return vector3(vector, kUser, kWorld); }
AcGeVector2d ArxTransClass::Arx_UcsToWcsVector(AcGeVector2d vector) { return vector2(vector, kUser, kWorld); }

AcGePoint3d ArxTransClass::Arx_WcsToDcsPoint(AcGePoint3d point) { return point3(point, kWorld, kDisplay); }
AcGePoint2d ArxTransClass::Arx_WcsToDcsPoint(AcGePoint2d point) { return point2(point, kWorld, kDisplay); }
void ArxTransClass::Arx_WcsToDcsPoint(double x, double y, double z, double& outX, double& outY, double& outZ) {
  point3(x, y, z, outX, outY, outZ, kWorld, kDisplay);
}
AcGePoint3d ArxTransClass::Arx_DcsToWcsPoint(AcGePoint3d point) { return point3(point, kDisplay, kWorld); }
AcGePoint3d ArxTransClass::Arx_DcsToUcsPoint(AcGePoint3d point) { return point3(point, kDisplay, kUser); }
