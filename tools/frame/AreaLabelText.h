#pragma once
// The text of an area label and where its parts stand. Pure.
#include "common/LeaderLabel.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// The label text of the free text, area and length texts (each empty when left out) and their units, and
// whether a raised "2" follows it (an area unit containing "M2" is written as "M" and a raised "2"); empty
// when all three texts are.
CString ComposeAreaLabel(const CString& text, const CString& area, const CString& length, const CString& areaUnit,
                         const CString& lengthUnit, bool& raised);

// A leader for another labelled point: it keeps the first leader's offset from its labelled point to its bend and
// its direction, with a last leg of the given text width.
LeaderPoints FollowLeader(const AcGePoint3d& point, const LeaderPoints& first, double width);

// The point that labels an entity, from its grip points: the midpoint of the first and the middle grip, else of
// the grips at a third and two thirds, else of the middle and two thirds, else the first grip, taking the first
// that lies inside the outline through the grips. With no grips, the centre of the entity's extents.
AcGePoint3d LabelPointOfGrips(const AcGePoint3dArray& grips, const AcGePoint3d& extentsCentre);

// Whether the point lies inside the closed outline through the points: an odd number of crossings of a ray from
// it towards (-1.05, -1.1), else towards (1.12, 1.11).
bool IsPointInsideOutline(const AcGePoint3d& point, const AcGePoint3dArray& outline);
