#pragma once
// Free paths as rows of paving tiles: references of a style block (a tile
// drawn along X, its width across Y) laid along curves, turned to the
// curve's direction and scaled to the path's width. The settings record
// holds the style drawing, the width and the width variation rate.
#include <vector>

#include "db/dbarrays.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// The block a style drawing is brought in as: the file name after the last
// backslash without its four-character extension; "碎石路" for a path
// without a backslash.
CString FreeRoadStyleBlockName(const CString& style);
// The style block of the drawing, defined from the style drawing when the
// drawing has no block of that name; null when there is none.
AcDbObjectId GetFreeRoadStyleBlock(const CString& style);

// The width factors of a path whose width swells by the rate and back over
// 2m + 2 tiles: 1 + rate * t / m for t = 0 .. m, then for t = m .. 0.
std::vector<double> FreeRoadWidthFactors(double rate, int m);

// Tiles along a new path's spline, one tile length apart from one tile
// length after its start, leaving gaps where an earlier free path lies.
void LayoutFreeRoadStyle(AcDbObjectId spline);
// Tiles of one uniform scale, `height` across, along any curve.
void LayoutFreeRoadStyleAlongCentre(AcDbObjectId centreLine, double height);
// Fills the path between two edge curves with tiles along the line midway
// between them, 0.1 short of each edge.
void FillFreeRoadBetweenEdges(AcDbObjectId edgeA, AcDbObjectId edgeB);
// One tile stretched from `start` to `end` (UCS points), `width` across.
void SupplementFreeRoadStyle(AcGePoint3d start, AcGePoint3d end, double width);
