#pragma once
// GATHERVQCONTOURLINE and CALRANDOMQVPTELE: contours get their elevations along an intercept line, one by one or
// from their own Z, and are moved onto the contour layer; any point's elevation is interpolated from them.
#include "db/objectid.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "ui/array.h"

// The contour layer from the registry ("ContourLayer", "ContourColor"; defaults "等高线" and 28 written back when
// missing), made to exist without becoming current; its colour set when it is new, or always with `recolour`.
CString PrepareContourLayer(bool recolour);
// The curves the segment (UCS) crosses, ordered along it from the start, each with its crossing (world).
void FindContoursAlongLine(AcGePoint3d start, AcGePoint3d end, AcGePoint3dArray& points, AcDbObjectIdArray& contours);
// A temporary green X at the point, sized to the view; the caller erases the two lines.
void DrawCrossMarker(AcGePoint3d point, AcDbObjectIdArray& markerIds);
// Each curve's elevation from the Z of its start point.
void ConvertContours(const AcDbObjectIdArray& curves);
// The dialog's tools: 1 intercept line, 2 one by one, 3 conversion, 4 contour labels, 5 Z labels.
void GatherContours(int type);
void CmdGatherContourLine();
void CmdCalRandomPointElevation();
