/*
 * Works out in plan where the copies of lines go and in which order to make them. The side of a
 * copy rests on the unit normals of the line's direction, its orientation on the angle from start
 * to end. Ordering sorts indices along an axis chosen by the first line alone, then may reverse
 * them by the point's side of that same line, so the selection's first entry steers the result.
 */
#include "tools/edit/line_offsets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/ArxLine.h"
#include "base/turns.h"
#include "tools/edit/plan_normals.h"

namespace {

AcGePoint3d flat(const AcGePoint3d& p) { return {p.x, p.y, 0}; }

// atan2 answers between minus and plus a half turn; negative angles gain a full turn, so the
// direction (0,-1) reads 3/2 pi. A line without length reads 0 and thus counts as horizontal.
double planAngle(const AcGePoint3d& start, const AcGePoint3d& end) {
  double a = std::atan2(end.y - start.y, end.x - start.x);
  return a < 0 ? a + 2 * M_PI : a;
}

// Where each extended line meets the axis through a and b, as the coordinate the sort reads; false when a
// line misses it.
bool axisCoordinates(const std::vector<PlanSegment>& lines, bool yAxis, std::vector<double>& coords) {
  const AcGePoint3d a(0, 0, 0), b = yAxis ? AcGePoint3d(0, 1, 0) : AcGePoint3d(1, 0, 0);
  for (const PlanSegment& line : lines) {
    AcGePoint3d hit;
    // On failure coords holds only the lines before this one, so the caller must drop it.
    if (!ArxLine::Arx_GetintersectPtOfLine(line.start, line.end, a, b, hit)) return false;
    coords.push_back(yAxis ? hit.y : hit.x);
  }
  return true;
}

}  // namespace

void BothSideCopies(const AcGePoint3d& start, const AcGePoint3d& end, double distance, PlanSegment& left,
                    PlanSegment& right) {
  const AcGeVector3d d = end - start;
  const AcGeVector3d l = LeftNormal(d) * distance, r = RightNormal(d) * distance;
  left = {flat(start) + l, flat(end) + l};
  right = {flat(start) + r, flat(end) + r};
}

void PlineSidePoints(const AcGePoint3d& p0, const AcGePoint3d& p1, AcGePoint3d& leftPoint, AcGePoint3d& rightPoint) {
  const AcGePoint3d m((p0.x + p1.x) / 2, (p0.y + p1.y) / 2, 0);
  AcGeVector3d w(p1.x - m.x, p1.y - m.y, 0);
  // For (0,0) to (10,0), m is (5,0) and w turns from (5,0) to (0,5), giving the points (5,5) and
  // (5,-5).
  w.rotateBy(ArxTurn::kQuarter, AcGeVector3d::kZAxis);
  leftPoint = m + w;
  rightPoint = m + AcGeVector3d(w).rotateBy(ArxTurn::kHalf, AcGeVector3d::kZAxis);
  leftPoint.z = rightPoint.z = 0;
}

PlanSegment CopyToSideOfPoint(const AcGePoint3d& start, const AcGePoint3d& end, double distance,
                              const AcGePoint3d& point) {
  AcGePoint3d s = flat(start), e = flat(end);
  if (s.y > e.y) std::swap(s, e);
  const AcGeVector3d d = e - s;
  const AcGeVector3d left = LeftNormal(d), right = RightNormal(d);
  // For (0,0) to (10,0) and the point (5,3) this is 10 * 3 - 0 * 5 = 30, so the left normal (0,1)
  // wins. The value is the point's distance times the line's length, hence a tolerance that grows
  // with the length.
  const double cross = d.x * (point.y - s.y) - d.y * (point.x - s.x);
  AcGeVector3d u;
  if (std::fabs(cross) > 1e-10 * std::max(d.length(), 1.0)) {
    u = cross > 0 ? left : right;
  } else if (std::fabs(d.x) <= 1e-10 * d.length()) {
    u = left.x > right.x ? left : right;
  } else {
    u = left.y > right.y ? left : right;
  }
  return {s + u * distance, e + u * distance};
}

bool IsLineHorizontal(const AcGePoint3d& start, const AcGePoint3d& end) {
  const double a = std::fabs(planAngle(start, end));
  return std::fabs(a) < 1e-6 || std::fabs(a - ArxTurn::kHalf) < 1e-6 || std::fabs(a - ArxTurn::kFull) < 1e-6;
}

int SideOfLine(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& point) {
  const AcGePoint3d m((start.x + end.x) / 2, (start.y + end.y) / 2, 0);
  const double a = planAngle(start, end);
  const AcGeVector3d along(10 * std::cos(a), 10 * std::sin(a), 0);
  const AcGeVector3d across(10 * std::cos(a + ArxTurn::kQuarter), 10 * std::sin(a + ArxTurn::kQuarter), 0);
  AcGePoint3d projected = flat(point);
  ArxLine::Arx_GetintersectPtOfLine(m, m + across, flat(point), flat(point) + along, projected);
  return m.y > projected.y ? 1 : 2;
}

std::vector<int> SortLinesAlongAxis(const std::vector<PlanSegment>& lines) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) order.push_back(i);
  std::vector<double> coords;
  if (lines.size() < 2 || !axisCoordinates(lines, IsLineHorizontal(lines[0].start, lines[0].end), coords)) return order;
  // Only the indices move, so coords[i] still belongs to lines[i].
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return coords[static_cast<size_t>(a)] < coords[static_cast<size_t>(b)];
  });
  return order;
}

std::vector<int> OffsetProcessingOrder(const std::vector<PlanSegment>& lines, const AcGePoint3d& point) {
  std::vector<int> order = SortLinesAlongAxis(lines);
  if (lines.empty()) return order;
  const bool horizontal = IsLineHorizontal(lines[0].start, lines[0].end);
  const int flag = SideOfLine(lines[0].start, lines[0].end, point);
  // Horizontal lines selected at y = 0, 10 and 20 with the point at y = -5 give flag 1, so 0, 1, 2
  // becomes 2, 1, 0: the farthest copy comes first.
  if ((flag == 1 && horizontal) || (flag == 2 && !horizontal)) std::reverse(order.begin(), order.end());
  return order;
}
