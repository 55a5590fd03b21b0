/*
 * Plans a parking lot as stalls, row lines and entrance lines, all collected in one ParkLayout.
 * PlanParkingLot finds the entrance side, turns the style into an angle, a stall kind and a row
 * type, and lays stalls along the boundary. The boundary is then offset inward by the main aisle
 * plus the stall depth, and rows are stepped across that inner outline parallel or square to the
 * entrance side. Candidate stalls are tested against outlines before they are added. Without an
 * inner outline the plan ends with the perimeter stalls.
 */
#include "parking/park_layout.h"

#include <cmath>
#include <optional>

#include "ed/piece_count.h"
#include "ge/bulge.h"
#include "ge/intersect2d.h"
#include "ge/line2d.h"
#include "ge/lineseg2d.h"
#include "ge/offset2d.h"

using park::Dir;
using park::kPi;
using park::SideAngle;

namespace {

// Radians; StallAngle yields 0 or at least 30 degrees, so this tolerance just absorbs rounding.
constexpr double kAngleZero = 1e-7;
constexpr double kOffsetZero = 1e-6;

bool IsSquareOrParallel(double theta) { return theta < kAngleZero || std::fabs(theta - kPi / 2) < kAngleZero; }

AcGeVector2d Turned(AcGeVector2d v, double angle) { return v.rotateBy(angle); }

AcGePoint2dArray Corners(const AcGePoint2d& c0, const AcGePoint2d& c1, const AcGePoint2d& c2, const AcGePoint2d& c3) {
  AcGePoint2dArray corners;
  corners.append(c0);
  corners.append(c1);
  corners.append(c2);
  corners.append(c3);
  return corners;
}

// Bulges are dropped here, so perimeter stalls beside an arc side follow its chord.
AcGePoint2dArray PointsOf(const AcGePolyVertex2dArray& vertices) {
  AcGePoint2dArray points;
  for (const AcGePolyVertex2d& v : vertices) points.append(v.point);
  return points;
}

// 1 for a left turn from p1 over p2 to p3; collinear points count as a right turn.
bool TurnsLeft(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3) {
  const AcGeVector2d a = p2 - p1, b = p3 - p2;
  return a.x * b.y - a.y * b.x > 0.0;
}

// Stalls are added through here so that stallCount stays in step with the stall pieces.
void AddStall(ParkLayout& layout, AcGePoint2dArray corners) {
  layout.pieces.push_back({ParkPiece::Kind::Stall, std::move(corners), true});
  ++layout.stallCount;
}

// A stall beside a row fits when it shares no point with the inner outline.
void TryRowStall(ParkLayout& layout, const park::Outline& outline, AcGePoint2dArray corners) {
  if (park::Outline(corners).CountCommonPoints(outline) == 0) AddStall(layout, std::move(corners));
}

// Walks the sides in order and steps stalls along them by the spacing. To avoid overlap at
// corners, the last stall of the earlier sides is remembered, and stalls at the start of the next
// side are dropped until one clears it. The side is taken as a straight line from vertex to
// vertex.
void LayPerimeterStalls(const AcGePolyVertex2dArray& boundary, int entranceIndex, int kind, double theta,
                        const StallShape& shape, double depth, double spacing, ParkLayout& layout) {
  AcGePoint2dArray p = PointsOf(boundary);
  if (p.length() < 3) return;
  // Repeating the first point lets the loop reach the closing side; a list already closed is left
  // alone.
  if (!p.first().isEqualTo(p.last())) p.append(p.first());
  const park::Outline boundaryOutline(boundary);
  // The first corner's turn decides on which side of the direction of travel the stalls lie: 1 for
  // the left, -1 for the right.
  const double sense = TurnsLeft(p[0], p[1], p[2]) ? 1.0 : -1.0;
  const double u = shape.u, v = shape.v;
  // The last stall made on the sides before, when it stayed.
  std::optional<AcGePoint2dArray> remembered;
  for (int i = 0; i + 1 < p.length(); ++i) {
    AcGePoint2d q = p[i], r = p[i + 1];
    const double alpha = SideAngle(q, r);
    // The entrance index counts sides from 1, so 0 or a negative index matches no side and nothing
    // is trimmed.
    if (i == entranceIndex - 1) {
      q += (depth + u) * Dir(alpha);
      // Both ends lose depth + u, so a side shorter than twice that gets no stalls. With depth + u
      // = 20, a side of 50 has 30 left after the first cut and 10 after the second.
      if (q.distanceTo(r) < depth + u) continue;
      r -= (depth + u) * Dir(alpha);
    }
    const double length = q.distanceTo(r);
    const double along = alpha + sense * theta, across = along + sense * kPi / 2;
    const std::optional<park::Outline> corner =
        remembered ? std::optional<park::Outline>(std::in_place, *remembered) : std::nullopt;
    bool cornerTest = true;
    std::optional<AcGePoint2dArray> last;
    bool made = false;
    // The comparison is strict and keeps a full spacing free: length 10 with spacing 2.5 tries s =
    // 0, 2.5 and 5, and stops at 7.5. Kind 3 starts further along by half the stall length
    // projected on the side.
    for (double s = kind == 3 ? v / 2 * std::cos(theta) : 0.0; length > s + spacing; s += spacing) {
      const AcGePoint2d c0 = q + s * Dir(alpha);
      const AcGePoint2d c1 = c0 + v * Dir(along);
      AcGePoint2dArray corners = Corners(c0, c1, c1 + u * Dir(across), c0 + u * Dir(across));
      const park::Outline stall(corners);
      made = true;
      bool keep = true;
      if (cornerTest) {
        if (corner && stall.CountCommonPoints(*corner) >= 2)
          keep = false;
        else
          cornerTest = false;
      }
      // A slanted stall stands on the side with its corner c0, so one shared point is normal; a
      // second means that it touches the boundary elsewhere.
      if (keep && !IsSquareOrParallel(theta)) keep = stall.CountCommonPoints(boundaryOutline) < 2;
      // Square and parallel stalls lie along their side; only one that the corner after the trimmed entrance
      // side leaves outside the lot (its middle beyond the boundary) is not laid.
      if (keep && IsSquareOrParallel(theta)) keep = boundaryOutline.Contains(c0 + (corners[2] - c0) * 0.5);
      // The copy has to be taken before AddStall moves the corners away.
      last = keep ? std::optional<AcGePoint2dArray>(corners) : std::nullopt;
      if (keep) AddStall(layout, std::move(corners));
    }
    // A side too short to try a stall keeps the earlier memory; one whose last stall was dropped
    // clears it.
    if (made) remembered = last;
  }
}

// The stalls on both sides of a chord, at the angle to it.
void LayStallsBesideChord(const park::Outline& outline, const AcGePoint2d& a, const AcGePoint2d& b, double theta,
                          const StallShape& shape, double spacing, ParkLayout& layout) {
  const double length = a.distanceTo(b), alpha = SideAngle(a, b);
  for (double s = 0; length > s + spacing; s += spacing) {
    const AcGePoint2d m = a + s * Dir(alpha);
    // The sense mirrors angle and width direction, so the two stalls of a pair share the corner m
    // and lie on opposite sides of the chord.
    for (const double sense : {1.0, -1.0}) {
      const double along = alpha + sense * theta, across = along + sense * kPi / 2;
      const AcGePoint2d c1 = m + shape.v * Dir(along);
      TryRowStall(layout, outline, Corners(m, c1, c1 + shape.u * Dir(across), m + shape.u * Dir(across)));
    }
  }
}

// Pairs of stalls at +45 and -45 degrees meeting at the chord.
void LayCrossedStallPairs(const park::Outline& outline, const AcGePoint2d& a, const AcGePoint2d& b,
                          const ParkSettings& settings, ParkLayout& layout) {
  const double length = a.distanceTo(b), alpha = SideAngle(a, b);
  // With these sizes the outermost corner lies exactly bandWidth from the chord, (u / 2 + v) / √2.
  // For spacing 4 and band 6, u is 2.83 and v is 7.07, and (1.41 + 7.07) / 1.41 gives 6.
  const double u = settings.spacing * std::sin(kPi / 4), v = std::pow(2.0, 0.5) * settings.bandWidth - u / 2;
  const double beta = alpha - kPi / 4;
  // The start, a quarter of the spacing, puts the first stall's rearmost corner level with the
  // chord's start. Its foremost corner lies bandWidth ahead of m, which is what the loop condition
  // leaves room for.
  for (double s = u / 2 * std::sin(kPi / 4); length > s + settings.bandWidth; s += settings.spacing) {
    const AcGePoint2d m = a + s * Dir(alpha);
    const AcGePoint2d c0 = m + u / 2 * Dir(beta);
    const AcGePoint2d c1 = c0 + v * Dir(beta + kPi / 2);
    const AcGePoint2d c2 = c1 + u * Dir(beta + kPi);
    TryRowStall(layout, outline, Corners(c0, c1, c2, c2 + v * Dir(beta + 3 * kPi / 2)));
    const AcGePoint2d e1 = m + (u / 2 + v) * Dir(beta);
    const AcGePoint2d e2 = e1 + u * Dir(beta + kPi / 2);
    TryRowStall(layout, outline, Corners(c0, e1, e2, e2 + v * Dir(beta + kPi)));
  }
}

// Large-vehicle stalls straddling the chord, half their length on each side.
void LayCentredStalls(const park::Outline& outline, const AcGePoint2d& a, const AcGePoint2d& b, double theta,
                      const ParkSettings& settings, ParkLayout& layout) {
  const double length = a.distanceTo(b), alpha = SideAngle(a, b);
  // Solved so that the depth across the row, v sin θ + u cos θ, equals the band: spacing 4, band
  // 12 and 30 degrees give u = 2 and v = 20.54, and 10.27 + 1.73 = 12. An angle of 0 would divide
  // by zero; PlanParkingLot sends that case to one-sided rows.
  const double u = settings.spacing * std::sin(theta), v = (settings.bandWidth - u * std::cos(theta)) / std::sin(theta);
  const double beta = alpha - theta;
  const AcGeLine2d row(a, b);
  // Half the stall length projected on the chord, so that the rear end of the first stall's c0
  // edge is level with the chord's start.
  double s = v / 2 * std::cos(theta);
  AcGePoint2d c1;
  // One stall is tried before the length is checked, even on a short chord; the fit test decides
  // whether it stays.
  do {
    const AcGePoint2d m = a + s * Dir(alpha);
    const AcGePoint2d c0 = m + v / 2 * Dir(beta);
    c1 = c0 + u * Dir(beta + kPi / 2);
    const AcGePoint2d c2 = c1 + v * Dir(beta + kPi);
    TryRowStall(layout, outline, Corners(c0, c1, c2, c2 + u * Dir(beta + 3 * kPi / 2)));
    s += settings.spacing;
  } while (length - a.distanceTo(row.closestPointTo(c1)) > settings.spacing);
}

enum class Rows { OneSided, Crossed, LargeVehicle };

// Steps row lines through the inner outline from its vertex nearest the reference, cuts them into
// chords at their crossings with the outline, and fills each chord in the manner of the row type.
void LayRows(Rows rows, const AcGePolyVertex2dArray& inner, const AcGePoint2d& sideStart, const AcGePoint2d& sideEnd,
             double theta, const ParkSettings& settings, ParkLayout& layout) {
  AcGePoint2d base, far;
  double extent = 0;
  if (!MeasureRowExtent(inner, sideStart, sideEnd, settings.baseline, base, far, extent)) return;
  const double B = settings.bandWidth, A = settings.aisleWidth, D = settings.departAisleWidth;
  // Later steps of the small-vehicle types hold two bands, one from each of the neighbouring rows,
  // and an aisle. With B = 5, A = 6 and extent 50, rows stand at 11, 27 and 43; the next would
  // need 59.
  const double firstStep = rows == Rows::LargeVehicle ? B + A + D : B + A;
  const double nextStep = rows == Rows::LargeVehicle ? B + A + D : 2 * B + A;
  const double reach = rows == Rows::LargeVehicle ? B + A + D : 2 * B + A;
  // Steps that do not advance would never end.
  if (firstStep <= kOffsetZero || nextStep <= kOffsetZero) return;
  const AcGeVector2d n = (sideEnd - sideStart).normal();
  const park::Outline outline(inner);
  // One-sided rows use this shape; the other two types work out their own sizes from the settings.
  const StallShape shape = StallShapeOf(2, theta, settings);
  for (double o = 0; o + reach < extent;) {
    o += o < kOffsetZero ? firstStep : nextStep;
    AcGePoint2d p1 = settings.baseline == 2 ? base + o * n : base + o * Turned(n, kPi / 2);
    const AcGeVector2d direction = settings.baseline == 2 ? Turned(n, kPi / 2) : n;
    AcGePoint2dArray points = outline.LineCrossings(p1, p1 + direction);
    // The left normal may point away from the outline, depending on the boundary's direction; when
    // the row line there meets nothing, the same offset is tried to the right.
    if (settings.baseline != 2 && points.isEmpty()) {
      p1 = base + o * Turned(n, -kPi / 2);
      points = outline.LineCrossings(p1, p1 + direction);
    }
    while (points.length() >= 2) {
      const AcGePoint2d a = points.first();
      points.removeAt(0);
      int farthest = 0;
      for (int i = 1; i < points.length(); ++i)
        if (points[i].distanceTo(a) > points[farthest].distanceTo(a)) farthest = i;
      const AcGePoint2d b = points[farthest];
      points.removeAt(farthest);
      AcGePoint2dArray chord;
      chord.append(a);
      chord.append(b);
      layout.pieces.push_back({ParkPiece::Kind::RowLine, chord, rows != Rows::OneSided});
      if (rows == Rows::OneSided)
        LayStallsBesideChord(outline, a, b, theta, shape, settings.spacing, layout);
      else if (rows == Rows::Crossed)
        LayCrossedStallPairs(outline, a, b, settings, layout);
      else
        LayCentredStalls(outline, a, b, theta, settings, layout);
    }
  }
}

bool LineMeetsSide(const AcGePoint2d& g0, const AcGePoint2d& g1, const AcGePoint2d& sideStart,
                   const AcGePoint2d& sideEnd, AcGePoint2d& point) {
  // Two equal points define no line direction, so such input counts as no meeting.
  if (g0.isEqualTo(g1) || sideStart.isEqualTo(sideEnd)) return false;
  AcGePoint2dArray points;
  AcGeIntersect::curves(AcGeLine2d(g0, g1), true, AcGeLineSeg2d(sideStart, sideEnd), false, points);
  if (points.isEmpty()) return false;
  point = points.first();
  return true;
}

// Extends the inner sides before and after the entrance side until they meet that side, which
// marks the opening; both lines are added or neither. The index a comes from the boundary, so it
// fits the inner outline as long as the offset keeps the vertex numbering.
void DrawEntranceLines(const AcGePolyVertex2dArray& inner, int a, const AcGePoint2d& sideStart,
                       const AcGePoint2d& sideEnd, ParkLayout& layout) {
  const AcGePoint2dArray q = PointsOf(inner);
  const int m = q.length();
  if (m <= 2 || a <= 0 || a > m) return;
  // Indices wrap round the outline. For a = 1 the vertex before is the last one, or the one before
  // that when the last repeats the first. With m = 4 and a = 4, g0 to g3 are q[2], q[3], q[0] and
  // q[1].
  const AcGePoint2d g0 = a >= 2 ? q[a - 2] : (q[0].isEqualTo(q[m - 1]) ? q[m - 2] : q[m - 1]);
  const AcGePoint2d g1 = q[a - 1];
  const AcGePoint2d g2 = a == m ? q[0] : a == m - 1 ? q[m - 1] : q[a];
  const AcGePoint2d g3 = a == m ? q[1] : a == m - 1 ? q[0] : q[a + 1];
  AcGePoint2d x1, x2;
  if (!LineMeetsSide(g0, g1, sideStart, sideEnd, x1) || !LineMeetsSide(g2, g3, sideStart, sideEnd, x2)) return;
  layout.entranceLines.emplace_back(g1, x1);
  layout.entranceLines.emplace_back(g2, x2);
}

}  // namespace

// The first number found wins, in the order tested; a style with none of them gives 0, which is
// laid as parallel stalls.
double StallAngle(const CString& style) {
  if (style.Find(L"30") >= 0) return kPi / 6;
  if (style.Find(L"45") >= 0) return kPi / 4;
  if (style.Find(L"60") >= 0) return kPi / 3;
  if (style.Find(L"90") >= 0) return kPi / 2;
  return 0.0;
}

StallShape StallShapeOf(int kind, double theta, const ParkSettings& settings) {
  const double P = settings.spacing, B = settings.bandWidth, A = settings.aisleWidth;
  StallShape shape;
  if (kind == 1) {
    shape.u = P * std::sin(kPi / 4);
    shape.v = std::pow(2.0, 0.5) * B - shape.u / 2;
  } else if (kind == 3) {
    shape.u = P * std::sin(theta);
    shape.v = (B - shape.u * std::cos(theta)) / std::sin(theta);
  } else if (theta < kAngleZero) {
    shape.u = B;
    shape.v = P - A / 2;
  } else if (std::fabs(theta - kPi / 2) < kAngleZero) {
    shape.u = P;
    shape.v = B;
  } else {
    shape.u = P * std::sin(theta);
    // This also makes the depth v sin θ + u cos θ equal to the band: spacing 3, band 6 and 30
    // degrees give u = 1.5 and v = 9.40, and 4.70 + 1.30 = 6. The terms divide by the cosine, so
    // 90 degrees needs its own branch above.
    shape.v = shape.u / std::tan(kPi / 2 - theta) + (B - shape.u / std::sin(kPi / 2 - theta)) / std::sin(theta);
  }
  return shape;
}

// Gives k + 1 for a point within side k, the negated vertex index for a point on a vertex, and 0
// when nothing matches. Vertex 0 also gives 0, so callers can rely on positive values alone to
// mean a side.
int EntranceIndex(const AcGePolyVertex2dArray& boundary, const AcGePoint2d& entrance) {
  const int n = boundary.length();
  for (int k = 0; k < n; ++k) {
    const AcGePoint2d start = boundary[k].point, end = boundary[(k + 1) % n].point;
    if (start.isEqualTo(end)) continue;
    // Ends are compared before the curve test, which could otherwise report a vertex as a point
    // within the side.
    if (entrance.isEqualTo(start)) return -k;
    if (entrance.isEqualTo(end)) return -(k + 1);
    double param = 0;
    const AcGeLineSeg2d chord(start, end);
    if (AcGeBulge::isStraight(boundary[k].bulge) ? AcGeIntersect::onCurve(chord, false, entrance, param)
                                                  : AcGeIntersect::onCurve(AcGeCircArc2d(start, end, boundary[k].bulge),
                                                                           false, entrance, param))
      return k + 1;
  }
  return 0;
}

AcGePolyVertex2dArray OffsetBoundaryInward(const AcGePolyVertex2dArray& boundary, double distance) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  for (const AcGePolyVertex2d& v : boundary) {
    points.append(v.point);
    bulges.append(v.bulge);
  }
  // A positive offset goes to the right of the direction of travel: outward on a counter-clockwise outline.
  const double sense = AcGeBulge::area(points, bulges, true) > 0 ? -1.0 : 1.0;
  AcGePolyVertex2dArray inner;
  // A failed offset is returned as an empty outline, which PlanParkingLot takes as the sign to lay
  // no rows.
  if (!AcGeOffset::polyline(boundary, true, sense * distance, inner)) inner.removeAll();
  return inner;
}

bool MeasureRowExtent(const AcGePolyVertex2dArray& outline, const AcGePoint2d& sideStart, const AcGePoint2d& sideEnd,
                      int baseline, AcGePoint2d& nearVertex, AcGePoint2d& farVertex, double& extent) {
  if (outline.length() < 3 || sideStart.isEqualTo(sideEnd)) return false;
  AcGeLine2d reference(sideStart, sideEnd);
  if (baseline == 2) {
    // Distances are unsigned, so the square reference line is set well behind the side's start, 20
    // times the squared side length away: 2000 for a side of 10. On a lot reaching from 2000 to
    // 2010 the extent is still 10, because the offset cancels in the subtraction.
    const AcGePoint2d s1 = sideStart + (sideStart - sideEnd) * 20 * sideStart.distanceTo(sideEnd);
    reference.set(s1, s1 + Turned(sideEnd - sideStart, kPi / 2));
  }
  const auto distance = [&](const AcGePoint2d& p) { return p.distanceTo(reference.closestPointTo(p)); };
  nearVertex = farVertex = outline[0].point;
  double smallest = distance(nearVertex), largest = smallest;
  for (int i = 1; i < outline.length(); ++i) {
    const double d = distance(outline[i].point);
    // The comparisons are strict, so among equally distant vertices the first one in the outline
    // is kept.
    if (d < smallest) {
      smallest = d;
      nearVertex = outline[i].point;
    } else if (d > largest) {
      largest = d;
      farVertex = outline[i].point;
    }
  }
  extent = largest - smallest;
  return true;
}

ParkLayout PlanParkingLot(const AcGePolyVertex2dArray& boundary, const AcGePoint2d& entrance, double mainAisleWidth,
                          const ParkSettings& settings) {
  ParkLayout layout;
  const int n = boundary.length();
  // Stalls are stepped by the spacing; a spacing that does not advance lays nothing.
  if (n < 3 || !(settings.spacing > 0)) return layout;
  // The stalls the spacing could lay round the lot and along rows a band apart across it, when more than a
  // drawing holds, are not laid at all.
  double perimeter = 0, reach = 0;
  for (int i = 0; i < n; ++i) {
    perimeter += boundary[i].point.distanceTo(boundary[(i + 1) % n].point);
    for (int j = i + 1; j < n; ++j) reach = std::fmax(reach, boundary[i].point.distanceTo(boundary[j].point));
  }
  const double band = settings.bandWidth + settings.aisleWidth;
  const double rowCount = band > kOffsetZero ? reach / band + 1 : 1;
  // The estimate adds two stall lines for each possible row to the perimeter: perimeter 200, reach
  // 70, band 10 and spacing 2.5 give 8 rows and (200 + 1120) / 2.5 = 528 stalls.
  if (!korvelPieceCount((perimeter + 2 * reach * rowCount) / settings.spacing)) return layout;
  const int a = EntranceIndex(boundary, entrance);
  // Side a runs from vertex a - 1 to vertex a, and side n closes back to vertex 0. Without an
  // entrance side the first side serves as the rows' reference, while trimming and entrance lines
  // are left out.
  const AcGePoint2d sideStart = a > 0 && a < n ? boundary[a - 1].point : a == n ? boundary[n - 1].point : boundary[0].point;
  const AcGePoint2d sideEnd = a > 0 && a < n ? boundary[a].point : a == n ? boundary[0].point : boundary[1].point;
  double theta = StallAngle(settings.style);
  int kind = 2;
  Rows rows = Rows::OneSided;
  if (settings.vehicleClass.Find(L"小型车类") >= 0) {
    if (settings.style.Find(L"45度交叉前进停车") >= 0) {
      theta = kPi / 4;
      kind = 1;
      rows = Rows::Crossed;
    }
  } else if (settings.style.Find(L"平行") >= 0 || theta < kAngleZero) {
    // A large-vehicle style without an angle is laid as parallel stalls: the angled form divides by sin θ.
    theta = 0;
  } else {
    // The angle is at least 30 degrees here, so the divisions by its sine hold.
    kind = 3;
    rows = Rows::LargeVehicle;
  }
  const StallShape shape = StallShapeOf(kind, theta, settings);
  // The stall's depth across the side is added to the main aisle: at 90 degrees, v = 5 and u = 2.5
  // with an aisle of 6 give 11, since the cosine term vanishes.
  const double depth = mainAisleWidth + shape.v * std::sin(theta) + shape.u * std::cos(theta);
  LayPerimeterStalls(boundary, a, kind, theta, shape, depth, settings.spacing, layout);
  layout.innerOutline = OffsetBoundaryInward(boundary, depth);
  if (layout.innerOutline.isEmpty()) return layout;
  LayRows(rows, layout.innerOutline, sideStart, sideEnd, theta, settings, layout);
  DrawEntranceLines(layout.innerOutline, a, sideStart, sideEnd, layout);
  return layout;
}
