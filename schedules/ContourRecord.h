#pragma once
// Gathered contours: any curve carrying the record ContourElevationXdata (application "园林等高线", key "标高", the
// elevation as "%G"), and the contour surface made of them, laid flat in memory (the user's curves are never
// touched).
#include <optional>

#include "db/objectid.h"
#include "schedules/ContourSurface.h"
#include "ui/array.h"

inline constexpr const wchar_t* kContourApp = L"园林等高线";
inline constexpr const wchar_t* kContourKey = L"标高";

// Writes the record; 1 when stored.
int SetContourElevation(AcDbObjectId id, double elevation);
// elevation = 0, then the record's value; 1 when the key was found.
int GetContourElevation(AcDbObjectId id, double& elevation);
int HasContourElevation(AcDbObjectId id);
// Every non-erased entity carrying xdata of "园林等高线".
void SelectAllContours(AcDbObjectIdArray& ids);
// The curve in the XY plane as a polyline through its vertices (arcs and splines sampled finely), with the
// elevation; none for an entity that is no curve.
std::optional<FlatContour> FlattenContour(AcDbObjectId id, double elevation);
// The surface of all gathered contours of the drawing.
ContourSurface DrawingContourSurface();
