/*
 * Reduces a curve to two parallel lists, in which the bulge at an index shapes the segment from
 * that vertex to the next. The class of the source picks one branch, and the arc and circle
 * helpers add nothing when their object cannot be opened. A caller therefore recognises failure by
 * an empty vertex list, since no status is returned.
 */
#include "analysisline/GetCurveVertices.h"

#include <cmath>

#include "base/ArxCalculate.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "db/arc.h"
#include "db/circle.h"
#include "db/curve.h"
#include "db/open.h"

namespace {

// Leaves z out, which is why the chord's middle below can have z = 0.
double FlatDistance(const AcGePoint3d& p, const AcGePoint3d& q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Each half of the arc gets the bulge of its own half: the sagitta of the
// quarter point over half the chord.
void ArcVertices(AcDbObjectId source, AcGePoint3dArray& vertices, AcGeDoubleArray& bulges) {
  AcDbObjectPointer<AcDbArc> arc(source, AcDb::kForRead);
  if (arc.openStatus() != Acad::eOk) return;
  AcGePoint3d start, end, middle, quarter;
  double length = 0.0;
  arc->getStartPoint(start);
  arc->getEndPoint(end);
  arc->getDistAtPoint(end, length);
  arc->getPointAtDist(length / 2.0, middle);
  // A quarter of the whole length is the middle of the first half, where that half stands furthest
  // from its chord.
  arc->getPointAtDist(length / 4.0, quarter);
  const AcGePoint3d chordMiddle((start.x + middle.x) / 2.0, (start.y + middle.y) / 2.0, 0.0);
  // For a half circle of radius 10 each half turns 90°: the sagitta is 2.929 and half the chord
  // 7.071, so the bulge is 0.414, the tangent of 22.5°.
  double bulge = FlatDistance(quarter, chordMiddle) / (FlatDistance(start, middle) / 2.0);
  if (ArxCalculate::Arx_isClockWise3Point(start, middle, end) == 0) bulge = -bulge;
  vertices.append(start);
  vertices.append(middle);
  vertices.append(end);
  bulges.append(bulge);
  bulges.append(bulge);
  // No segment leaves the last vertex; the zero keeps both lists the same length.
  bulges.append(0.0);
}

void CircleVertices(AcDbObjectId source, AcGePoint3dArray& vertices, AcGeDoubleArray& bulges) {
  AcGePoint3d centre;
  double radius = 0.0;
  {
    // The inner scope closes the circle as soon as its centre and radius are copied.
    AcDbObjectPointer<AcDbCircle> circle(source, AcDb::kForRead);
    if (circle.openStatus() != Acad::eOk) return;
    centre = circle->center();
    radius = circle->radius();
  }
  const AcGePoint3d c = ArxTransClass::Arx_WcsToUcsPoint(centre);
  // Counterclockwise from the UCS X axis, with the first point repeated to close the path.
  const double offsets[5][2] = {{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}, {radius, 0}};
  for (int i = 0; i < 5; ++i) {
    vertices.append(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(c.x + offsets[i][0], c.y + offsets[i][1], c.z)));
    // A quarter arc has the bulge tan(90° / 4), which is √2 - 1, about 0.414; positive means
    // counterclockwise.
    bulges.append(i < 4 ? std::sqrt(2.0) - 1.0 : 0.0);
  }
}

// The lists are filled before the curve is opened, which serves only to ask whether it is closed.
void PolylineVertices(AcDbObjectId source, AcGePoint3dArray& vertices, AcGeDoubleArray& bulges) {
  ArxPolyline::Arx_TakeAllPLinePtArr(source, vertices, bulges);
  AcDbObjectPointer<AcDbCurve> curve(source, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return;
  if (curve->isClosed() && !vertices.isEmpty()) {
    // Appends a copy, since growing the array could move the element that vertices[0] refers to.
    vertices.append(AcGePoint3d(vertices[0]));
    bulges.append(0.0);
  }
}

}  // namespace

void GetCurveVertices(AcDbObjectId source, AcGePoint3dArray& vertices, AcGeDoubleArray& bulges) {
  vertices.removeAll();
  bulges.removeAll();
  if (ArxJudgeClass::Arx_JudgeIsAcDbLine(source)) {
    AcGePoint3d start, end;
    ArxLine::Arx_GetLineSEPoint(source, start, end);
    vertices.append(start);
    vertices.append(end);
    bulges.append(0.0);
    bulges.append(0.0);
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbArc(source)) {
    ArcVertices(source, vertices, bulges);
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbCircle(source)) {
    CircleVertices(source, vertices, bulges);
  } else if (ArxJudgeClass::Arx_JudgeIsPolyline(source)) {
    PolylineVertices(source, vertices, bulges);
  }
}
