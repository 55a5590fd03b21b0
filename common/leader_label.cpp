/*
 * Asks for a label's point and works out how a text turns and where it stands to read upright
 * along a line. PlaceUprightText relies on ReadUpright, which takes the rotation and the normal
 * from the same direction, so that the gap opens on the text's own left.
 */
#include "common/leader_label.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxTransClass.h"
#include "ed/prompts.h"
#include "ui/cstring.h"

namespace {

double PlanAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  // Lifts atan2's negative half by a full turn, so that ReadUpright can test a single range.
  return a < 0 ? a + 2 * 3.141592653589793 : a;
}

AcGeVector3d LeftNormal(const AcGePoint3d& from, const AcGePoint3d& to) {
  AcGeVector3d n(to.x - from.x, to.y - from.y, 0);
  // Coincident points leave a zero vector, and the text then gets no offset.
  if (n.length() > 0) n.normalize();
  return n.rotateBy(1.5707963, AcGeVector3d::kZAxis);
}

}  // namespace

bool AskLabelPoint(const wchar_t* prompt, const ads_point* from, AcGePoint3d& point) {
  ads_point picked;
  acedInitGet(0, L"Point Line");
  const int rc = acedGetPoint(from ? *from : nullptr, prompt, picked);
  if (rc == RTNORM) {
    point = AcGePoint3d(picked[0], picked[1], picked[2]);
    return true;
  }
  if (rc != RTKWORD) return false;
  ACHAR keyword[16] = L"";
  acedGetInput(keyword, 16);
  if (CString(keyword) == L"Point") {
    AcGePoint3d world;
    if (!ArxDraw::Arx_getPtOfReferToPt(world)) return false;
    // The reference point arrives in world coordinates, while the caller expects UCS.
    point = ArxTransClass::Arx_WcsToUcsPoint(world);
    return true;
  }
  return ArxDraw::Arx_getPtOfReferToLine(point) != 0;
}

UprightReading ReadUpright(const AcGePoint3d& from, const AcGePoint3d& to) {
  UprightReading reading;
  const double r = PlanAngle(from, to);
  // From (10, 0) to (0, 0) the angle is π, so the line is read backwards: rotation 0, left (0, 1),
  // and with a gap of 2 the text stands at (0, 2).
  reading.reversed = r > 1.57079635 && r < 4.7123889;
  reading.rotation = reading.reversed ? PlanAngle(to, from) : r;
  reading.left = reading.reversed ? LeftNormal(to, from) : LeftNormal(from, to);
  return reading;
}

LabelTextPlace PlaceUprightText(const AcGePoint3d& from, const AcGePoint3d& to, double gap) {
  const UprightReading reading = ReadUpright(from, to);
  LabelTextPlace place;
  place.rotation = reading.rotation;
  place.position = (reading.reversed ? to : from) + reading.left * gap;
  place.position.z = 0;
  return place;
}
