#pragma once
// The pipes measured against each other: the horizontal spacing and clear
// distance of two pipes (CALPIPEHSPACE), and every crossing of the drawing's
// pipes with the vertical distance and clearance there (CHECKPIPECOLLISION),
// drawn as the table "管线碰撞一览表".
#include <vector>

#include "db/objectid.h"
#include "ge/point3d.h"

// 1 with the least distance from an end of either pipe to the other pipe and
// that distance less half of both outer diameters; 1 with both 0 for pipes
// that cross; 0 when either has fewer than two vertices.
int CalPipeHSpace(AcDbObjectId first, AcDbObjectId second, double& spacing, double& clear);

// Where two pipes cross: the point, the vertical distance of their centre
// lines and the vertical clearance there, one entry each per crossing.
struct PipeCrossings {
  std::vector<AcGePoint3d> points;
  std::vector<double> distances;
  std::vector<double> clearances;
};
void CollidePipePair(AcDbObjectId p, AcDbObjectId q, PipeCrossings& crossings);
// Every pair of the pipes in list order (first index, then second), tested
// only where their boxes meet.
void CollidePipes(const AcDbObjectIdArray& pipes, PipeCrossings& crossings);

// CHECKPIPECOLLISION's body.
void CheckPipeCollision();
