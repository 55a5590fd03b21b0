/*
 * Offsets line segments, arcs, sampled curves and whole polylines sideways, a positive distance
 * going to the right of travel. For a polyline each segment becomes a Piece moved on its own by
 * buildPiece. Neighbours are then trimmed to a common point or given a connecting segment by
 * joinPieces, and pieces that trimming turned backwards are dropped, which makes new neighbours
 * and calls for another round. The surviving pieces and their joins are finally written out as
 * vertices with bulges.
 */
#include "ge/offset2d.h"

#include <cmath>
#include <vector>

#include "ge/bulge.h"
#include "ge/carrier_intersect.h"
#include "ge/compositeCurve2d.h"
#include "ge/curve_numeric.h"

namespace AcGeOffset {

AcGeLineSeg2d lineSeg(const AcGeLineSeg2d& seg, double distance) {
  AcGeVector2d u = seg.direction();
  // Travel along (1, 0) has its right at (0, -1), so a positive distance moves that segment down.
  AcGeVector2d right(u.y, -u.x);
  return AcGeLineSeg2d(seg.startPoint() + right * distance, seg.endPoint() + right * distance);
}

bool arc(const AcGeCircArc2d& a, double distance, AcGeCircArc2d& result, const AcGeTol& tol) {
  // The right of travel is outwards on a counter-clockwise arc.
  double r = a.radius() + (a.isClockWise() ? -distance : distance);
  // A clockwise arc of radius 5 shrinks to 3 at distance 2 and would reach -1 at distance 6, which
  // is refused with result left untouched.
  if (r <= tol.equalPoint()) return false;
  result = a;
  result.setRadius(r);
  return true;
}

// approxEps governs the sampling of the original curve, not the spacing of the offset points. An
// unbounded curve yields an empty array.
void sampled(const AcGeCurve2d& curve, double distance, double approxEps, AcGePoint2dArray& points) {
  points.removeAll();
  AcGeInterval r = curve.interval();
  if (!r.isBounded()) return;
  AcGePoint2dArray base;
  AcGeDoubleArray params;
  curve.getSamplePoints(r.lowerBound(), r.upperBound(), approxEps, base, params);
  for (int i = 0; i < base.length(); ++i) {
    AcGeVector2d t = curve.firstDeriv(params[i]).normal();
    points.append(base[i] + AcGeVector2d(t.y, -t.x) * distance);
  }
}

namespace {

// One offset segment: its untrimmed ends s0, e0, its trimmed ends s, e, and
// the original vertices it came from.
struct Piece {
  // The fields c, r, ccw and sweep0 are set only for arcs. Tangents and positions refer to s0 and
  // e0, so trimming s and e does not disturb them.
  bool isArc = false;
  AcGePoint2d s0, e0, s, e;
  AcGePoint2d c;
  double r = 0.0;
  bool ccw = true;
  double sweep0 = 0.0;
  int from = 0;  // index of its original start vertex
  int to = 0;    // index of its original end vertex

  AcGeVector2d startTangent() const { return isArc ? arcTangent(s0) : (e0 - s0).normal(); }
  AcGeVector2d endTangent() const { return isArc ? arcTangent(e0) : (e0 - s0).normal(); }
  AcGeVector2d arcTangent(const AcGePoint2d& p) const {
    AcGeVector2d t = (p - c).perpVector().normal();
    return ccw ? t : -t;
  }
  // Position along the piece: distance from s0 for a line, the angle from s0
  // (in the arc's sense) for an arc, taken in a window about its middle.
  double position(const AcGePoint2d& p) const {
    if (!isArc) return (p - s0).dotProduct((e0 - s0).normal());
    AcGeVector2d a = s0 - c, b = p - c;
    double raw = std::atan2((ccw ? 1.0 : -1.0) * (a.x * b.y - a.y * b.x), a.dotProduct(b));
    // The window keeps long arcs from wrapping. With a sweep of 270 degrees the middle is 135 and
    // the window runs from -45 to 315, so the end, which atan2 reports as -90, becomes 270.
    double mid = 0.5 * sweep0;
    while (raw < mid - AcGe::kPi) raw += AcGe::kTwoPi;
    while (raw >= mid + AcGe::kPi) raw -= AcGe::kTwoPi;
    return raw;
  }
  bool isForward(const AcGeTol& tol) const {
    // An arc's position is an angle; the radius turns it into a length that can be compared with
    // the tolerance.
    double scale = isArc ? r : 1.0;
    return (position(e) - position(s)) * scale > tol.equalPoint();
  }
  double bulge() const {
    if (!isArc) return 0.0;
    // The bulge is the tangent of a quarter of the trimmed angle: a quarter circle gives tan(22.5
    // degrees), about 0.414, negative when clockwise.
    double b = std::tan(0.25 * (position(e) - position(s)));
    return ccw ? b : -b;
  }
};

// A point join trims both pieces to one shared vertex; a fillet adds an arc between their ends,
// and a bridge a straight segment.
enum class JoinKind { kPoint, kFillet, kBridge };

struct Join {
  JoinKind kind = JoinKind::kPoint;
  AcGePoint2d point;
  double filletBulge = 0.0;
};

// False means the segment leaves no piece, because its ends coincide or its arc shrinks away.
// polyline then skips it, and its neighbours are no longer adjacent.
bool buildPiece(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge, double d, const AcGeTol& tol, Piece& out) {
  if (p1.isEqualTo(p2, tol)) return false;
  if (AcGeBulge::isStraight(bulge)) {
    AcGeLineSeg2d seg = lineSeg(AcGeLineSeg2d(p1, p2), d);
    out.isArc = false;
    out.s0 = out.s = seg.startPoint();
    out.e0 = out.e = seg.endPoint();
    return true;
  }
  AcGeCircArc2d base(p1, p2, bulge), moved;
  if (!arc(base, d, moved, tol)) return false;
  out.isArc = true;
  out.c = moved.center();
  out.r = moved.radius();
  out.ccw = !moved.isClockWise();
  out.sweep0 = moved.sweep();
  out.s0 = out.s = moved.startPoint();
  out.e0 = out.e = moved.endPoint();
  return true;
}

// Crossings of the carriers (line or circle) of two pieces.
int carrierCrossings(const Piece& a, const Piece& b, const AcGeTol& tol, AcGePoint2d p[2]) {
  if (!a.isArc && !b.isArc) {
    double t, s;
    if (!AcGeCarrier::lineLine(a.s0, a.e0 - a.s0, b.s0, b.e0 - b.s0, t, s, tol)) return 0;
    p[0] = a.s0 + (a.e0 - a.s0) * t;
    return 1;
  }
  if (a.isArc && b.isArc) return AcGeCarrier::circleCircle(a.c, a.r, b.c, b.r, p, tol);
  const Piece& line = a.isArc ? b : a;
  const Piece& circle = a.isArc ? a : b;
  double t[2];
  int n = AcGeCarrier::lineCircle(line.s0, line.e0 - line.s0, circle.c, circle.r, t, tol);
  for (int i = 0; i < n; ++i) p[i] = line.s0 + (line.e0 - line.s0) * t[i];
  return n;
}

Join joinPieces(const Piece& a, const Piece& b, bool adjacent, const AcGePoint2d& vertex, double d, const AcGeTol& tol) {
  Join j;
  if (a.e0.isEqualTo(b.s0, tol)) {
    j.point = a.e0;
    return j;
  }
  AcGeVector2d ta = a.endTangent(), tb = b.startTangent();
  double cross = ta.x * tb.y - ta.y * tb.x;
  bool reversal = std::fabs(cross) <= 1e-9 && ta.dotProduct(tb) < 0.0;
  // The offset side is the outer one when the turn and d have the same sign: (1, 0) followed by
  // (0, 1) gives cross = 1, so a positive d opens a gap. At a reversal cross is mere rounding and
  // its sign means nothing.
  bool convex = reversal || cross * d > 0.0;
  AcGePoint2d p[2];
  int n = reversal ? 0 : carrierCrossings(a, b, tol, p);
  // Two lines that cross fall through to a sharp corner even on the outer side; rounding is left
  // to arcs and to lines without a crossing.
  if (convex && (a.isArc || b.isArc || n == 0)) {
    if (!adjacent) {
      j.kind = JoinKind::kBridge;
      return j;
    }
    // Round the corner about the vertex, turning the way the path turns.
    AcGeVector2d u = a.e0 - vertex, w = b.s0 - vertex;
    double sweep = reversal ? (d > 0.0 ? AcGe::kPi : -AcGe::kPi) : std::atan2(u.x * w.y - u.y * w.x, u.dotProduct(w));
    j.kind = JoinKind::kFillet;
    j.filletBulge = AcGeBulge::fromSweep(sweep);
    return j;
  }
  if (n == 0) {
    j.kind = JoinKind::kBridge;
    return j;
  }
  // Of two crossings the one nearer the original corner belongs to this join; the other lies
  // elsewhere on the circle.
  j.point = (n == 2 && p[1].distanceTo(vertex) < p[0].distanceTo(vertex)) ? p[1] : p[0];
  return j;
}

}  // namespace

bool polyline(const AcGePolyVertex2dArray& vertices, bool closed, double d, AcGePolyVertex2dArray& result, const AcGeTol& given) {
  result.removeAll();
  // Neighbours meet and ends coincide within the rounding of the coordinates
  // of the outline and of its offset, wherever it stands.
  const AcGeTol tol = AcGeNumeric::roundedTolerance(
      given, AcGeNumeric::coordinateRounding(AcGeCompositeCurve2d(vertices, closed)) +
                 AcGeNumeric::kCoordinateRounding * std::fabs(d));
  int nv = vertices.length();
  int segCount = closed ? nv : nv - 1;
  std::vector<Piece> pieces;
  for (int i = 0; i < segCount; ++i) {
    Piece p;
    int j = (i + 1) % nv;
    if (!buildPiece(vertices[i].point, vertices[j].point, vertices[i].bulge, d, tol, p)) continue;
    p.from = i;
    p.to = j;
    pieces.push_back(p);
  }
  std::vector<bool> alive(pieces.size(), true);
  std::vector<size_t> idx;
  std::vector<Join> joins;
  // Trim, drop what the trimming reversed, and trim again until all run forward.
  for (size_t round = 0; round <= pieces.size(); ++round) {
    idx.clear();
    for (size_t i = 0; i < pieces.size(); ++i)
      if (alive[i]) idx.push_back(i);
    if (idx.empty() || (closed && idx.size() < 2)) return false;
    size_t m = idx.size();
    size_t joinCount = closed ? m : m - 1;
    joins.assign(joinCount, Join());
    // Trimming starts afresh from the full ends, as a dropped neighbour may have set the earlier
    // trim.
    for (size_t k : idx) {
      pieces[k].s = pieces[k].s0;
      pieces[k].e = pieces[k].e0;
    }
    for (size_t k = 0; k < joinCount; ++k) {
      Piece& a = pieces[idx[k]];
      Piece& b = pieces[idx[(k + 1) % m]];
      bool adjacent = a.to == b.from;
      // Across a gap there is no shared corner, so the midpoint of the gap serves to choose
      // between two crossings.
      AcGePoint2d vertex = adjacent ? vertices[a.to].point : vertices[a.to].point + (vertices[b.from].point - vertices[a.to].point) * 0.5;
      joins[k] = joinPieces(a, b, adjacent, vertex, d, tol);
      if (joins[k].kind == JoinKind::kPoint) {
        a.e = joins[k].point;
        b.s = joins[k].point;
      }
    }
    bool dropped = false;
    for (size_t k : idx)
      if (!pieces[k].isForward(tol)) {
        alive[k] = false;
        dropped = true;
      }
    if (!dropped) break;
  }
  size_t m = idx.size();
  for (size_t k = 0; k < m; ++k) {
    const Piece& p = pieces[idx[k]];
    result.append({p.s, p.bulge()});
    // A vertex's bulge shapes the segment that leaves it, so the piece's end carries the bulge of
    // the join that leads to the next piece.
    if (k < joins.size() && joins[k].kind != JoinKind::kPoint) result.append({p.e, joins[k].kind == JoinKind::kFillet ? joins[k].filletBulge : 0.0});
  }
  if (!closed) result.append({pieces[idx[m - 1]].e, 0.0});
  // Joins that fall on a piece's own end leave zero-length segments.
  for (int i = result.length() - 1; i > 0; --i)
    if (result[i].point.isEqualTo(result[i - 1].point, tol)) result.removeAt(i - 1);
  // The last vertex would only start a zero-length closing segment, so it goes and the first keeps
  // its bulge.
  if (closed && result.length() > 1 && result.last().point.isEqualTo(result.first().point, tol)) result.removeLast();
  return result.length() >= 2;
}

}  // namespace AcGeOffset
