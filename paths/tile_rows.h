#pragma once
// Rows of tiles along centre lines, as gravel paths and stepping stones lay
// them: the tiles of one segment, its two edge lines, the edge lines of a
// whole centre line, the centre line drawn point by point or picked, and a
// new style drawing made of entities of the drawing.
#include <functional>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"
#include "ui/wnd.h"

// References of the block (uniform scale `scale`, full length `length`)
// along the segment from start to end (WCS) with the bulge, on the layer;
// the number laid.
int LayTiles(AcDbObjectId block, double scale, double length, double gap, const CString& layer,
             const AcGePoint3d& start, const AcGePoint3d& end, double bulge);

// The two edge polylines of a segment, half the width to its left and to
// its right, on the current layer; their ids appended, the left one first.
void AddSegmentEdges(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, double width,
                     AcArray<AcDbObjectId>& edgeIds);

// With more than two segment edges: two edge polylines of the whole centre
// line on the layer, on the sides of the first two segment edges, which are
// erased. Fewer stay as they are. A closed centre line (its last vertex the
// first again) gets two closed edge polylines, to its left and to its right.
void JoinEdgeLines(const AcArray<AcGePoint3d>& vertices, AcArray<double> bulges, double width, const CString& layer,
                   const AcArray<AcDbObjectId>& edgeIds, bool closed);

// Lays one segment (WCS points, bulge) and puts its edge lines' ids into the
// list (emptied first); gives the number of tiles laid.
using LaySegmentFn =
    std::function<int(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcArray<AcDbObjectId>& edgeIds)>;

// The centre line drawn point by point ("\n指定起点:", then straight and arc
// segments), each segment laid as it is given in an undo group of its own.
// "Undo" takes the last segment back and goes on from where it started; with
// no segment laid yet it takes nothing back. The edge lines are joined at
// the end.
void LayRowByPoints(const LaySegmentFn& lay, double width, const CString& layer);

// Centre lines picked one after another: a line gives one segment, a
// polyline one per segment (a closed one's closing segment too); the picked
// line is erased when tiles were laid along it. Other picks print `wrongPick`.
void LayRowAlongPicks(const LaySegmentFn& lay, double width, const CString& layer, const wchar_t* prompt,
                      const wchar_t* wrongPick);

// The number that follows the prefix at the start of a style file name
// ("碎石路9.dwg" gives 9); 0 when no digit follows.
int StyleFileNumber(const CString& name, const CString& prefix);
// The style file a typed name gives in the folder: the name itself when it
// holds ".dwg" or ".DWG", else the name with ".dwg"; the default for an
// empty name. False for a name that is not a plain file name (folders,
// drives, "." or ".."), which would leave the folder.
bool StyleFileOfName(const CString& folder, CString name, const CString& defaultFile, CString& file);
// Makes a style drawing of selected entities in the folder: named after the
// prefix and the next free number unless the user names it, with the picked
// base point, the box that says so owned by `owner`; `pointPrompt` asks for it and `madeFormat` (with the file's
// path) says it was made.
void CreateStyleDrawing(CWnd* owner, const CString& folder, const CString& prefix, const wchar_t* pointPrompt,
                        const wchar_t* madeFormat);
