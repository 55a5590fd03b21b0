#pragma once
// Road width dimensions (ROADWIDTHDIM, ROADWIDTHDIMTWO): across a road at a place, a line with a tick on every
// edge and the stored widths of left sidewalk, carriageway and right sidewalk written between the ticks, all on
// layer "道路标注" in one new group. The widths written are the record's, not distances in the drawing.
#include <optional>
#include <vector>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

// Where the parts of a width dimension go, for the edge points P0 … Pn−1 (n ≥ 2), the extension d of the line
// beyond the outer edges (also the tick length) and the text height h.
struct RoadWidthDimLayout {
  AcGePoint3d lineStart, lineEnd;  // P0 and Pn−1 moved outward by d
  double textAngle = 0.0;          // the line's direction, turned to read from the left or from below
  std::vector<AcGePoint3d> tickStarts, tickEnds;  // one tick per point, at 45 degrees to the line
  std::vector<AcGePoint3d> textPositions;         // one per gap, beside the line
};
// Nothing when P0 and Pn−1 coincide or there are fewer than two points.
std::optional<RoadWidthDimLayout> LayOutRoadWidthDimension(const AcArray<AcGePoint3d>& points, double d, double h);
// Keeps texts on the same side of the line from printing over each other: where a text and the one before it on
// its side (texts alternate sides) are closer along the line than half their widths and the gap, the later text
// moves on along the line until they are not. Texts that fit stay where the layout put them.
void SpreadRoadWidthTexts(RoadWidthDimLayout& layout, const std::vector<double>& widths, double gap);

// The texts of a road's stored widths, "%0.1f": left sidewalk, the sum of the carriageways, right sidewalk. A
// sidewalk of width 0 has no edge and so gets no text.
void RoadWidthTexts(const AcArray<double>& carriageways, const AcArray<double>& sidewalks, CStringArray& texts);

// The bodies of ROADWIDTHDIM and ROADWIDTHDIMTWO.
void DimRoadWidth();
void DimRoadWidthByPoints();
// One dimension across the road at the point (world coordinates); nothing when the edges found and the widths
// stored do not fit together.
void DimRoadWidthAtPoint(AcDbObjectId centre, AcGePoint3d point);
// Draws the dimension through the points with one text per gap; needs exactly one point more than texts.
void DrawRoadWidthDimension(const AcArray<AcGePoint3d>& points, const CStringArray& texts);
// The style "道路宽度标注" (or another name): made when missing with the font file "txt.shx" and width factor
// 0.8; an existing style is used as it is. 1 on success.
int GetOrCreateRoadDimTextStyle(CString name, AcDbObjectId& style);
// The road centre lines to label along the segment p1p2: those of the edges the segment crosses, then every
// centre line in the window 5 units round the segment.
void FindRoadsCrossedBetweenPoints(AcGePoint3d p1, AcGePoint3d p2, AcDbObjectIdArray& roads);
