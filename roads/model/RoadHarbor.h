#pragma once
// Lay-bys (车港): DRAWROADHARBOR inserts the four vertices of a recess (entry taper L1, bay L2 at depth W, exit
// taper L3) into a road edge at a picked start point, and into the other edge on the same side of the road;
// DELROADHARBOR takes a lay-by out of an edge and its partner. Lightweight and 2D polyline edges alike; no
// entity is made and no record written.
#include <optional>

#include "db/objectid.h"
#include "ge/point3d.h"

// The lay-by's points from the start S along the unit direction u: P1 at L1 along and W across (to the left of
// u when left, else to the right), P2 at L2 further along, P3 back on the edge line at L1 + L2 + L3 from S.
struct HarborPoints {
  AcGePoint3d p1, p2, p3;
};
HarborPoints MakeHarborPoints(const AcGePoint3d& start, const AcGeVector3d& u, double L1, double L2, double L3,
                              double W, bool left);

// The other edge on the same side of the edge's road; null when the edge has no road or no partner.
AcDbObjectId PartnerEdge(AcDbObjectId edge);

void DrawRoadHarbor();
void DeleteRoadHarbor();
// The pick loop of DRAWROADHARBOR with the dialog's values.
void DrawHarbors(double entryLength, double bayLength, double exitLength, double bayWidth);
// Inserts the lay-by into the edge; start and direction (world) come back as their nearest points on it. False,
// with the edge unchanged, when the start is not inside a straight span, the edge is of another kind, or the
// lay-by would run past the end of its span.
bool InsertHarborIntoEdge(AcDbObjectId edge, AcGePoint3d& start, AcGePoint3d& direction, double L1, double L2,
                          double L3, double W);
// Takes out the lay-by at the pick (world; it comes back as its nearest point on the edge).
void RemoveHarborFromEdge(AcDbObjectId edge, AcGePoint3d& pick);
