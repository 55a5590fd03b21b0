// The band of an analysis line: dashes along every segment (chords on arcs),
// a corner triangle where the path turns, arrowheads at both ends; each piece
// with its border, shadow and fill.
#include <cmath>

#include "analysisline/AcDbPLOMLine.h"
#include "analysisline/band_math.h"
#include "base/ArxCalculate.h"
#include "base/ArxPolyline.h"
#include "base/PathLists.h"
#include "db/world_draw.h"
#include "ge/circarc2d.h"
#include "ge/intersect2d.h"
#include "ge/line2d.h"

using namespace plomline;

namespace {

AcGeVector2d UnitTowards(const AcGePoint2d& from, const AcGePoint2d& to) {
  AcGeVector2d v = to - from;
  // Coinciding points give the zero vector, which has no direction to normalise; callers that add
  // a multiple of it then simply do not move.
  return v.isZeroLength() ? v : v.normal();
}

// The edge of the band beside one segment, from the base library's offset
// of the two-vertex path; false when the offset gives no segment.
bool BandEdge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double turn, double halfWidth,
              PathSegment& edge) {
  // The offset routine is told the side by a point. For a start at (0, 0), an end at (10, 0) and a
  // half width of 3, a positive quarter turn gives (0, 3), the left side.
  const AcGePoint2d side = start + UnitTowards(start, end).rotateBy(turn) * halfWidth;
  AcArray<AcGePoint3d> points, outPoints;
  AcArray<double> bulges, outBulges;
  points.append(Lift(start));
  points.append(Lift(end));
  bulges.append(bulge);
  // Bulges are listed one per vertex; the last vertex starts no segment, so its entry is just a
  // filler.
  bulges.append(0.0);
  ArxPolyline::Arx_offsetPline(points, bulges, Lift(side), halfWidth, outPoints, outBulges);
  // Guards the indexing below, which needs two points and one bulge.
  if (outPoints.length() < 2 || outBulges.isEmpty()) return false;
  edge = PathSegment(Flat(outPoints[0]), Flat(outPoints[1]), outBulges[0]);
  return true;
}

bool CrossingNearest(const PathSegment& first, const PathSegment& second, const AcGePoint2d& target,
                     AcGePoint2d& point) {
  // Carriers that are arcs can cross more than once, so the crossing closest to the joint is
  // chosen. With no crossing the point stays unset and cornerOutline gives up the corner.
  const AcGePoint2dArray points = CarrierCrossings(first, second);
  if (points.isEmpty()) return false;
  point = points[0];
  for (int i = 1; i < points.length(); ++i)
    if (points[i].distanceTo(target) < point.distanceTo(target)) point = points[i];
  return true;
}

AcGePoint2d Nearer(const AcGePoint2d& p, const AcGePoint2d& q, const AcGePoint2d& target) {
  return q.distanceTo(target) < p.distanceTo(target) ? q : p;
}

}  // namespace

// Must hold before cutJoint or dashPieces is used: the first divides by a length made of these
// values, and the loop of the second ends only if they move it forward.
bool AcDbPLOMLine::canLayPieces() const { return PatternAdvances(entityWidth_, longDash_, gap_, shortDash_); }

AcDbPLOMLine::Outline AcDbPLOMLine::pieceRectangle(const AcGePoint2d& anchor, double angle, double across,
                                                   double length) {
  // The anchor is the middle of the near end, not a corner. Anchor (0, 0), angle 0, across 6 and
  // length 3 give (0, 3), (3, 3), (3, -3), (0, -3) and (0, 3) again.
  const AcGePoint2d p0 = anchor + Direction(angle + kQuarterTurn) * (across / 2.0);
  const AcGePoint2d p1 = p0 + Direction(angle) * length;
  const AcGePoint2d p2 = p1 + Direction(angle - kQuarterTurn) * across;
  const AcGePoint2d p3 = p2 + Direction(angle + kHalfTurn) * length;
  return {p0, p1, p2, p3, p0};
}

// Local points (away from the line, along it) of an arrowhead whose stem is
// `size` wide, whose head reaches `head` beyond the stem and whose tip lies at
// `tip`.
static AcDbPLOMLine::Outline ArrowPoints(const AcGePoint2d& anchor, double angle, double size, double head,
                                         double tip) {
  // The angle runs across the band, and the arrow points a quarter turn further on. A size of 6, a
  // head of 3 and a tip at 6 put the stem's sides at 3 and -3, the wings at 6 and -6, and the tip
  // 6 out from the anchor.
  const AcGeVector2d away = Direction(angle + kQuarterTurn), along = Direction(angle);
  const double g = size / 2.0;
  const double local[8][2] = {{0, g}, {head, g}, {head, g + head}, {tip, 0},
                              {head, -g - head}, {head, -g}, {0, -g}, {0, g}};
  AcDbPLOMLine::Outline outline;
  for (const auto& [u, v] : local) outline.push_back(anchor + away * u + along * v);
  return outline;
}

AcDbPLOMLine::Outline AcDbPLOMLine::arrowOutline(const AcGePoint2d& anchor, double angle, double size) const {
  // The head scales with the size passed in, so the wider outline used for the shadow gets a
  // larger head too: a size of 6.3 gives 3.15 instead of 3.
  const double head = size * longDash_;
  return ArrowPoints(anchor, angle, size, head, 2.0 * head);
}

AcDbPLOMLine::Outline AcDbPLOMLine::arrowFillOutline(const AcGePoint2d& anchor, double angle, double size) const {
  // The head is taken from the full width, not from the narrower size given. With the defaults the
  // tip is at 6 - 0.15 = 5.85, and since drawArrows moves the anchor out by 0.15, the fill ends 6
  // from the vertex, level with the border's tip.
  const double head = entityWidth_ * longDash_;
  const double h = entityWidth_ * lineWidth_ / 2.0;
  return ArrowPoints(anchor, angle, size, head, 2.0 * head - h);
}

double AcDbPLOMLine::mergedArcBulge(const AcGePoint2d& p, const AcGePoint2d& b, const AcGePoint2d& e) {
  const AcGeVector2d chord = e - p;
  const AcGeVector2d toMiddle = b - p;
  // Three points in a line lie on no circle, and a zero chord has no bulge, so both cases end here
  // as straight.
  if (chord.isZeroLength() || std::fabs(chord.x * toMiddle.y - chord.y * toMiddle.x) <= 1e-12) return 0.0;
  const AcGePoint3d centre = ArxCalculate::Arx_calPtOfCircleCenter(Lift(p), Lift(b), Lift(e));
  const AcGePoint2d middle = p + chord / 2.0;
  AcGeVector2d across = Flat(centre) - middle;
  // On a half circle the centre falls on the chord's middle and gives no direction, so the chord's
  // perpendicular is used instead.
  if (across.isZeroLength()) across = AcGeVector2d(-chord.y, chord.x);
  AcGePoint2dArray hits;
  AcGeIntersect::curves(AcGeCircArc2d(p, b, e), false, AcGeLine2d(middle, across), true, hits);
  if (hits.isEmpty()) return 0.0;
  // A bulge is the arc's height over half its chord. From (0, 0) through (1, 1) to (2, 0) the
  // height is 1 and half the chord is 1, giving 1, a half circle. The result carries no sign;
  // cutJoint adds it.
  return hits[0].distanceTo(middle) / (chord.length() / 2.0);
}

// Crosses left edge with left and right with right, then projects both crossings onto the path to
// find where the band must stop and may resume. For a (0, 0), b (20, 0), n (20, 20) and the
// default measures, the crossings are (17, 3) and (23, -3), the run ends at (17, 0) and the exit
// is (20, 3).
int AcDbPLOMLine::cornerOutline(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& n, double bi,
                                double bo, Outline& outline, AcGePoint2d& runEnd, AcGePoint2d& exitPoint) const {
  const double halfWidth = entityWidth_ / 2.0;
  PathSegment l1(a, b, 0.0), l2(b, n, 0.0), r1(a, b, 0.0), r2(b, n, 0.0);
  if (!BandEdge(a, b, bi, kQuarterTurn, halfWidth, l1) || !BandEdge(a, b, bi, -kQuarterTurn, halfWidth, r1) ||
      !BandEdge(b, n, bo, kQuarterTurn, halfWidth, l2) || !BandEdge(b, n, bo, -kQuarterTurn, halfWidth, r2))
    return 0;
  AcGePoint2d pl, pr;
  if (!CrossingNearest(l1, l2, b, pl) || !CrossingNearest(r1, r2, b, pr)) return 0;
  const PathSegment incoming(a, b, bi), outgoing(b, n, bo);
  runEnd = Nearer(incoming.closestPointTo(pl), incoming.closestPointTo(pr), a);
  exitPoint = Nearer(outgoing.closestPointTo(pl), outgoing.closestPointTo(pr), n);
  AcGePoint2d ai = l1.closestPointTo(runEnd), aj = r1.closestPointTo(runEnd);
  AcGePoint2d ak = l2.closestPointTo(exitPoint), al = r2.closestPointTo(exitPoint);
  const double halfGap = entityWidth_ * gap_ / 2.0;
  const double h = entityWidth_ * lineWidth_ / 2.0;
  // The longer distance marks the outer side of the turn, whose two points are moved towards the
  // joint to open the gaps; the inner point stays. In the example above the triangle is (18.5,
  // -3), (17, 3), (23, 1.35).
  if (ai.distanceTo(ak) > aj.distanceTo(al)) {
    ai += UnitTowards(a, b) * halfGap;
    ak += UnitTowards(n, b) * halfGap;
    outline = {ai, aj, ak, ai};
  } else {
    aj += UnitTowards(a, b) * halfGap;
    al += UnitTowards(n, b) * (halfGap + h);
    outline = {aj, ai, al, aj};
  }
  return 1;
}

AcDbPLOMLine::JointCut AcDbPLOMLine::cutJoint(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& n,
                                              double bi, double bo) const {
  // With the defaults this is 6 * 1.5 = 9. It is a divisor below, so it must not be zero.
  const double period = entityWidth_ * (longDash_ + gap_ + shortDash_);
  JointCut cut;
  // Equal, non-zero bulges are treated as one arc carried on through the joint, without a corner
  // piece.
  if (bi != 0.0 && bi == bo) {
    const PathSegment arc(a, b, bi);
    const double f = arc.length() - entityWidth_ * gap_;
    // Cuts the arc at a whole number of periods. A length of 40 less a gap of 3 leaves 37, the
    // remainder is 1 and the cut is at 36. Because trunc rounds towards zero, an arc shorter than
    // the gap is cut at its start and not before it.
    const double r = f - std::trunc(f / period) * period;
    cut.runEnd = cut.nextStart = arc.pointAt(f - r);
    double merged = mergedArcBulge(cut.runEnd, b, n);
    if (std::fabs(merged) < 1e-8) merged = bo;
    // mergedArcBulge gives only a size, so the direction of turn is taken from the outgoing
    // segment.
    cut.nextBulge = bo > 0.0 ? std::fabs(merged) : -std::fabs(merged);
    return cut;
  }
  AcGePoint2d end, exit;
  if (!cornerOutline(a, b, n, bi, bo, cut.outline, end, exit)) {
    // Without a corner the run goes right up to the vertex and the next segment starts there with
    // its own bulge.
    cut.runEnd = cut.nextStart = b;
    cut.nextBulge = bo;
    return cut;
  }
  // In the corner example the run of 17 holds one whole period, so runEnd is (9, 0). The caller
  // lays the pattern up to there and the joint fills the stretch from 9 to 17.
  const double k = std::trunc(a.distanceTo(end) / period) * period;
  cut.corner = true;
  cut.cornerRunEnd = end;
  cut.runEnd = a + UnitTowards(a, b) * k;
  cut.nextStart = exit;
  cut.nextBulge = 0.0;
  return cut;
}

// The pattern from a: the start offset, then long dash, gap, short dash, gap
// over and over; a dash cut by the segment's end is kept shortened.
std::vector<AcDbPLOMLine::DashPiece> AcDbPLOMLine::dashPieces(double startOffset, const AcGePoint2d& a,
                                                              const AcGePoint2d& b, double bulge) const {
  const PathSegment segment(a, b, bulge);
  const double total = segment.length();
  const double longLength = entityWidth_ * longDash_, shortLength = entityWidth_ * shortDash_;
  const double gapLength = entityWidth_ * gap_;
  std::vector<DashPiece> pieces;
  // A dash of no length (a factor of zero) is left out.
  const auto piece = [&](double from, double length, bool lastPiece) {
    // Written as a negated test so that a length that is not a number is left out as well.
    if (!(length > 0.0)) return;
    const AcGePoint2d anchor = segment.pointAt(from);
    if (segment.straight()) {
      pieces.push_back({anchor, AngleOf(b - a), length});
      return;
    }
    // The last piece aims at b itself, not at a point computed from the arc length, so rounding
    // cannot turn it away from the segment's end.
    const AcGePoint2d end = lastPiece ? b : segment.pointAt(from + length);
    // Pieces are straight, so an arc length s becomes its chord 2R sin(s / 2R): a dash of 3 on a
    // radius of 10 is about 2.989 long.
    pieces.push_back({anchor, AngleOf(end - anchor), 2.0 * segment.radius() * std::sin(length / (2.0 * segment.radius()))});
  };
  // With the defaults, an offset of 3 and a total of 20, the dashes lie at 3 to 6, 9 to 12 and 15
  // to 18; the next would start at 21 and the loop stops. A segment no longer than the offset gets
  // no dash.
  for (double p = startOffset; total > p;) {
    if (total < p + longLength) {
      piece(p, total - p, true);
      break;
    }
    piece(p, longLength, false);
    p += longLength + gapLength;
    if (p > total) break;
    if (total < p + shortLength) {
      // The position can land exactly on the end, as with a total of 9 and an offset of 3, and
      // then nothing remains to draw.
      if (total - p > 0.0) piece(p, total - p, true);
      break;
    }
    piece(p, shortLength, false);
    p += shortLength + gapLength;
  }
  return pieces;
}

std::vector<AcDbPLOMLine::ArrowPlace> AcDbPLOMLine::arrowPlaces() const {
  // Needs at least two vertices, since each end takes its direction from its neighbour;
  // subWorldDraw and subExplode test this first.
  const int n = vertices_.length();
  std::vector<ArrowPlace> places;
  const auto place = [&](int at, int neighbour, double bulge, bool turnOnPositive) {
    const AcGePoint2d o = Flat(vertices_[at]), v = Flat(vertices_[neighbour]);
    if (bulge == 0.0) {
      // ArrowPoints adds another quarter turn, so the arrow points away from the path: if the
      // first segment runs along +x, the start arrow points to -x.
      places.push_back({o, AngleOf(v - o) + kQuarterTurn});
      return;
    }
    // Built in path order even for the far end, because the sign of a bulge depends on which end
    // the arc starts from.
    const PathSegment arc = at == 0 ? PathSegment(o, v, bulge) : PathSegment(v, o, bulge);
    const bool turn = turnOnPositive ? bulge > 0.0 : bulge < 0.0;
    // The radius at the end point already lies across the band. The half turn picks the side that
    // makes the arrow leave the path, which is opposite for the start and the end of the same arc.
    places.push_back({o, AngleOf(o - arc.center()) + (turn ? kHalfTurn : 0.0)});
  };
  place(0, 1, ArxPath::bulgeAt(bulges_, 0), true);
  place(n - 1, n - 2, ArxPath::bulgeAt(bulges_, n - 2), false);
  return places;
}

void AcDbPLOMLine::drawBorder(AcGiWorldDraw* wd, const Outline& outline) const {
  // Set before the switch is tested, so these traits are in force after the call even when no
  // border is drawn.
  wd->subEntityTraits().setFillType(kAcGiFillNever);
  wd->subEntityTraits().setTrueColor(outlineColor_);
  if (borderShow_ != 1) return;
  std::vector<AcGePoint3d> points;
  // The repeated last point is dropped because the polyline is closed by its flag.
  for (size_t i = 0; i + 1 < outline.size(); ++i) points.push_back(Lift(outline[i]));
  const std::vector<double> bulges(points.size(), 0.0);
  const std::vector<double> widths(points.size(), entityWidth_ * lineWidth_);
  wd->geometry().bulgePolyline(static_cast<Adesk::UInt32>(points.size()), points.data(), bulges.data(), widths.data(),
                               nullptr, true);
}

void AcDbPLOMLine::drawFill(AcGiWorldDraw* wd, const Outline& outline) const {
  if (fillSolid_ != 1) return;
  // This fill type stays in force, which is why drawBorder switches filling off again for the next
  // piece.
  wd->subEntityTraits().setFillType(kAcGiFillAlways);
  wd->subEntityTraits().setTrueColor(fillColor_);
  wd->subEntityTraits().setLineWeight(AcDb::kLnWt000);
  std::vector<AcGePoint3d> points;
  for (const AcGePoint2d& p : outline) points.push_back(Lift(p));
  wd->geometry().polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
}

void AcDbPLOMLine::drawPiece(AcGiWorldDraw* wd, const AcGePoint2d& anchor, double angle, double length) const {
  // The border is centred on the outline and covers h on either side. For a dash 6 wide and 3 long
  // the fill is 5.7 by 2.85 and starts 0.15 in, while the shadow's outline is 6.3 by 3.15 and
  // starts 0.15 back; both end at 3, on the outline's far edge.
  const double w = entityWidth_, t = entityWidth_ * lineWidth_, h = t / 2.0;
  drawBorder(wd, pieceRectangle(anchor, angle, w, length));
  if (shadowShow_ == 1) drawPieceShadow(wd, pieceRectangle(anchor - Direction(angle) * h, angle, w + t, length + h));
  drawFill(wd, pieceRectangle(anchor + Direction(angle) * h, angle, w - t, length - h));
}

void AcDbPLOMLine::drawDashedSegment(AcGiWorldDraw* wd, double startOffset, const AcGePoint2d& a,
                                     const AcGePoint2d& b, double bulge) const {
  for (const DashPiece& piece : dashPieces(startOffset, a, b, bulge)) drawPiece(wd, piece.anchor, piece.angle, piece.length);
}

// The corner piece is filled and shadowed as it is, without inset or outset;
// the run before it restarts its pattern with a long dash at the last whole
// period.
void AcDbPLOMLine::drawJoint(AcGiWorldDraw* wd, const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& n,
                             double bi, double bo, AcGePoint2d& runEnd, AcGePoint2d& nextStart,
                             double& nextBulge) const {
  const JointCut cut = cutJoint(a, b, n, bi, bo);
  runEnd = cut.runEnd;
  nextStart = cut.nextStart;
  nextBulge = cut.nextBulge;
  // The three results above are set on this path too; the caller needs them to lay the run and go
  // on.
  if (!cut.corner) return;
  // Starts without an offset, since the caller's run stops at a whole period. In the corner
  // example this gives dashes from 9 to 12 and from 15 to 17.
  drawDashedSegment(wd, 0.0, cut.runEnd, cut.cornerRunEnd, bi);
  drawBorder(wd, cut.outline);
  if (shadowShow_ == 1) drawPieceShadow(wd, cut.outline);
  drawFill(wd, cut.outline);
}

void AcDbPLOMLine::drawArrows(AcGiWorldDraw* wd) const {
  const double w = entityWidth_, t = entityWidth_ * lineWidth_, h = t / 2.0;
  for (const ArrowPlace& place : arrowPlaces()) {
    drawBorder(wd, arrowOutline(place.anchor, place.angle, w));
    if (shadowShow_ == 1)
      drawPieceShadow(wd, arrowOutline(place.anchor + Direction(place.angle - kQuarterTurn) * h, place.angle, w + t));
    // The fill moves outward from the vertex by h, where the shadow's outline moved back towards
    // the path, so the border's inner half stays uncovered along the stem's base.
    drawFill(wd, arrowFillOutline(place.anchor + Direction(place.angle + kQuarterTurn) * h, place.angle, w - t));
  }
}

// The display draws every segment after a joint with its own stored bulge.
// The arrowheads need only a width; the pieces a pattern that advances.
bool AcDbPLOMLine::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  const int n = vertices_.length();
  // The negated test also catches a width that is not a number. Returning true tells the graphics
  // system that no per-viewport drawing is needed.
  if (n < 2 || !(entityWidth_ > 0.0)) return true;
  if (arrowShow_ == 1) drawArrows(wd);
  if (!canLayPieces()) return true;
  AcGePoint2d a = Flat(vertices_[0]);
  for (int i = 1; i < n; ++i) {
    const AcGePoint2d b = Flat(vertices_[i]);
    const double incoming = ArxPath::bulgeAt(bulges_, i - 1);
    if (i == n - 1) {
      // The last segment has no joint and runs to the final vertex, starting with a gap.
      drawDashedSegment(wd, entityWidth_ * gap_, a, b, incoming);
      break;
    }
    AcGePoint2d runEnd, nextStart;
    double nextBulge = 0.0;
    // Must come before the run is drawn, because it decides where the run ends; the corner piece
    // is therefore drawn ahead of the dashes leading to it.
    drawJoint(wd, a, b, Flat(vertices_[i + 1]), incoming, ArxPath::bulgeAt(bulges_, i), runEnd, nextStart, nextBulge);
    drawDashedSegment(wd, entityWidth_ * gap_, a, runEnd, incoming);
    // The next segment is measured from here and not from the vertex, so its dashes start beyond
    // the corner piece.
    a = nextStart;
  }
  return true;
}
