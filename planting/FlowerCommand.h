#pragma once
// DRAWFLOWER: a flower bed in a region, small circles of random size in the
// listed colours, scattered ring by ring from the region's centre, none
// crossing another flower, the boundary or an inner contour.
#include "db/objectid.h"
#include "ge/arrays.h"
#include "ge/point3d.h"

void CmdDrawFlower();
// Scatters flowers over the region of a polyline, circle or ellipse boundary; nothing for other entities.
void ScatterFlowersInBoundary(AcDbObjectId boundary, AcDbObjectIdArray inner, int density, AcGeIntArray colours);
// The flower scatter about the centre, with the density question; its flowers end in one group "*NoName".
void ScatterFlowers(AcDbObjectId boundary, AcGePoint3d centre, double radius, AcDbObjectIdArray inner, int density,
                    AcGeIntArray colours);
// A circle in model space on the current layer; its id (null when it could not be added).
AcDbObjectId InsertFlowerCircle(AcGePoint3d centre, double radius, int colourIndex);
