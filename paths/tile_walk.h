#pragma once
// Where the tiles of a row stand along one segment of a centre line (gravel
// tiles, stepping stones): pure geometry in the XY plane.
//
// On a straight segment the tiles stand one tile length plus the gap apart
// from its start, as long as more than a tile length is left to the end; a
// rest longer than a fifth of a tile gets one tile shortened to it. On an
// arc the tiles stand on the arc one tile length apart along the chord, each
// turned towards the next, and the last one is shortened to the chord that
// remains. A segment that would take more tiles than a drawing holds
// (ed/piece_count.h) gets none.
#include <vector>

#include "ge/point3d.h"

struct TilePlace {
  AcGePoint3d at;
  double rotation = 0.0;  // radians, from +X in the XY plane
  double lengthRatio = 1.0;  // the tile's length along the path over a full tile's
};

std::vector<TilePlace> StraightTiles(const AcGePoint3d& start, const AcGePoint3d& end, double length, double gap);
// The arc from start to end of the polyline bulge (the tangent of a quarter
// of its angle, positive counter-clockwise).
std::vector<TilePlace> ArcTiles(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, double length);
// The tiles of a segment: straight below a bulge of 1e-6, else an arc.
std::vector<TilePlace> SegmentTiles(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, double length,
                                    double gap);
