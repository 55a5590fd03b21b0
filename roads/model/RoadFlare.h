#pragma once
// Road flares (喇叭口): DRAWROADBUGLE widens a road edge where it leaves a corner: the corner piece is moved
// outward by C, a widened stretch of length A runs along the edge and a taper of length B leads back to it;
// the corner piece becomes the flare (marked in its edge record) and the edge starts at the taper's end.
// DELROADBUGLE gives the corner and the edge their former shape. No entity is made or erased.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ge/arrays.h"

// The bulge magnitude of the shorter arc of radius r over the chord p1p2; 0 (a straight span) when the chord is
// longer than 2r or has no length.
double BulgeOfChordWithRadius(AcGePoint3d p1, AcGePoint3d p2, double r);
// The radius of the span from p1 to p2 with the bulge; 0 for a straight span.
double SpanRadius(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge);

// The points a flare adds for an edge from near to far: Q at C across the edge (to the left of near → far when
// left, else to the right), R1 at A along from Q, R2 at A + B along the edge from near.
struct FlarePoints {
  AcGePoint3d q, r1, r2;
};
FlarePoints MakeFlarePoints(const AcGePoint3d& near, const AcGePoint3d& far, double A, double B, double C, bool left);

// The bodies of DRAWROADBUGLE and DELROADBUGLE.
void DrawRoadBugle();
void DeleteRoadBugle();
// The pick loop of DRAWROADBUGLE with the dialog's values.
void PickBugleEdges(double widenLength, double bugleLength, double widenAmount);
void BuildBugleAtCorner(double A, double B, double C, AcDbObjectId corner, AcDbObjectId edge, AcGePoint3d nearEnd,
                        AcGePoint3d farEnd);
void BuildSecondBugleAtCorner(double A, double B, double C, AcDbObjectId flare, AcDbObjectId edge,
                              AcGePoint3d nearEnd, AcGePoint3d farEnd);
// Removes the flare nearest the pick (one side of a double flare) and writes "否" when the piece is back to two
// vertices.
void RemoveBugle(AcDbObjectId flare, AcGePoint3d pick);
void RemoveOneSideOfDoubleBugle(AcDbObjectId flare, AcGePoint3d pick, AcGePoint3dArray vertices);
// 1 when the flare polyline was rewritten.
int RestoreBugleCorner(AcDbObjectId flare, AcGePoint3dArray vertices);
int RestoreReversedBugleCorner(AcDbObjectId flare, AcGePoint3dArray vertices);
