#pragma once
// DRAWBAMBOO: a grove of bamboo in a region, references of the block "竹"
// scaled to stand 3 m high, scattered ring by ring from the region's centre;
// each kept only when its outline meets neither the boundary, an inner
// contour nor a bamboo already placed, with the density question after.
#include <optional>

#include "db/objectid.h"
#include "ge/point3d.h"

void CmdDrawBamboo();
// Scatters bamboo over the region of a polyline, circle or ellipse boundary; nothing for other entities.
void ScatterBambooInBoundary(AcDbObjectId boundary, AcDbObjectIdArray inner, int density);
// The bamboo scatter about the centre, with the density question; its references end in one group "*NoName".
void ScatterBamboo(AcDbObjectId boundary, AcGePoint3d centre, double radius, AcDbObjectIdArray inner, int density);
// A reference of the block in model space with that uniform scale and rotation, given the colour index; its id
// (null when none resulted).
AcDbObjectId InsertBambooBlock(AcDbObjectId blockId, AcGePoint3d position, double scale, double rotation,
                               int colourIndex);
// The scale that makes a block of that height stand 3 m high (3 or 3000 drawing units); the plain scale of the
// unit (1 or 1000) for a block without height.
double BambooScale(std::optional<double> blockHeight, bool millimetre);
