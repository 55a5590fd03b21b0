#pragma once
// The plane geometry of roads, as pure functions over points in one plane (x and y count, z is 0 in results):
// the corner constructions of bends (fillet and chamfer of two lines meeting at a point), nearest ends, and the
// corner region test that tells the inner edges of a bend from the outer ones.
#include <optional>

#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "rx/array.h"

inline AcGePoint3d Midpoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

// The vector turned by the angle about the z axis (x and y; z kept).
AcGeVector3d TurnInPlane(const AcGeVector3d& v, double angle);
// The direction from one point to another in the XY plane, as acutAngle gives it (0 to 2π).
double PlaneAngle(const AcGePoint3d& from, const AcGePoint3d& to);
// 1 when a → b → c turns counter-clockwise (to the left); 0 for a clockwise turn and for collinear points.
int TurnsLeft(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c);
// Where the unbounded lines a1a2 and b1b2 meet; nothing when they are parallel.
std::optional<AcGePoint3d> LineIntersection(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1,
                                            const AcGePoint3d& b2);
// Where the segments meet, neither extended.
std::optional<AcGePoint3d> SegmentIntersection(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1,
                                               const AcGePoint3d& b2);
// Whether the unbounded line a1a2 meets the segment b1b2 (touching counts).
bool LineMeetsSegment(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2);
// The point of the segment ab nearest to p.
AcGePoint3d ClosestOnSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p);

// A rounded corner: the tangent points on the two lines and the bulge of the arc from t1 to t2.
struct Fillet {
  AcGePoint3d t1, t2;
  double bulge = 0.0;
};
// The arc of the radius tangent to the segments corner–farA and corner–farB. Nothing when the radius does not
// fit between them (the offset lines do not meet within the segments) or is not positive.
std::optional<Fillet> FilletCorner(const AcGePoint3d& corner, const AcGePoint3d& farA, const AcGePoint3d& farB,
                                   double radius);
// The points at the distance from the corner along each segment, toward its far end.
void ChamferCorner(const AcGePoint3d& corner, const AcGePoint3d& farA, const AcGePoint3d& farB, double distance,
                   AcGePoint3d& p1, AcGePoint3d& p2);

// Of the ends of two chords, the pair (one of each) nearest to each other; ties fall to the later pairs in the
// order (a0, b0), (a0, b1), (a1, b0), (a1, b1).
void FindNearestEndPair(AcGePoint3d a0, AcGePoint3d a1, AcGePoint3d b0, AcGePoint3d b1, AcGePoint3d& nearA,
                        AcGePoint3d& nearB);

// The centre of the arc from a to b with the bulge (|bulge| above 1e-6).
AcGePoint3d ArcCentre(const AcGePoint3d& a, const AcGePoint3d& b, double bulge);

// Whether the point lies inside the closed outline of the vertices with their bulges (bulge i on the span from
// vertex i to the next, the last span closing the outline).
bool PointInBulgedOutline(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges,
                          const AcGePoint3d& point);

// Where a point lies on the polyline of the vertices and bulges (the closing span too when closed), the spans
// tried in order within the global tolerance: where = −k when it is vertex k (the start of the first span found,
// or its end), k + 1 when it lies inside span k. False, where untouched, when it is on no span. Unlike the base
// library's test it never converts the polyline.
bool LocateOnVertices(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges, bool closed,
                      const AcGePoint3d& point, int& where);
