#include "paths/tile_walk.h"

#include <algorithm>
#include <cmath>

#include "base/PathLists.h"
#include "ed/piece_count.h"

namespace {

constexpr double kTurn = 6.283185307179586;
// A rest of a tile shorter than this is no tile.
constexpr double kNoLength = 1e-7;

double Planar(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The angle of the line from a to b in [0, 2π), as the editor's angle of two points.
double Angle(const AcGePoint3d& a, const AcGePoint3d& b) {
  const double angle = std::atan2(b.y - a.y, b.x - a.x);
  return angle < 0 ? angle + kTurn : angle;
}

// The arc of a bulge: its centre, radius, the angle of its start seen from
// the centre, its sweep (signed, counter-clockwise positive) and its plane height.
struct Arc {
  double cx, cy, r, startAngle, sweep, z;

  // How far round the arc, in the sweep's sense, the direction `angle` lies from its start: [0, 2π).
  double progress(double angle) const {
    double p = (sweep > 0 ? angle - startAngle : startAngle - angle);
    p = std::fmod(p, kTurn);
    return p < 0 ? p + kTurn : p;
  }
  AcGePoint3d at(double angle) const { return {cx + r * std::cos(angle), cy + r * std::sin(angle), z}; }
};

Arc ArcOfBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
  const double dx = end.x - start.x, dy = end.y - start.y, chord = std::hypot(dx, dy);
  const double offset = chord * (1 - bulge * bulge) / (4 * bulge);
  const double cx = (start.x + end.x) / 2 - dy / chord * offset;
  const double cy = (start.y + end.y) / 2 + dx / chord * offset;
  const double r = std::hypot(start.x - cx, start.y - cy);
  return {cx, cy, r, std::atan2(start.y - cy, start.x - cx), 4 * std::atan(bulge), start.z};
}

}  // namespace

std::vector<TilePlace> StraightTiles(const AcGePoint3d& start, const AcGePoint3d& end, double length, double gap) {
  std::vector<TilePlace> tiles;
  const double total = Planar(start, end);
  if (length < kNoLength || total < kNoLength) return tiles;
  const double ux = (end.x - start.x) / total, uy = (end.y - start.y) / total;
  const double rotation = Angle(start, end), step = length + gap;
  if (!korvelPieceCount(total / step)) return tiles;
  tiles.reserve(static_cast<size_t>(total / step) + 2);
  // Positions are reckoned from the start, so that k whole tiles fill k tile lengths exactly.
  const double reach = length * (1 + 1e-9);
  double walked = 0.0;
  for (int k = 0; total - walked > reach; walked = ++k * step)
    tiles.push_back({AcGePoint3d(start.x + ux * walked, start.y + uy * walked, start.z), rotation, 1.0});
  const double rest = total - walked;
  if (walked < total && rest > length / 5)
    tiles.push_back({AcGePoint3d(start.x + ux * walked, start.y + uy * walked, start.z), rotation,
                     std::min(rest / length, 1.0)});
  return tiles;
}

std::vector<TilePlace> ArcTiles(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, double length) {
  std::vector<TilePlace> tiles;
  if (length < kNoLength || Planar(start, end) < kNoLength) return tiles;
  const Arc arc = ArcOfBulge(start, end, bulge);
  const double whole = std::fabs(arc.sweep);
  // Each step turns the position round the centre by the angle of a chord of one tile length.
  const double stepAngle = length >= 2 * arc.r ? kTurn : 2 * std::asin(length / (2 * arc.r));
  if (!korvelPieceCount(whole / stepAngle)) return tiles;
  tiles.reserve(static_cast<size_t>(whole / stepAngle) + 2);
  AcGePoint3d at = start;
  for (double walked = stepAngle; walked < whole - 1e-12; walked += stepAngle) {
    const AcGePoint3d next = arc.at(arc.startAngle + (arc.sweep > 0 ? walked : -walked));
    tiles.push_back({at, Angle(at, next), 1.0});
    at = next;
  }
  const double rest = Planar(at, end);
  if (rest >= kNoLength) tiles.push_back({at, Angle(at, end), rest / length});
  return tiles;
}

std::vector<TilePlace> SegmentTiles(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, double length,
                                    double gap) {
  return ArxPath::isStraight(bulge) ? StraightTiles(start, end, length, gap) : ArcTiles(start, end, bulge, length);
}
