#pragma once
// The geometry of separator belts, as pure functions of points: the stadium outline of one belt, the belts of a
// row, and where a trimmed belt's kept piece runs.
#include <vector>

#include "ge/point3d.h"
#include "rx/array.h"

// The closed outline of a belt of the width from start to end: the axis is the segment between the two half
// circle centres, half a width inside each end; the vertices are left start, left end, right end, right start
// ("left" looking from start to end), the end and start half circles the bulges of vertices 1 and 3, both
// bulging outwards. False when the axis has no direction (a belt as long as it is wide).
bool BeltOutlineShape(const AcGePoint3d& start, const AcGePoint3d& end, double width, AcArray<AcGePoint3d>& vertices,
                      AcArray<double>& bulges);

struct BeltSpan {
  AcGePoint3d start;
  AcGePoint3d end;
};
// The belts of one row from start to end: belts of the length separated by the spacing, from the start; a last
// belt shorter than the length ends at the row's end, and a rest below twice the width stays empty. None for a
// length or spacing not above zero, or for more belts than a drawing holds (ed/piece_count.h).
std::vector<BeltSpan> BeltRowSpans(const AcGePoint3d& start, const AcGePoint3d& end, double length, double width,
                                   double spacing);

// The belt that stays when a belt (half-circle centres c1 at its start, c2 at its end, the width) is cut at m
// and the part on the side of `side` goes: from m to the outer tip of the kept end. The side is taken along the
// belt's axis: beyond the cut towards c2 means the end part goes.
BeltSpan KeptBeltPiece(const AcGePoint3d& m, const AcGePoint3d& c1, const AcGePoint3d& c2, double width,
                       const AcGePoint3d& side);
