#pragma once
// TARVOATTACHS and TARVOATTACHSURFACE: the chosen block references (greening) get the Z of the terrain under them,
// from the faces on layer "HomeDTM" or from the surface of the gathered contours. Only the insertion Z changes.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/array.h"

// The faces on "HomeDTM"; 1 when there is any.
int GetTerrainFaces(AcDbObjectIdArray& faces);
int IsFaceEntity(AcDbObjectId id);
// z of the first face (its vertices 0, 1, 2) containing p in plan; 1 when one was found, else 0 with z = 0.
int ElevationOnFaces(const AcDbObjectIdArray& faces, const AcGePoint3d& p, double& z);
// Every block reference of the drawing; 1 when the selection succeeded.
int GetAllBlockReferences(AcDbObjectIdArray& ids);
void CmdAttachToTerrainModel();
void CmdAttachToContourSurface();
