#pragma once
// DRAWTINGBU: stepping stones, references of a stone style scaled to the
// path's width, a gap apart along a centre line picked or drawn point by
// point, with edge lines.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

void CmdDrawTingBu();
void DrawTingBuAlongLine(double width, double spacing, CString styleFile, int edgeLines);
void DrawTingBuFree(double width, double spacing, CString styleFile, int edgeLines);
// The stones of one segment (WCS points, bulge) on layer "汀步" and, with
// edgeLines, its two edge polylines (ids in edgeIds, left first); the number
// of stones laid.
int LayTingBuSegment(AcGePoint3d start, AcGePoint3d end, double bulge, double width, double spacing,
                     CString styleFile, int edgeLines, AcArray<AcDbObjectId>& edgeIds);
// The block of a stone style: the file name after the last backslash,
// trailing white space removed, without its extension; empty for a path
// without a backslash.
CString TingBuBlockName(const CString& styleFile);
// The share of the path's width that a stone takes across it: all of it for
// a style whose block name holds "草" (stones in grass), else 0.8.
double TingBuWidthShare(const CString& blockName);
