/*
 * Composes the text of an area label and works out leader and label points in plan.
 * LabelPointOfGrips proposes midpoints and lets IsPointInsideOutline judge them, which in turn
 * counts edge crossings with RayCrossings. ComposeAreaLabel and FollowLeader work on their own,
 * and nothing here keeps state between calls.
 */
#include "tools/frame/AreaLabelText.h"

namespace {

// Crossings of the ray from the point in the direction with the closed outline's edges; an edge crossed at its
// end is counted once, with the next edge.
int RayCrossings(const AcGePoint3d& point, double dx, double dy, const AcGePoint3dArray& outline) {
  int crossings = 0;
  const int n = outline.length();
  for (int k = 0; k < n; ++k) {
    const AcGePoint3d& a = outline[k];
    const AcGePoint3d& b = outline[(k + 1) % n];
    const double ex = b.x - a.x, ey = b.y - a.y;
    // Solves point + t * d = a + s * e. From (5, 5) towards (1.12, 1.11), the edge (10, 0) to (10,
    // 10) gives denom 11.2, t = 50 / 11.2 = 4.46 and s = 11.15 / 11.2 = 0.996, a crossing.
    const double denom = dx * ey - dy * ex;
    // The edge is parallel to the ray or has no length, so there is no single crossing to divide
    // out.
    if (denom == 0.0) continue;
    const double wx = a.x - point.x, wy = a.y - point.y;
    const double t = (wx * ey - wy * ex) / denom;  // along the ray
    const double s = (wx * dy - wy * dx) / denom;  // along the edge
    if (t >= 0.0 && s >= 0.0 && s < 1.0) ++crossings;
  }
  return crossings;
}

AcGePoint3d Midpoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcGePoint3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0);
}

}  // namespace

CString ComposeAreaLabel(const CString& text, const CString& area, const CString& length, const CString& areaUnit,
                         const CString& lengthUnit, bool& raised) {
  raised = false;
  const bool t = !text.IsEmpty(), a = !area.IsEmpty(), l = !length.IsEmpty();
  if (!t && !a && !l) return CString();
  CString lengthPart;
  if (l) lengthPart.Format(L"周长:%s%s", length.GetString(), lengthUnit.GetString());
  CString areaPart;
  if (a) {
    raised = areaUnit.Find(L"M2") >= 0;
    areaPart.Format(L"面积:%s%s", area.GetString(), raised ? L"M" : areaUnit.GetString());
  }
  CString body = lengthPart;
  if (l && a) body += L" ";
  body += areaPart;
  if (!t) return body;
  // Only the free text was given, so it stands without brackets. With a length of 40 and unit M,
  // the text A becomes A(周长:40M).
  if (body.IsEmpty()) return text;
  CString label;
  label.Format(L"%s(%s)", text.GetString(), body.GetString());
  return label;
}

LeaderPoints FollowLeader(const AcGePoint3d& point, const LeaderPoints& first, double width) {
  LeaderPoints leader;
  leader.start = point;
  leader.bend = point + (first.bend - first.start);
  AcGeVector3d u(first.end.x - first.bend.x, first.end.y - first.bend.y, 0.0);
  // A first leader without a last leg leaves u at zero, and the new end then falls on the bend in
  // plan.
  if (u.length() > 0.0) u.normalize();
  leader.end = leader.bend + u * width;
  leader.end.z = 0.0;
  return leader;
}

AcGePoint3d LabelPointOfGrips(const AcGePoint3dArray& grips, const AcGePoint3d& extentsCentre) {
  const int n = grips.length();
  if (n == 0) return AcGePoint3d(extentsCentre.x, extentsCentre.y, 0.0);
  // Integer division keeps the indices below n: 4 grips try 0 with 2, 1 with 2, then 2 with
  // itself. Under three grips no try can pass, and the first grip is returned with its own z.
  const AcGePoint3d tries[] = {Midpoint(grips[0], grips[n / 2]), Midpoint(grips[n / 3], grips[2 * n / 3]),
                               Midpoint(grips[n / 2], grips[2 * n / 3])};
  for (const AcGePoint3d& p : tries)
    if (IsPointInsideOutline(p, grips)) return p;
  return grips[0];
}

bool IsPointInsideOutline(const AcGePoint3d& point, const AcGePoint3dArray& outline) {
  if (outline.length() < 3) return false;
  // Neither direction is horizontal or vertical, so edges along the axes are not skipped as
  // parallel. One odd count is enough.
  if (RayCrossings(point, -1.05, -1.1, outline) % 2 == 1) return true;
  return RayCrossings(point, 1.12, 1.11, outline) % 2 == 1;
}
