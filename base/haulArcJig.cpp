#include "base/haulArcJig.h"

#include <cmath>
#include <optional>

#include "db/polyline.h"
#include "ge/point2d.h"
#include "ge/tolerance.h"

namespace {

constexpr double kTol = 1e-5;

// The last point any tangent arc drag sampled; a new drag compares with it too.
AcGePoint3d& lastSampled() {
  static AcGePoint3d point(0, 0, 0);
  return point;
}

// Whether q lies on the left of the line from a through b, or on it.
bool leftOrOn(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& q) {
  return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x) >= 0;
}

// The centre of the circle that touches the tangent at p and passes through q.
std::optional<AcGePoint2d> tangentCentre(const AcGePoint2d& p, const AcGePoint2d& q, double theta) {
  AcGePoint2d m((p.x + q.x) / 2, (p.y + q.y) / 2);
  double c = std::cos(theta), s = std::sin(theta);
  if (std::fabs(std::fabs(c) - 1) < kTol) {
    if (std::fabs(p.y - q.y) < kTol) return std::nullopt;
    return AcGePoint2d(p.x, m.y + (p.x - q.x) / (q.y - p.y) * (p.x - m.x));
  }
  if (std::fabs(p.y - q.y) < kTol) return AcGePoint2d(m.x, p.y + (-c / s) * (m.x - p.x));
  double k1 = (p.x - q.x) / (q.y - p.y);
  double k2 = -c / s;
  if (!(std::fabs(k1 - k2) > kTol)) return std::nullopt;
  double x = (p.y - m.y - k2 * p.x + k1 * m.x) / (k1 - k2);
  return AcGePoint2d(x, p.y + k2 * (x - p.x));
}

enum class Place { kAhead, kBehind, kLeft, kRight };

// Where q lies against the tangent line through p.
Place placeOf(const AcGePoint2d& p, const AcGePoint2d& q, double theta, int allowBehind) {
  if (std::fabs(std::fabs(theta) - 1.57079632695) < kTol) {
    if (std::fabs(q.x - p.x) < kTol) {
      bool ahead = allowBehind == 1 || (theta > 0 ? q.y > p.y : q.y < p.y);
      return ahead ? Place::kAhead : Place::kBehind;
    }
    bool left = theta > 0 ? p.x > q.x : p.x <= q.x;
    return left ? Place::kLeft : Place::kRight;
  }
  double c = std::cos(theta);
  double y = p.y + (std::sin(theta) / c) * (q.x - p.x);
  if (std::fabs(q.y - y) < kTol) {
    bool ahead = allowBehind == 1 || (c > 0 ? q.x > p.x : p.x > q.x);
    return ahead ? Place::kAhead : Place::kBehind;
  }
  bool left = c > 0 ? q.y > y : q.y < y;
  return left ? Place::kLeft : Place::kRight;
}

}  // namespace

haulArcJig::haulArcJig(double tangentAngle, AcGePoint3d start, int allowBehind)
    : m_tangentAngle(tangentAngle), m_startPoint(start), m_endPoint(0, 0, 0), m_allowBehind(allowBehind) {}

haulArcJig::~haulArcJig() {
  if (m_polyline && !m_polyline->isDatabaseResident()) delete m_polyline;
}

void haulArcJig::DragEndPoint() {
  if (!m_polyline) {
    m_polyline = new AcDbPolyline();
    AcGePoint2d start(m_startPoint.x, m_startPoint.y);
    m_polyline->addVertexAt(0, start, 0.0);
    m_polyline->addVertexAt(1, start, 0.0);
  }
  setDispPrompt(L"\n圆弧终点:");
  // Esc (or any end but a point) must not leave a segment behind that the caller would take as given.
  if (drag() != kNormal) return;
  m_entityId = append();
}

AcEdJig::DragStatus haulArcJig::sampler() {
  setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted |
                                                      kNoZeroResponseAccepted));
  DragStatus status = acquirePoint(m_endPoint, m_startPoint);
  if (m_endPoint.isEqualTo(lastSampled())) return status != kNormal ? status : kNoChange;
  lastSampled() = m_endPoint;
  return status;
}

Adesk::Boolean haulArcJig::update() {
  AcGePoint2d p(m_startPoint.x, m_startPoint.y);
  AcGePoint2d q(m_endPoint.x, m_endPoint.y);
  double h = p.distanceTo(q) / 2;
  std::optional<AcGePoint2d> centre = tangentCentre(p, q, m_tangentAngle);
  Place place = placeOf(p, q, m_tangentAngle, m_allowBehind);
  if (place == Place::kBehind) return true;
  if (place == Place::kAhead) {
    m_bulge = 0.0;
  } else if (centre) {
    AcGePoint2d m((p.x + q.x) / 2, (p.y + q.y) / 2);
    double d = centre->distanceTo(m);
    double r = centre->distanceTo(q);
    bool pastDiameter = leftOrOn(p, *centre, q);
    if (place == Place::kLeft) {
      m_bulge = pastDiameter ? (r + d) / h : (r - d) / h;
    } else {
      m_bulge = pastDiameter ? -(r - d) / h : -(r + d) / h;
    }
  }
  // No direction at the end: the end lies on the centre of the arc, or on the start of a straight segment.
  bool straight = m_bulge == 0.0;
  if (straight ? q.distanceTo(p) < kTol : (!centre || q.distanceTo(*centre) < kTol)) return true;
  m_polyline->setBulgeAt(0, m_bulge);
  m_polyline->setBulgeAt(1, 0.0);
  m_polyline->setPointAt(1, q);
  return true;
}

AcDbEntity* haulArcJig::entity() const { return m_polyline; }
