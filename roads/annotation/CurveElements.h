#pragma once
// The curve elements of a road arc and the layout of its six-line label, as pure functions of the arc's points.
#include <array>

#include "ge/point3d.h"
#include "ui/cstring.h"

struct CurveElements {
  double angle = 0.0;     // α, radians
  double radius = 0.0;    // R
  double tangent = 0.0;   // T, start point to the JD point
  double length = 0.0;    // L = R·α
  double external = 0.0;  // E, JD point to the arc
  AcGePoint3d jd;         // where the end tangents meet (world)
};

// An arc's included angle from its start and end angles, brought into (0, 6.2831852].
double NormaliseArcAngle(double startAngle, double endAngle);

// The elements of the arc from start to end about centre (world points, worked in the current UCS) with the
// given included angle. A half circle has parallel end tangents: T and E are 0 and the JD point is the arc's
// middle point `middle`.
CurveElements ComputeCurveElements(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, double angle,
                                   double radius, AcGePoint3d middle);

// The angle as degrees-minutes-seconds text, precision 4.
CString CurveAngleText(double angle);

// The six texts of a label: label, angle, R, T, L, E.
std::array<CString, 6> CurveLabelTexts(const CString& label, const CurveElements& elements);

// Where the six texts of a label stand and how they turn: the label at the JD point, the angle at the centre,
// the other four stacked beyond the centre away from the JD point with a pitch of 4h/3, all turned
// perpendicular to the line from the JD point to the centre.
struct CurveLabelLayout {
  std::array<AcGePoint3d, 6> positions;
  double rotation = 0.0;
};
CurveLabelLayout LayoutCurveLabel(AcGePoint3d jd, AcGePoint3d centre, double height);
