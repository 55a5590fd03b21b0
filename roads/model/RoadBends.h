#pragma once
// Road bends: where two consecutive segments of a road meet, a centre piece chained between them and a corner
// piece for each pair of edges, each sharp (zero length), rounded or chamfered as the corner type says for the
// centre line, the inner edges and the outer edges; the segments' own lines are cut back or extended to meet
// the pieces. Also the corner operations on their own and the helpers that most road commands share.
//
// Corner types, by index of the road dialog's list (centre / inner edges / outer edges):
//   0 common vertex / sharp / sharp        4 common vertex / chamfer / sharp
//   1 common vertex / rounded / sharp      5 chamfer / chamfer / sharp
//   2 rounded / rounded / sharp            6 chamfer / chamfer / chamfer
//   3 rounded / rounded / rounded          7 common vertex / chamfer / chamfer
// Any other value: no centre piece, chamfered inner and outer edges.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

class AcDbEntity;

// A new two-vertex lightweight polyline from p1 to p2 with the bulge at p1 (a road piece or edge).
AcDbObjectId CreateTwoVertexLine(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge);

// The bend between the road centre lines a and b (a before b): centre piece, chain links a → piece → b and the
// four edge pieces with their back-links.
void JoinRoadSegments(AcDbObjectId a, AcDbObjectId b, int cornerType, CString grade);
// The centre piece of the bend (null when none is made); cuts back a and b for rounded and chamfered types.
void BuildCornerCenterPiece(AcDbObjectId a, AcDbObjectId b, int cornerType, CString grade, AcDbObjectId& piece);
// [inner piece, outer piece] between the [left, right] carriageway (sidewalk) edges of two segments; empty
// when either side does not hold two edges or their centre lines cannot be found.
void BuildCarriagewayPieces(AcDbObjectIdArray edgesOfA, AcDbObjectIdArray edgesOfB, int cornerType,
                            AcDbObjectIdArray& pieces);
void BuildSidewalkPieces(AcDbObjectIdArray edgesOfA, AcDbObjectIdArray edgesOfB, int cornerType,
                         AcDbObjectIdArray& pieces);
// One corner edge piece between an edge of the first segment and one of the second; null on failure.
void BuildInnerCarriagewayPiece(AcDbObjectId edgeA, AcDbObjectId edgeB, int cornerType, AcDbObjectId& piece);
void BuildOuterCarriagewayPiece(AcDbObjectId edgeA, AcDbObjectId edgeB, int cornerType, AcDbObjectId& piece);
void BuildInnerSidewalkPiece(AcDbObjectId edgeA, AcDbObjectId edgeB, int cornerType, AcDbObjectId& piece);
void BuildOuterSidewalkPiece(AcDbObjectId edgeA, AcDbObjectId edgeB, int cornerType, AcDbObjectId& piece);

// Rounds the corner of the first spans of a and b: p1, p2 the tangent points, bulge the arc's from p1 to p2;
// both lines then run from their tangent point to their far end. A radius that does not fit makes the corner
// sharp instead (still 1). 0, with both lines unchanged, for a line that is no 2D or lightweight polyline of
// two vertices or more, parallel chords, or edges whose centre lines cannot be found.
int FilletSegmentPair(AcDbObjectId a, AcDbObjectId b, double radius, AcGePoint3d& p1, AcGePoint3d& p2,
                      double& bulge);
// Cuts the corner at the distance from the chords' meeting point (0: a sharp corner).
int ChamferSegmentPair(AcDbObjectId a, AcDbObjectId b, double distance, AcGePoint3d& p1, AcGePoint3d& p2);
// The arc case of both: where a and b meet when either has an arc; edge lines are cut back to that point.
void JoinArcSegmentsAtCorner(AcDbObjectId a, AcDbObjectId b, AcGePoint3d& corner);
// The far ends of the centre lines that own the two edges.
int GetCenterFarEnds(AcDbObjectId edgeA, AcDbObjectId edgeB, AcGePoint3d& farA, AcGePoint3d& farB);
// 1 when the edge's mid-point lies in the corner region of the two centre lines.
int IsEdgeInCornerRegion(AcDbObjectId edge, AcDbObjectId centreA, AcDbObjectId centreB);
// The first vertex of a, in its order, that is also a vertex of b (3D, 2D and lightweight polylines).
int FindCommonVertex(AcDbObjectId a, AcDbObjectId b, AcGePoint3d& vertex);
// 1 when a 2D or lightweight polyline has a bulge above 1e-6 in magnitude.
int PolylineHasArc(AcDbObjectId polyline);
// Moves the polylines whose first two vertices coincide (zero-length pieces) from ids to degenerate.
void SeparateDegeneratePolylines(AcDbObjectIdArray& ids, AcDbObjectIdArray& degenerate);
// Where the ray from `from` toward `toward` first meets the entity (held open by the caller).
int GetRayHitPoint(AcGePoint3d from, AcGePoint3d toward, AcDbEntity* entity, AcGePoint3d& hit);
