#pragma once
// What the entities the host keeps as their file's groups (db/proxy.h)
// draw, read from those groups: a dimension of any kind the block it names
// (which holds its lines, arrowheads and text where it shows them), a trace
// its filled outline, a leader its path and arrowhead (db/leader_drawing.h),
// a multileader its leader lines and its text or block
// (db/multileader_drawing.h), a wipeout the area it hides and its frame
// (db/wipeout_drawing.h). Entities of other types draw nothing.
#include <string_view>

#include "db/entity.h"

class AcDbBlockReference;
class AcDbProxyGroups;

void acdbDrawKept(const AcDbEntity& entity, std::wstring_view dxfType, const AcDbProxyGroups& groups,
                  AcGiWorldDraw* wd);

// What the drawings of those types share.
// The block of `reference` as the reference shows it; nothing while that
// block is being drawn so already, as when a block holds, at any depth,
// the dimension or multileader that draws it, nor inside 16 blocks drawn so.
void acdbDrawBlockOf(AcDbBlockReference& reference, AcGiWorldDraw* wd);
// A closed filled arrowhead `size` long with its tip at `tip` and its back
// along `back` (the way its line leaves the tip), a third of its length
// wide, in the plane of `normal`.
void acdbDrawArrowhead(AcGiWorldDraw* wd, const AcGePoint3d& tip, const AcGeVector3d& back, double size,
                       const AcGeVector3d& normal);
// A leader's run through the points: straight segments, or a curve fitted
// through them when `fitted` (a leader drawn as a spline). Returns the way
// it leaves its first point (zero for fewer than two points).
AcGeVector3d acdbDrawLeaderPath(AcGiWorldDraw* wd, const AcGePoint3dArray& points, bool fitted);
