#include "gi/hatch_picture.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/boundary_pieces.h"
#include "db/hatch.h"
#include "db/hatch_evaluation.h"
#include "ge/circarc2d.h"
#include "ge/matrix3d.h"
#include "ge/planar_arrangement.h"
#include "ge/polygon_stretches.h"
#include "patterns/hatch_pattern_density.h"
#include "patterns/hatch_pattern_file.h"
#include "patterns/pattern_definition_lines.h"
#include "gi/picture.h"
#include "gi/picture_look.h"
#include "ui/output_sink.h"

namespace gi {
namespace {

using Ring = std::vector<AcGePoint2d>;

// Whether the point lies inside an odd number of the rings.
bool insideOdd(const std::vector<Ring>& rings, const AcGePoint2d& point) {
  bool inside = false;
  for (const Ring& ring : rings) {
    AcGePoint2dArray vertices;
    for (const AcGePoint2d& p : ring) vertices.append(p);
    inside ^= AcGePlanar::rayCount(vertices, AcGeDoubleArray(), point).crossings % 2 == 1;
  }
  return inside;
}

// A text box (a loop flagged kTextbox) is kept clear round its text: it cuts
// a hole where the other loops fill, and where they leave a hole already (a
// text in an island) it is left out, or the even-odd rule would fill it.
std::vector<Ring> withTextBoxesClear(std::vector<Ring> rings, std::vector<Ring> textBoxes) {
  std::vector<Ring> holes;
  for (Ring& box : textBoxes) {
    AcGePoint2d middle(0.0, 0.0);
    for (const AcGePoint2d& p : box) middle += p.asVector() / static_cast<double>(box.size());
    if (insideOdd(rings, middle)) holes.push_back(std::move(box));
  }
  rings.insert(rings.end(), std::make_move_iterator(holes.begin()), std::make_move_iterator(holes.end()));
  return rings;
}

// The hatch's loops as closed runs of points in its own plane, arcs in
// chords that stray no more than `deviation` from them, text boxes kept
// clear.
std::vector<Ring> hatchRings(const AcDbHatch& hatch, const std::vector<AcGeBoundary::Loop>& loops, double deviation) {
  std::vector<Ring> rings, textBoxes;
  for (size_t index = 0; index < loops.size(); ++index) {
    const AcGeBoundary::Loop& loop = loops[index];
    const int n = loop.vertices.length();
    if (n < 2) continue;
    Ring ring;
    for (int k = 0; k < n; ++k) {
      const AcGePoint2d& from = loop.vertices[k];
      const AcGePoint2d& to = loop.vertices[(k + 1) % n];
      ring.push_back(from);
      const double bulge = k < loop.bulges.length() ? loop.bulges[k] : 0.0;
      if (bulge == 0.0) continue;
      AcGeCircArc2d arc(from, to, bulge, true);
      const int steps = arcChords(arc.radius(), arc.sweep(), deviation);
      for (int s = 1; s < steps; ++s) ring.push_back(arc.evalPoint(arc.startAng() + arc.sweep() * s / steps));
    }
    const bool textBox = hatch.loopTypeAt(static_cast<int>(index)) & AcDbHatch::kTextbox;
    (textBox ? textBoxes : rings).push_back(std::move(ring));
  }
  return withTextBoxesClear(std::move(rings), std::move(textBoxes));
}

// The rings' points laid end to end, and their edges in the rings' order,
// each as the places of its two ends among those points.
struct Outline {
  std::vector<AcGePoint2d> points;
  std::vector<std::pair<size_t, size_t>> edges;
};

Outline outlineOf(const std::vector<Ring>& rings) {
  Outline outline;
  for (const Ring& ring : rings) {
    const size_t first = outline.points.size();
    outline.points.insert(outline.points.end(), ring.begin(), ring.end());
    for (size_t i = 0; i < ring.size(); ++i) outline.edges.emplace_back(first + i, first + (i + 1) % ring.size());
  }
  return outline;
}

// A family's lines over the outline: line k (k whole) runs along `along`
// through origin + step·k. Lines are counted in whole steps from the first
// one over the outline, so that each step moves on however large the
// coordinates are (the density check keeps the count below what a double
// counts exactly).
struct FamilyLines {
  AcGeVector2d along, step;
  AcGePoint2d origin;
  // Scaled, as the pattern definition line holds them; empty for a
  // continuous line. `period` is their lengths' sum.
  std::vector<double> dashes;
  double period = 0.0;
  // Where each of the outline's points lies across the lines, in lines from
  // the origin: line k lies at k.
  std::vector<double> places;
  double firstLine = 0.0, lines = 0.0;
  // How many lines beyond its ends' places an edge may still be met. Whether
  // a line meets an edge is told from the ends' distances across that line,
  // taken from its own base point, not from the places: both are rounded by
  // a few units in the last place of the largest number involved (a point,
  // the origin, the step times the line's number). The margin takes 64 such
  // units, and a whole line more, so that every edge a line meets is among
  // those its span of lines offers it.
  double margin = 0.0;
};

// The family's lines over the outline; none when no line crosses it.
std::optional<FamilyLines> familyLines(const PatternDefinitionLine& line, const Outline& outline) {
  FamilyLines family;
  family.along = AcGeVector2d(std::cos(line.angle), std::sin(line.angle));
  family.origin = line.base;
  family.step = line.offset;
  family.dashes = line.dashes;
  for (double d : line.dashes) family.period += std::fabs(d);
  const AcGeVector2d across = family.along.perpVector();
  const double spacing = family.step.dotProduct(across);
  if (std::fabs(spacing) < 1e-12) return std::nullopt;
  double lo = INFINITY, hi = -INFINITY, farthest = 0.0;
  family.places.reserve(outline.points.size());
  for (const AcGePoint2d& p : outline.points) {
    const double d = (p - family.origin).dotProduct(across) / spacing;
    family.places.push_back(d);
    lo = std::min(lo, d), hi = std::max(hi, d);
    farthest = std::max(farthest, std::fabs(p.x) + std::fabs(p.y));
  }
  if (!(lo <= hi && hi - lo < INFINITY)) return std::nullopt;
  family.firstLine = std::ceil(lo);
  family.lines = std::floor(hi) - family.firstLine + 1.0;
  const double reach = farthest + std::fabs(family.origin.x) + std::fabs(family.origin.y) +
                       std::max(std::fabs(lo), std::fabs(hi)) * (std::fabs(family.step.x) + std::fabs(family.step.y));
  family.margin = 1.0 + 64.0 * DBL_EPSILON * reach / std::fabs(spacing);
  return family;
}

// The pieces the outline cuts the family's lines into: an edge crosses the
// lines between its ends' places, and a line crossing the edges c times is
// c / 2 pieces.
double piecesCut(const FamilyLines& family, const Outline& outline) {
  double crossings = 0.0;
  for (const auto& [from, to] : outline.edges) {
    const double a = family.places[from], b = family.places[to];
    crossings += std::ceil(std::max(a, b)) - std::ceil(std::min(a, b));
  }
  return crossings / 2;
}

// The lines from `first` to `last` (numbered from the family's first line)
// are those that may meet the outline's edge `edge`.
struct EdgeSpan {
  double first, last;
  size_t edge;
};

// The edges that lines of the family may meet, in the order of the first
// line each may meet, edges of the same first line in the outline's order.
std::vector<EdgeSpan> edgeSpans(const FamilyLines& family, const Outline& outline) {
  std::vector<EdgeSpan> spans;
  for (size_t e = 0; e < outline.edges.size(); ++e) {
    const double a = family.places[outline.edges[e].first], b = family.places[outline.edges[e].second];
    const double first = std::max(std::ceil(std::min(a, b) - family.margin) - family.firstLine, 0.0);
    const double last = std::min(std::floor(std::max(a, b) + family.margin) - family.firstLine, family.lines - 1.0);
    if (first <= last) spans.push_back({first, last, e});
  }
  std::stable_sort(spans.begin(), spans.end(), [](const EdgeSpan& p, const EdgeSpan& q) { return p.first < q.first; });
  return spans;
}

// The stretches of the line base + t·along inside the outline by the
// even-odd rule, as pairs of t, met with the edges `meeting` (in the
// outline's order), which hold every edge the line crosses. A vertex on the
// line counts on the side it lies towards, so crossings through vertices are
// counted once.
std::vector<double> insideStretches(const Outline& outline, const std::vector<EdgeSpan>& meeting,
                                    const AcGePoint2d& base, const AcGeVector2d& along) {
  std::vector<double> ts;
  for (const EdgeSpan& span : meeting) {
    const auto& [a, b] = outline.edges[span.edge];
    const std::optional<AcGePoint2d> at = AcGePolygon::lineCrossing(outline.points[a], outline.points[b], base, along);
    if (at) ts.push_back((*at - base).dotProduct(along));
  }
  std::sort(ts.begin(), ts.end());
  if (ts.size() % 2) ts.pop_back();
  return ts;
}

// The pattern's families that draw strokes: a continuous line, and a dashed
// one with a dash of some length (a dot has none to stroke, and a gap is not
// drawn).
HatchPattern strokedFamilies(const HatchPattern& pattern) {
  HatchPattern stroked = pattern;
  std::erase_if(stroked.families, [](const PatternFamily& family) {
    const auto hasLength = [](double dash) { return dash > 0.0; };
    return !family.dashes.empty() && std::none_of(family.dashes.begin(), family.dashes.end(), hasLength);
  });
  return stroked;
}

// Why the strokes of a stretch were not all walked.
enum class StrokesStopped { kNot, kByCaller, kDashesTooShort };

// Calls stroke(a, b) for each stroke the family draws over the stretch from
// `from` to `to` of one of its lines (t along the line from its base point),
// until it returns false: the stretch whole for a continuous line, else each
// dash's part of it. Dashes are counted in whole periods from the base
// point, as lines are. A whole period inside the stretch strokes each of its
// dashes, unless they are all shorter than the rounding of where they stand:
// the walk stops at the first that strokes none, since every period after it
// would cost its steps and draw nothing.
template <typename Stroke>
StrokesStopped strokesOver(const FamilyLines& family, double from, double to, Stroke&& stroke) {
  if (family.dashes.empty() || !(family.period > 0.0))
    return stroke(from, to) ? StrokesStopped::kNot : StrokesStopped::kByCaller;
  const double firstPeriod = std::floor(from / family.period);
  const double periods = std::ceil(to / family.period) - firstPeriod;
  for (double m = 0.0; m < periods; ++m) {
    const double start = (firstPeriod + m) * family.period;
    double at = start;
    bool stroked = false;
    for (double dash : family.dashes) {
      const double a = std::max(at, from), b = std::min(at + std::fabs(dash), to);
      if (dash > 0.0 && b > a) {
        if (!stroke(a, b)) return StrokesStopped::kByCaller;
        stroked = true;
      }
      at += std::fabs(dash);
    }
    if (!stroked && start >= from && at <= to) return StrokesStopped::kDashesTooShort;
  }
  return StrokesStopped::kNot;
}

// Calls stretch(base, from, to) for each stretch of the family's lines inside
// the outline (t along the line base + t·along), until it returns false;
// false when it did. The lines are swept in order, each met only with the
// edges it may cross: those whose span of lines holds it.
template <typename Stretch>
bool sweepStretches(const FamilyLines& family, const Outline& outline, Stretch&& stretch) {
  const std::vector<EdgeSpan> spans = edgeSpans(family, outline);
  auto next = spans.begin();
  std::vector<EdgeSpan> meeting;
  const auto inOutlineOrder = [](const EdgeSpan& p, const EdgeSpan& q) { return p.edge < q.edge; };
  for (double n = 0.0; n < family.lines; ++n) {
    std::erase_if(meeting, [n](const EdgeSpan& span) { return span.last < n; });
    // Lines that may meet no edge, between loops far apart, are passed over:
    // the sweep costs the lines the edges span, however many lines cross
    // the loops' extents.
    if (meeting.empty()) {
      if (next == spans.end()) break;
      n = std::max(n, next->first);
    }
    const auto kept = static_cast<std::ptrdiff_t>(meeting.size());
    for (; next != spans.end() && next->first <= n; ++next) meeting.push_back(*next);
    std::inplace_merge(meeting.begin(), meeting.begin() + kept, meeting.end(), inOutlineOrder);
    const AcGePoint2d base = family.origin + family.step * (family.firstLine + n);
    const std::vector<double> ts = insideStretches(outline, meeting, base, family.along);
    for (size_t i = 0; i + 1 < ts.size(); i += 2)
      if (!stretch(base, ts[i], ts[i + 1])) return false;
  }
  return true;
}

// The strokes the families draw over the outline, gathered until they
// pass `limit`: each stroke's two ends, in the order the families sweep
// their lines.
struct Strokes {
  std::vector<AcGePoint2d> ends;
  double counted = 0.0;  // at most limit + 1
  // A family's dashes are too short to stroke where they stand.
  bool tooShort = false;
};

Strokes strokesWithin(const std::vector<FamilyLines>& families, const Outline& outline, double limit) {
  Strokes found;
  for (const FamilyLines& family : families) {
    const auto stretch = [&](const AcGePoint2d& base, double from, double to) {
      const auto one = [&](double a, double b) {
        if (++found.counted > limit) return false;
        found.ends.push_back(base + family.along * a);
        found.ends.push_back(base + family.along * b);
        return true;
      };
      const StrokesStopped stopped = strokesOver(family, from, to, one);
      found.tooShort = stopped == StrokesStopped::kDashesTooShort;
      return stopped == StrokesStopped::kNot;
    };
    if (!sweepStretches(family, outline, stretch)) break;
  }
  return found;
}

// The pieces of lines a picture sweeps to count a pattern's strokes, at most:
// a sparse pattern over a fine outline draws a stroke in a few of its pieces
// only (AR-CONC's dashes are a twentieth of their lines), and the count costs
// every piece, drawn or not.
constexpr double kMostPiecesSwept = 16.0 * kHatchPieceLimit;

std::wstring wholeNumber(double n) { return std::to_wstring(static_cast<long long>(n)); }

// One line saying that the picture leaves the hatch out, and why.
void tellLeftOut(const AcDbHatch& hatch, const std::wstring& why) {
  ACHAR handle[17];
  hatch.handle().getIntoAsciiBuffer(handle);
  korvelShow(L"[picture] " + why + L"; the picture leaves out hatch " + handle + L" of pattern " + hatch.patternName());
}

}  // namespace

void addHatchToPicture(const AcDbHatch& hatch, const PictureLook& look, const AcGeMatrix3d& xform,
                       PatternBudget& budget, Picture& picture) {
  const AcGeMatrix3d place = xform * AcGeMatrix3d::planeToWorld(hatch.normal()) *
                             AcGeMatrix3d::translation(AcGeVector3d(0.0, 0.0, hatch.elevation()));
  const auto placed = [&place](std::vector<AcGePoint2d> points) {
    for (AcGePoint2d& p : points) {
      const AcGePoint3d q = place * AcGePoint3d(p.x, p.y, 0.0);
      p.set(q.x, q.y);
    }
    return points;
  };
  // The loops' vertices and the ends and quarter points of their arcs (an
  // arc of a great bulge reaches far beyond its vertices) frame the picture
  // for the chords of their curves, which are found in the hatch's plane,
  // where a chord strays at most the picture's deviation over the most the
  // transform stretches that plane. Loops of edges are found again for it:
  // their ellipses and splines come in chords of their own.
  std::vector<AcGeBoundary::Loop> loops = acdbHatchOutlines(hatch);
  std::vector<AcGePoint2d> vertices;
  for (const AcGeBoundary::Loop& loop : loops) {
    const int n = loop.vertices.length();
    for (int k = 0; k < n; ++k) {
      vertices.push_back(loop.vertices[k]);
      const double bulge = k < loop.bulges.length() ? loop.bulges[k] : 0.0;
      if (bulge == 0.0) continue;
      const AcGeCircArc2d arc(loop.vertices[k], loop.vertices[(k + 1) % n], bulge, true);
      for (int q = 1; q < 4; ++q) vertices.push_back(arc.evalPoint(arc.startAng() + arc.sweep() * q / 4));
    }
  }
  const double stretch = std::hypot((place * AcGeVector3d::kXAxis).length(), (place * AcGeVector3d::kYAxis).length());
  const double deviation = picture.chordDeviation(placed(std::move(vertices))) / stretch;
  bool edges = false;
  for (int k = 0; k < hatch.numLoops(); ++k) edges = edges || !(hatch.loopTypeAt(k) & AcDbHatch::kPolyline);
  if (edges && deviation > 0.0 && std::isfinite(deviation)) loops = acdbHatchOutlines(hatch, deviation);
  std::vector<Ring> rings = hatchRings(hatch, loops, deviation);
  // A loop through a point that is not a number (an arc whose radius
  // overflows) bounds nothing: the hatch is left out, fill and pattern alike
  // (a pattern line's crossings with such a loop are NaNs, which no sort
  // can order).
  if (rings.empty() || !std::all_of(rings.begin(), rings.end(), allFinite)) return;
  const auto shape = [&](PictureShape::Kind kind, std::vector<AcGePoint2d> points) {
    PictureShape made;
    made.kind = kind;
    made.rgb = look.rgb;
    made.opacity = static_cast<float>(look.opacity);
    made.lineWeight = look.lineWeight;
    made.points = placed(std::move(points));
    return made;
  };
  if (hatch.isSolidFill()) {
    PictureShape fill = shape(PictureShape::Kind::kFill, std::move(rings.front()));
    for (auto island = rings.begin() + 1; island != rings.end(); ++island)
      fill.islands.push_back(placed(std::move(*island)));
    picture.add(std::move(fill));
    return;
  }
  // A hatch that holds its pattern's lines draws those, laid as they stand;
  // another lays the pattern file's by its scale, angle and origin.
  const bool ownLines = !hatch.ownPatternLines().empty();
  HatchPattern pattern = patternOfLines(hatch.ownPatternLines());
  const double scale = ownLines ? 1.0 : hatch.patternScale(), angle = ownLines ? 0.0 : hatch.patternAngle();
  const AcGePoint2d origin = ownLines ? AcGePoint2d::kOrigin : hatch.originPoint();
  if (!ownLines && findInstalledHatchPattern(hatch.patternName(), pattern) != Acad::eOk) {
    for (Ring& ring : rings) {
      ring.push_back(ring.front());
      picture.add(shape(PictureShape::Kind::kStroke, std::move(ring)));
    }
    return;
  }
  // Only the families the picture strokes count, and the hatch is left out
  // only for what holds of them: lines too fine for where they stand (a
  // step there no longer moves on to the next, so the lines and dashes
  // below are counted in whole steps), more pieces of their lines than are
  // swept, or more strokes than are drawn. Their count over the loops'
  // extents, which HATCH holds to the limit, decides nothing here: the lines
  // over a loop that fills a small part of its extents (a thin strip at an
  // angle, a path round a lawn) draw far fewer strokes than that.
  const HatchPattern stroked = strokedFamilies(pattern);
  const Outline outline = outlineOf(rings);
  AcGePoint2d lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
  for (const AcGePoint2d& p : outline.points) {
    lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y));
    hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y));
  }
  const std::wstring tooFine = L"pattern lines too fine for where they stand";
  if (!std::isfinite(hatchPieceEstimate(stroked, scale, angle, origin, lo, hi))) return tellLeftOut(hatch, tooFine);
  // The loops' edges can cut each line into many pieces (a long zigzag
  // outline, many small loops), counted on the edges and bounded before the
  // lines are swept. The strokes are then gathered as they are found, so
  // that a pattern drawing fewer strokes than its lines have pieces (dashes
  // with long gaps over a fine comb) is drawn, and one drawing more than
  // the limit is not. What the picture's patterns may still cost bounds
  // both, so that a drawing of many dense hatches (a paved square) draws
  // within its memory and time whatever it holds.
  std::vector<FamilyLines> families;
  double pieces = 0.0;
  for (const PatternDefinitionLine& line : patternDefinitionLines(stroked, scale, angle, origin)) {
    std::optional<FamilyLines> family = familyLines(line, outline);
    if (!family) continue;
    pieces += piecesCut(*family, outline);
    families.push_back(std::move(*family));
  }
  if (!(pieces <= kMostPiecesSwept))
    return tellLeftOut(hatch, L"more than " + wholeNumber(kMostPiecesSwept) + L" pieces of pattern lines to count");
  // Past what the picture's patterns may cost, no pattern hatch is drawn
  // any more: each would cost the count of what is left before it is found
  // too large.
  const auto pastThePicture = [&] {
    budget = PatternBudget{0.0, 0.0};
    tellLeftOut(hatch, L"the picture's hatch patterns reached its bound of " + wholeNumber(PatternBudget::kStrokes) +
                           L" strokes and " + wholeNumber(PatternBudget::kWork) + L" pieces of lines swept");
  };
  if (pieces > budget.work) return pastThePicture();
  budget.work -= pieces;
  const double limit = std::min({kHatchPieceLimit, budget.strokes, budget.work});
  Strokes strokes = strokesWithin(families, outline, limit);
  budget.work -= std::min(strokes.counted, budget.work);
  if (strokes.tooShort) return tellLeftOut(hatch, tooFine);
  if (strokes.counted > kHatchPieceLimit)
    return tellLeftOut(hatch, L"more than " + wholeNumber(kHatchPieceLimit) + L" pattern strokes to draw");
  if (strokes.counted > limit) return pastThePicture();
  budget.strokes -= strokes.counted;
  if (!strokes.ends.empty()) picture.add(shape(PictureShape::Kind::kStrokes, std::move(strokes.ends)));
  // The loops frame the picture as the area the strokes fill, however few strokes fall in it.
  for (Ring& ring : rings) ring = placed(std::move(ring));
  picture.frameBy(std::move(rings));
}

}  // namespace gi
