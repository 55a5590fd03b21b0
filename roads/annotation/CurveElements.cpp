/*
 * Turns the raw geometry of an arc into its curve elements, then into six strings and six
 * positions. CurveLabelTexts and LayoutCurveLabel use the same index order, so string i belongs at
 * position i, and a change to one order needs the same change in the other.
 */
#include "roads/annotation/CurveElements.h"

#include <cmath>

#include "base/ArxArc.h"
#include "ed/geomutil.h"

namespace {
// The full turn as the labels have always normalised it.
constexpr double kFullTurn = 6.2831852;
}  // namespace

double NormaliseArcAngle(double startAngle, double endAngle) {
  double angle = endAngle - startAngle;
  // An arc that crosses the zero direction has a smaller end angle: from 5.5 to 0.5 the difference
  // is -5, and one turn added gives 1.2831852.
  if (angle < 0.0) angle += kFullTurn;
  if (angle > kFullTurn) angle -= kFullTurn;
  return angle;
}

CurveElements ComputeCurveElements(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, double angle,
                                   double radius, AcGePoint3d middle) {
  CurveElements elements;
  elements.angle = angle;
  elements.radius = radius;
  elements.length = radius * angle;
  elements.jd = middle;
  // When no meeting point is found, the tangent and external lengths keep their initial 0.
  if (!ArxArc::Arx_CalArcOutInterPt(start, end, centre, elements.jd)) return elements;
  ArxArc::Arx_CalArctangentLength(start, end, centre, elements.tangent);
  ArxArc::Arx_CalArcOutSpaceLen(start, end, centre, elements.external);
  return elements;
}

CString CurveAngleText(double angle) {
  ACHAR buffer[1024] = {0};
  acdbAngToS(angle, 1, 4, buffer, 1024);
  return CString(buffer);
}

std::array<CString, 6> CurveLabelTexts(const CString& label, const CurveElements& elements) {
  std::array<CString, 6> texts;
  texts[0] = label;
  texts[1] = L"α= " + CurveAngleText(elements.angle);
  texts[2].Format(L"R= %0.2f", elements.radius);
  texts[3].Format(L"T= %0.2f", elements.tangent);
  texts[4].Format(L"L= %0.2f", elements.length);
  texts[5].Format(L"E= %0.2f", elements.external);
  return texts;
}

CurveLabelLayout LayoutCurveLabel(AcGePoint3d jd, AcGePoint3d centre, double height) {
  CurveLabelLayout layout;
  const double dx = centre.x - jd.x;
  const double dy = centre.y - jd.y;
  // The quarter turn sets the text across the line to the centre: with the centre straight above
  // the JD point, 1.5707963 becomes 3.1415926.
  layout.rotation = std::atan2(dy, dx) + 1.5707963;
  const double distance = std::hypot(dx, dy);
  // Coinciding points would divide by zero; a zero direction puts the stacked texts at the centre
  // instead.
  const double ux = distance > 0.0 ? dx / distance : 0.0;
  const double uy = distance > 0.0 ? dy / distance : 0.0;
  // Height 3 gives a pitch of 4, so texts 2 to 5 stand 4, 8, 12 and 16 beyond the centre.
  const double pitch = height * 4.0 / 3.0;
  layout.positions[0] = jd;
  layout.positions[1] = centre;
  for (int i = 2; i < 6; ++i) {
    const double along = pitch * (i - 1);
    layout.positions[i] = AcGePoint3d(centre.x + ux * along, centre.y + uy * along, 0.0);
  }
  return layout;
}
