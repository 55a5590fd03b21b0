#pragma once
// The current user coordinate system and conversions between coordinate
// systems. The current UCS is kept in UCSORG, UCSXDIR and UCSYDIR; the
// display coordinate system follows VIEWDIR, TARGET and VIEWTWIST.
#include "ge/matrix3d.h"
#include "rx/resbuf.h"

// The UCS-to-world transform.
bool acedGetCurrentUCS(AcGeMatrix3d& mat);
// Sets the UCS from a UCS-to-world transform with orthonormal axes.
bool acedSetCurrentUCS(const AcGeMatrix3d& mat);

// Converts a point (disp 0) or a displacement (disp non-zero) between
// systems named by RTSHORT 0 (world), 1 (UCS), 2 (display), or by an
// RT3DPOINT extrusion direction (object coordinates). Entity names and the
// paper-space display system give RTERROR.
int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result);
