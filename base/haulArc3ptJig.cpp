#include "base/haulArc3ptJig.h"

#include <cmath>

#include "base/ArxCalculate.h"
#include "db/arc.h"
#include "ed/geomutil.h"
#include "ge/tolerance.h"

namespace {

double angleFrom(const AcGePoint3d& from, const AcGePoint3d& to) {
  ads_point a = {from.x, from.y, from.z};
  ads_point b = {to.x, to.y, to.z};
  return acutAngle(a, b);
}

// Which side of the line from a to b the point lies on: positive left, negative right, 0 on it.
double side(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

haulArc3ptJig::haulArc3ptJig(AcGePoint3d start, AcGePoint3d second)
    : m_startPoint(start), m_secondPoint(second), m_endPoint(second) {}

haulArc3ptJig::~haulArc3ptJig() {
  if (m_arc && !m_arc->isDatabaseResident()) delete m_arc;
}

void haulArc3ptJig::DragEndPoint() {
  if (!m_arc) m_arc = new AcDbArc();
  setDispPrompt(L"\n指定圆弧的端点:");
  // Esc (or any end but a point) must not leave an arc behind that the outline would take as given.
  if (drag() != kNormal) return;
  m_entityId = append();
}

AcEdJig::DragStatus haulArc3ptJig::sampler() {
  setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted |
                                                      kNoZeroResponseAccepted));
  AcGePoint3d point = m_endPoint;
  DragStatus status = acquirePoint(point);
  if (point.isEqualTo(m_endPoint)) return status != kNormal ? status : kNoChange;
  m_endPoint = point;
  return status;
}

Adesk::Boolean haulArc3ptJig::update() {
  AcGePoint3d centre = ArxCalculate::Arx_calPtOfCircleCenter(m_startPoint, m_secondPoint, m_endPoint);
  double radius = centre.distanceTo(m_startPoint);
  double startAngle = angleFrom(centre, m_startPoint);
  double endAngle = angleFrom(centre, m_endPoint);
  bool counterClockwise = ArxCalculate::Arx_isClockWise3Point(m_startPoint, m_secondPoint, m_endPoint) == 1;
  m_arc->setCenter(centre);
  m_arc->setRadius(radius);
  m_arc->setNormal(AcGeVector3d(0, 0, 1));
  m_arc->setStartAngle(counterClockwise ? startAngle : endAngle);
  m_arc->setEndAngle(counterClockwise ? endAngle : startAngle);

  AcGePoint3d mid((m_startPoint.x + m_endPoint.x) / 2, (m_startPoint.y + m_endPoint.y) / 2, 0);
  double chord = AcGePoint3d(m_startPoint.x, m_startPoint.y, 0).distanceTo(AcGePoint3d(m_endPoint.x, m_endPoint.y, 0));
  // An end on the start has no chord to measure the arc against; the last bulge stands.
  if (chord <= AcGeContext::gTol.equalPoint()) return true;
  double d = mid.distanceTo(AcGePoint3d(centre.x, centre.y, 0));
  double centreSide = side(m_startPoint, m_endPoint, centre);
  double secondSide = side(m_startPoint, m_endPoint, m_secondPoint);
  bool longer = (centreSide > 0 && secondSide > 0) || (centreSide < 0 && secondSide < 0);
  double sagitta = longer ? radius + d : radius - d;
  double bulge = sagitta * 2 / chord;
  m_bulge = counterClockwise ? bulge : -bulge;
  return true;
}

AcDbEntity* haulArc3ptJig::entity() const { return m_arc; }
