// The reference inputs of ArxDraw: a point relative to a reference point, and a point measured from one
// or two reference lines.
#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxPolyline.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "ed/geomutil.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "ui/cstring.h"

namespace {

AcGePoint3d pointOf(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

double angleOf(const AcGePoint3d& from, const AcGePoint3d& to) {
  ads_point a = {from.x, from.y, from.z};
  ads_point b = {to.x, to.y, to.z};
  return acutAngle(a, b);
}

AcGePoint3d polar(const AcGePoint3d& from, double angle, double distance) {
  ads_point a = {from.x, from.y, from.z}, out;
  acutPolar(a, angle, distance, out);
  return pointOf(out);
}

AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// "\n离线距离<0.0>:", the default written in decimal units with one decimal place.
CString offsetPrompt() {
  ACHAR zero[32] = {0};
  acdbRToS(0.0, 2, 1, zero);
  CString prompt(L"\n离线距离<");
  prompt += zero;
  prompt += L">:";
  return prompt;
}

// The snap settings the reference-line input changes; every exit puts SNAPBASE, SNAPANG and SNAPUNIT
// back and leaves ortho and snap off with the object snaps the input ended with.
class ReferenceSnap {
 public:
  ReferenceSnap() {
    ArxSystemVar::Arx_getSysVar(L"SNAPBASE", snapBase_);
    ArxSystemVar::Arx_getSysVar(L"SNAPANG", snapAng_);
    ArxSystemVar::Arx_getSysVar(L"SNAPUNIT", snapUnit_);
    picking();
  }
  ReferenceSnap(const ReferenceSnap&) = delete;
  ReferenceSnap& operator=(const ReferenceSnap&) = delete;
  ~ReferenceSnap() {
    ArxSystemVar::Arx_setSysVar(L"SNAPBASE", snapBase_);
    ArxSystemVar::Arx_setSysVar(L"SNAPANG", snapAng_);
    ArxSystemVar::Arx_setSysVar(L"SNAPUNIT", snapUnit_);
    ArxSystemVar::Arx_setSysVar(L"ORTHOMODE", 0);
    ArxSystemVar::Arx_setSysVar(L"SNAPMODE", 0);
    ArxSystemVar::Arx_setSysVar(L"OSMODE", osModeAtEnd);
  }
  // Picking a line: end points, intersections and nearest points snap.
  static void picking() {
    ArxSystemVar::Arx_setSysVar(L"SNAPMODE", 0);
    ArxSystemVar::Arx_setSysVar(L"ORTHOMODE", 0);
    ArxSystemVar::Arx_setSysVar(L"OSMODE", 2593);
  }
  // Measuring along a line: the snap grid turned to it, with ortho and snap on.
  static void along(double angle, const AcGePoint3d& base) {
    ArxSystemVar::Arx_setSysVar(L"SNAPANG", angle);
    ArxSystemVar::Arx_setSysVar(L"SNAPBASE", AcGePoint2d(base.x, base.y));
    ArxSystemVar::Arx_setSysVar(L"ORTHOMODE", 1);
    ArxSystemVar::Arx_setSysVar(L"SNAPMODE", 1);
  }

  int osModeAtEnd = 2593;

 private:
  AcGePoint2d snapBase_;
  double snapAng_ = 0.0;
  AcGePoint2d snapUnit_;
};

// A picked reference line: its segment in world coordinates, the foot of the pick on it, and the
// segment's angle in the UCS.
struct Reference {
  AcGePoint3d start, end;
  AcGePoint3d foot;
  AcGePoint3d footUcs;
  double angle = 0.0;
};

double offsetAlong(const AcGePoint3d& baseUcs) {
  ads_point base = {baseUcs.x, baseUcs.y, baseUcs.z};
  double distance = 0.0;
  if (acedGetDist(base, offsetPrompt(), &distance) != RTNORM) return 0.0;
  return distance;
}

}  // namespace

int ArxDraw::Arx_getPtOfReferToPt(AcGePoint3d& pt) {
  ads_point reference, actual;
  if (acedGetPoint(nullptr, L"\n指定参照点:", reference) != RTNORM) return 0;
  ArxSystemVar::Arx_setSysVar(L"COORDS", 2);
  if (acedGetPoint(reference, L"\n指定实际点:", actual) != RTNORM) return 0;
  ArxSystemVar::Arx_setSysVar(L"LASTPOINT", pointOf(actual));
  pt = pointOf(actual);
  return 1;
}

int ArxDraw::Arx_getPtOfReferToLine(AcGePoint3d& pt) {
  ReferenceSnap snap;
  // Picks a line and finds its segment nearest the pick; false when there is no line to measure from.
  auto pickReference = [](const ACHAR* prompt, Reference& ref) {
    ads_name name;
    ads_point picked;
    AcDbObjectId id;
    if (acedEntSel(prompt, name, picked) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk || id.isNull())
      return false;
    AcGePoint3d pick = ArxTransClass::Arx_UcsToWcsPoint(pointOf(picked));
    ref.start = ref.end = pick;
    Arx_getLineOrPlinePtArr(id, pick, &ref.start, &ref.end);
    // Only lines and polylines give a segment; anything else leaves none to measure from.
    if (flat(ref.start).isEqualTo(flat(ref.end))) return false;
    Arx_getPertPointFromP2L(pick, ref.start, ref.end, ref.foot);
    ref.footUcs = ArxTransClass::Arx_WcsToUcsPoint(ref.foot);
    ref.angle = angleOf(flat(ArxTransClass::Arx_WcsToUcsPoint(ref.start)),
                        flat(ArxTransClass::Arx_WcsToUcsPoint(ref.end)));
    return true;
  };

  Reference first;
  if (!pickReference(L"\n指定第一条平行参照线:", first)) return 0;
  ReferenceSnap::along(first.angle, first.footUcs);
  ArxSystemVar::Arx_setSysVar(L"COORDS", 2);
  ArxSystemVar::Arx_setSysVar(L"SNAPUNIT", AcGePoint2d(0.1, 0.1));
  ArxSystemVar::Arx_setSysVar(L"OSMODE", 0);
  double d1 = offsetAlong(first.footUcs);
  ReferenceSnap::picking();
  ArxSystemVar::Arx_setSysVar(L"SNAPANG", 0.0);

  Reference second;
  if (!pickReference(L"\n指定第二条参照线[平行参照<Enter>]:", second)) {
    // One line: the snap grid runs along it in steps of 0.1 and across it in steps of the offset.
    ReferenceSnap::along(first.angle, first.footUcs);
    ArxSystemVar::Arx_setSysVar(L"SNAPUNIT", AcGePoint2d(0.1, d1));
    ads_point actual;
    if (acedGetPoint(nullptr, L"\n指定实际点:", actual) != RTNORM) return 0;
    pt.set(actual[0], actual[1], 0.0);
    return 1;
  }
  double turn = std::fabs(first.angle - second.angle);
  if (turn < 0.0001 || std::fabs(turn - 3.1415926) < 0.0001) {
    snap.osModeAtEnd = 0;
    return 0;
  }
  ReferenceSnap::along(second.angle, second.footUcs);
  ArxSystemVar::Arx_setSysVar(L"COORDS", 2);
  double d2 = offsetAlong(second.footUcs);

  // Each line moves toward the other line's foot point by its offset.
  AcGePoint3d q1, q2;
  Arx_getPertPointFromP2L(second.foot, first.start, first.end, q1);
  Arx_getPertPointFromP2L(first.foot, second.start, second.end, q2);
  double angA = angleOf(q1, second.foot), angB = angleOf(q2, first.foot);
  AcGePoint3d a1 = polar(first.start, angA, d1), a2 = polar(first.end, angA, d1);
  AcGePoint3d b1 = polar(second.start, angB, d2), b2 = polar(second.end, angB, d2);
  ads_point p1 = {a1.x, a1.y, a1.z}, p2 = {a2.x, a2.y, a2.z}, p3 = {b1.x, b1.y, b1.z}, p4 = {b2.x, b2.y, b2.z};
  ads_point meet;
  if (acdbInters(p1, p2, p3, p4, 0, meet) != RTNORM) {
    snap.osModeAtEnd = 0;
    return 0;
  }
  pt = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d(meet[0], meet[1], 0.0));
  return 1;
}

int ArxDraw::Arx_getPertPointFromP2L(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b, AcGePoint3d& foot) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
  foot.set(a.x + t * dx, a.y + t * dy, 0.0);
  return 1;
}

void ArxDraw::Arx_getLineOrPlinePtArr(AcDbObjectId ent, AcGePoint3d pick, AcGePoint3d* start, AcGePoint3d* end) {
  bool closed = false;
  {
    AcDbEntityPointer entity(ent, AcDb::kForRead);
    if (!entity) return;
    if (AcDbLine* line = AcDbLine::cast(entity.object())) {
      *start = line->startPoint();
      *end = line->endPoint();
      return;
    }
    // Lightweight polylines, the commonest outlines, are measured from like the other two kinds.
    AcDbCurve* curve = AcDbCurve::cast(entity.object());
    if (!curve || !(curve->isKindOf(AcDbPolyline::desc()) || curve->isKindOf(AcDb2dPolyline::desc()) ||
                    curve->isKindOf(AcDb3dPolyline::desc())))
      return;
    closed = curve->isClosed();
  }
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(ent, vertices);
  int n = vertices.length();
  if (n == 2) {
    *start = vertices[0];
    *end = vertices[1];
    return;
  }
  double nearest = 1000.0;
  int segments = closed ? n : n - 1;
  for (int i = 0; n > 2 && i < segments; ++i) {
    const AcGePoint3d& a = vertices[i];
    const AcGePoint3d& b = vertices[(i + 1) % n];
    AcGePoint3d foot;
    Arx_getPertPointFromP2L(pick, a, b, foot);
    double distance = flat(pick).distanceTo(foot);
    if (distance < nearest) {
      nearest = distance;
      *start = a;
      *end = b;
    }
  }
}
