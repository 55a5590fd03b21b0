#include "gi/picture_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "ge/planar_region.h"
#include "ge/polygon_stretches.h"

namespace gi {

namespace {

using Run = std::vector<AcGePoint2d>;

// The stretches of the segment from a to b (0 at a, 1 at b) the clip shows.
std::vector<std::pair<double, double>> shownAlong(const PictureClip& clip, const AcGePoint2d& a,
                                                  const AcGePoint2d& b) {
  return AcGePolygon::stretchesWithin(clip.outline, a, b - a, 0.0, 1.0, clip.inverted);
}

// The runs the clip shows of a run of points: a run goes on through a
// vertex where both segments are shown up to it.
std::vector<Run> runsShown(const Run& run, const PictureClip& clip) {
  std::vector<Run> runs;
  bool reaches = false;  // the last run reaches the vertex the walk is at
  for (size_t i = 0; i + 1 < run.size(); ++i) {
    const AcGePoint2d &a = run[i], &b = run[i + 1];
    if (a.x == b.x && a.y == b.y) continue;
    const auto stretches = shownAlong(clip, a, b);
    for (const auto& [from, to] : stretches) {
      if (!(reaches && from == 0.0)) runs.push_back({from == 0.0 ? a : a + (b - a) * from});
      runs.back().push_back(to == 1.0 ? b : a + (b - a) * to);
      reaches = to == 1.0;
    }
    if (stretches.empty()) reaches = false;
  }
  return runs;
}

AcGeRegionLoop regionLoop(const Run& ring) {
  AcGeRegionLoop loop;
  for (const AcGePoint2d& p : ring) {
    loop.vertices.append(p);
    loop.bulges.append(0.0);
  }
  return loop;
}

// The ray or unbounded line's stretches the clip shows: a stretch that
// reaches no end is the unbounded line again, one unbounded on one side a
// ray from its other end, and a bounded one a stroke.
std::vector<PictureShape> unboundedShown(const PictureShape& line, const PictureClip& clip) {
  const AcGePoint2d& base = line.points[0];
  const AcGeVector2d along = line.points[1] - base;
  const double from = line.kind == PictureShape::Kind::kXline ? -INFINITY : 0.0;
  std::vector<PictureShape> shown;
  for (const auto& [t0, t1] : AcGePolygon::stretchesWithin(clip.outline, base, along, from, INFINITY, clip.inverted)) {
    PictureShape piece = line;
    if (std::isinf(t0) && std::isinf(t1)) {
      shown.push_back(std::move(piece));
      continue;
    }
    piece.kind = std::isinf(t0) || std::isinf(t1) ? PictureShape::Kind::kRay : PictureShape::Kind::kStroke;
    const AcGePoint2d start = base + along * (std::isinf(t0) ? t1 : t0);
    const AcGePoint2d next = std::isinf(t0) ? start - along : std::isinf(t1) ? start + along : base + along * t1;
    piece.points = {start, next};
    shown.push_back(std::move(piece));
  }
  return shown;
}

std::vector<PictureShape> shapesOfRuns(const PictureShape& shape, std::vector<Run> runs) {
  std::vector<PictureShape> shown;
  for (Run& run : runs) {
    PictureShape piece = shape;
    piece.points = std::move(run);
    shown.push_back(std::move(piece));
  }
  return shown;
}

}  // namespace

bool clipShows(const PictureClip& clip, const AcGePoint2d& p) {
  return !AcGePolygon::stretchesWithin(clip.outline, p, AcGeVector2d(1.0, 0.0), 0.0, 0.0, clip.inverted).empty();
}

// Each outline's area is cut alone: a point the clip shows lies inside as
// many of the cut outlines as of the whole ones, and one it hides inside
// none.
std::vector<Run> clippedOutlines(const std::vector<Run>& outlines, const PictureClip& clip) {
  const AcGePlanarRegion clipArea(regionLoop(clip.outline));
  const auto operation = clip.inverted ? AcGePlanarRegion::kBoolSubtract : AcGePlanarRegion::kBoolIntersect;
  std::vector<Run> shown;
  for (const Run& outline : outlines) {
    const AcGePlanarRegion cut = AcGePlanarRegion(regionLoop(outline)).combined(clipArea, operation);
    for (const AcGeRegionLoop& loop : cut.loops()) shown.emplace_back(loop.vertices.begin(), loop.vertices.end());
  }
  return shown;
}

std::vector<PictureShape> clippedShape(PictureShape shape, const PictureClip& clip) {
  if (shape.points.empty()) return {};
  switch (shape.kind) {
    case PictureShape::Kind::kStroke: {
      const auto still = [&](const AcGePoint2d& p) { return p == shape.points.front(); };
      if (std::all_of(shape.points.begin(), shape.points.end(), still))
        return clipShows(clip, shape.points.front()) ? std::vector<PictureShape>{std::move(shape)}
                                                     : std::vector<PictureShape>{};
      return shapesOfRuns(shape, runsShown(shape.points, clip));
    }
    case PictureShape::Kind::kStrokes: {
      Run ends;
      for (size_t k = 0; k + 1 < shape.points.size(); k += 2)
        for (const Run& run : runsShown({shape.points[k], shape.points[k + 1]}, clip))
          ends.insert(ends.end(), {run.front(), run.back()});
      if (ends.empty()) return {};
      shape.points = std::move(ends);
      return {std::move(shape)};
    }
    case PictureShape::Kind::kFill: {
      std::vector<Run> rings{std::move(shape.points)};
      rings.insert(rings.end(), std::make_move_iterator(shape.islands.begin()),
                   std::make_move_iterator(shape.islands.end()));
      rings = clippedOutlines(rings, clip);
      if (rings.empty()) return {};
      shape.points = std::move(rings.front());
      shape.islands.assign(std::make_move_iterator(rings.begin() + 1), std::make_move_iterator(rings.end()));
      return {std::move(shape)};
    }
    case PictureShape::Kind::kText: {
      const std::array<AcGePoint2d, 4> corners = textCorners(shape);
      for (size_t k = 0; k < corners.size(); ++k) {
        const auto stretches = shownAlong(clip, corners[k], corners[(k + 1) % corners.size()]);
        if (stretches.size() != 1 || stretches[0] != std::pair(0.0, 1.0)) return {};
      }
      return {std::move(shape)};
    }
    case PictureShape::Kind::kPoint:
      if (!clipShows(clip, shape.points.front())) return {};
      return {std::move(shape)};
    case PictureShape::Kind::kRay:
    case PictureShape::Kind::kXline:
      if (shape.points.size() != 2 || shape.points[0] == shape.points[1]) return {};
      return unboundedShown(shape, clip);
  }
  return {};
}

}  // namespace gi
