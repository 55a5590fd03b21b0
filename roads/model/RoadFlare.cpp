/*
 * Turns a two-vertex corner piece into a flared polyline beside a road edge, and back again.
 * PickBugleEdges finds the piece at the near end of the picked edge and hands it to one of two
 * builders, which rewrite the piece first and then shorten the edge to the end of the taper.
 * Removal depends on the vertex order the builders leave: six vertices are flared at both ends,
 * four at one, and RemoveBugle first works out which end holds the corner. The offset point is
 * then dropped square onto the edge's line to give back the corner, and the arc is rebuilt with
 * its radius kept.
 */
#include "roads/model/RoadFlare.h"

#include <cmath>

#include "base/ArkFind.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "base/turns.h"
#include "common/arc_bulge.h"
#include "db/entname.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "roads/model/CDlgDrawBugle.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadCommandLine.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadPassPoint.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"

namespace {

// A span whose bulge is no larger than this counts as straight: SpanRadius gives it radius 0.
constexpr double kArcBulge = 1e-7;

AcGePoint3d Flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
AcGePoint2d Plane(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// Arc bulges are recomputed as magnitudes, so the turning direction has to be put back from the
// old bulge; a signOf of 0 counts as positive.
double Signed(double magnitude, double signOf) { return signOf < 0 ? -std::fabs(magnitude) : std::fabs(magnitude); }

// The point of the unbounded line through a and b nearest to p.
AcGePoint3d FootOnLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  const AcGeVector3d u(b.x - a.x, b.y - a.y, 0.0);
  const double len2 = u.x * u.x + u.y * u.y;
  if (len2 <= 0.0) return Flat(a);
  // t is not clamped, because after ShortenEdge the wanted foot lies beyond the end of the edge.
  // With a = (50, 0), b = (100, 0) and p = (0, 3), t is -1 and the foot is (0, 0).
  const double t = ((p.x - a.x) * u.x + (p.y - a.y) * u.y) / len2;
  return AcGePoint3d(a.x + u.x * t, a.y + u.y * t, 0.0);
}

// The polyline other than `flare` whose vertices hold the point, the first through it, and the point's index.
bool FindEdgeAt(AcDbObjectId flare, const AcGePoint3d& point, AcDbObjectId& edge, int& k,
                AcGePoint3dArray& vertices) {
  AcArray<AcDbObjectId> through;
  SelectEntitiesThroughPoint(point, through);
  for (int i = 0; i < through.length(); ++i) {
    if (through[i] == flare || !ArxPolyline::Arx_TakeAllPLinePtArr(through[i], vertices)) continue;
    // A polyline can pass through the point without having a vertex there. It is passed over,
    // since the restoring methods move vertex k of the edge afterwards.
    k = ArkFind::Arx_FindPointInPtArr(point, vertices);
    if (k < 0) continue;
    edge = through[i];
    return true;
  }
  return false;
}

// The foot of a point on the line of an edge at its vertex k: the line of its only span, or of the span at k.
AcGePoint3d FootOnEdge(const AcGePoint3dArray& vertices, int k, const AcGePoint3d& p) {
  const int n = vertices.length();
  if (n == 2) return FootOnLine(vertices[0], vertices[1], p);
  // The last vertex starts no span, so the span before it gives the line.
  if (k == n - 1) return FootOnLine(vertices[k - 1], vertices[k], p);
  return FootOnLine(vertices[k], vertices[k + 1], p);
}

// A span copied out of its polyline, so that the polyline is closed again before a caller opens it
// for write. b0 keeps its sign; radius is 0 for a straight span.
struct PieceStart {
  double b0 = 0.0, radius = 0.0;
  AcGePoint3d v0, v1;
};

bool ReadPieceSpan(AcDbObjectId id, int span, PieceStart& piece) {
  AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
  // Span s needs the vertices s and s + 1, so a polyline that is too short is refused before any
  // point is read.
  if (line.openStatus() != Acad::eOk || static_cast<int>(line->numVerts()) < span + 2) return false;
  AcGePoint2d a, b;
  line->getPointAt(span, a);
  line->getPointAt(span + 1, b);
  line->getBulgeAt(span, piece.b0);
  piece.v0 = AcGePoint3d(a.x, a.y, 0);
  piece.v1 = AcGePoint3d(b.x, b.y, 0);
  piece.radius = SpanRadius(piece.v0, piece.v1, piece.b0);
  return true;
}

// Whether the flare goes to the left of near → far: on the side of the corner piece. An arc piece: the line from
// Q to the far end meets its circle; a straight piece: that line meets the piece or the next edge at p.
bool FlareGoesLeft(AcDbObjectId corner, double b0, const AcGePoint3d& p, const AcGePoint3d& near,
                   const AcGePoint3d& far, double C) {
  // The trial Q is put on the right, so for a straight piece a hit below means right and a miss
  // means left. A and B are 0 because Q depends on C alone.
  const AcGePoint3d q = MakeFlarePoints(near, far, 0, 0, C, false).q;
  if (std::fabs(b0) > kArcBulge) return ArxLine::Arx_JudgeInterOfLineArg(q, far, corner) == 0;
  AcDbObjectId neighbour;
  int k = 0;
  AcGePoint3dArray vertices;
  // The result is not needed: when no edge is found, neighbour stays null, which the last line
  // takes as left.
  FindEdgeAt(corner, p, neighbour, k, vertices);
  AcGePoint3d hit;
  if (ArxLine::Arx_GetInterOfLineThis(q, far, corner, hit)) return false;
  return neighbour.isNull() || !ArxLine::Arx_GetInterOfLineThis(q, far, neighbour, hit);
}

// The edge now runs from the end of the taper to its far end.
void ShortenEdge(AcDbObjectId edge, const AcGePoint3d& r2, const AcGePoint3d& far) {
  // Both vertices are written, so the edge runs from the taper to its far end even if its near end
  // was vertex 1 before.
  ArxPolyline::Arx_SetAllPLPoint(edge, 0, r2);
  ArxPolyline::Arx_SetAllPLPoint(edge, 1, far);
}

}  // namespace

double BulgeOfChordWithRadius(AcGePoint3d p1, AcGePoint3d p2, double r) { return MinorArcBulge(p1, p2, r); }

double SpanRadius(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge) {
  if (std::fabs(bulge) <= kArcBulge) return 0.0;
  const double chord = std::hypot(p2.x - p1.x, p2.y - p1.y);
  // The bulge is the tangent of a quarter of the swept angle, so twice its arctangent is half the
  // sweep. A chord of 10 with bulge 1 is a half circle: 10 / (2 * 1) = 5.
  return chord / (2.0 * std::sin(2.0 * std::atan(std::fabs(bulge))));
}

FlarePoints MakeFlarePoints(const AcGePoint3d& near, const AcGePoint3d& far, double A, double B, double C, bool left) {
  AcGeVector3d u(far.x - near.x, far.y - near.y, 0.0);
  // Coinciding ends leave u at zero instead of dividing by zero, and all three points then fall on
  // near.
  if (u.length() > 0.0) u /= u.length();
  const AcGeVector3d n = TurnInPlane(u, left ? ArxTurn::kQuarter : -ArxTurn::kQuarter);
  FlarePoints points;
  // For near (0, 0), far (100, 0), A = 30, B = 20, C = 3 and left, q is (0, 3), r1 is (30, 3) and
  // r2 is (50, 0).
  points.q = Flat(near) + n * C;
  points.r1 = points.q + u * A;
  points.r2 = Flat(near) + u * (A + B);
  return points;
}

void BuildBugleAtCorner(double A, double B, double C, AcDbObjectId corner, AcDbObjectId edge, AcGePoint3d nearEnd,
                        AcGePoint3d farEnd) {
  PieceStart piece;
  if (!ReadPieceSpan(corner, 0, piece)) return;
  AcGePoint3d p = piece.v0;
  double b0 = piece.b0;
  // The rewritten piece has to run from its untouched end p to the flare. If its first vertex is
  // at the edge, the other end becomes p, and the bulge changes sign because the arc is now
  // followed the other way.
  if (p.isEqualTo(nearEnd)) {
    p = piece.v1;
    b0 = -b0;
  }
  const FlarePoints f = MakeFlarePoints(nearEnd, farEnd, A, B, C, FlareGoesLeft(corner, b0, p, nearEnd, farEnd, C));
  // The chord changes but the radius is kept, so the bulge has to be worked out again. A straight
  // piece has radius 0 and gets bulge 0.
  const double b = Signed(BulgeOfChordWithRadius(p, f.q, piece.radius), b0);
  {
    AcDbObjectPointer<AcDbPolyline> line(corner, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return;
    double startWidth = 0.0, endWidth = 0.0;
    line->getWidthsAt(0, startWidth, endWidth);
    line->setPointAt(0, Plane(p));
    line->setPointAt(1, Plane(f.q));
    line->setBulgeAt(0, b);
    // Span 1 is now the straight widened stretch from q to r1, so any bulge that vertex 1 carried
    // has to go.
    line->setBulgeAt(1, 0.0);
    line->addVertexAt(2, Plane(f.r1), 0.0, startWidth, endWidth);
    line->addVertexAt(3, Plane(f.r2), 0.0, startWidth, endWidth);
  }
  // The block above has closed the piece, so it is no longer held for write when its mark is set.
  SetRoadBugleMark(corner, L"是");
  ShortenEdge(edge, f.r2, farEnd);
}

// Adds a flare in front of a piece that already has one at its other end. The piece is never
// turned round here, because PickBugleEdges passes only pieces whose vertex 0 is the near end, and
// it carries the flare mark already.
void BuildSecondBugleAtCorner(double A, double B, double C, AcDbObjectId flare, AcDbObjectId edge,
                              AcGePoint3d nearEnd, AcGePoint3d farEnd) {
  PieceStart piece;
  if (!ReadPieceSpan(flare, 0, piece)) return;
  const AcGePoint3d other = piece.v1;
  const FlarePoints f =
      MakeFlarePoints(nearEnd, farEnd, A, B, C, FlareGoesLeft(flare, piece.b0, other, nearEnd, farEnd, C));
  const double b = Signed(BulgeOfChordWithRadius(other, f.q, piece.radius), piece.b0);
  {
    AcDbObjectPointer<AcDbPolyline> line(flare, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return;
    double startWidth = 0.0, endWidth = 0.0;
    line->getWidthsAt(0, startWidth, endWidth);
    line->setPointAt(0, Plane(f.q));
    line->setBulgeAt(0, b);
    // Each insertion at 0 pushes the others back, so r1 goes in before r2 and the piece starts r2,
    // r1, q, other. The bulge set on vertex 0 moves with q to index 2.
    line->addVertexAt(0, Plane(f.r1), 0.0, startWidth, endWidth);
    line->addVertexAt(0, Plane(f.r2), 0.0, startWidth, endWidth);
  }
  ShortenEdge(edge, f.r2, farEnd);
}

// Expects the order p, q, r1, r2 that BuildBugleAtCorner leaves, and finds the edge through r2.
// Each return of 0 comes before the first change, so neither the flare nor the edge is left half
// restored.
int RestoreBugleCorner(AcDbObjectId flare, AcGePoint3dArray vertices) {
  AcDbObjectId edge;
  int k = 0;
  AcGePoint3dArray edgeVertices;
  if (vertices.length() != 4 || !FindEdgeAt(flare, vertices[3], edge, k, edgeVertices)) return 0;
  // q was set out at a right angle from the edge's former near end, so its foot on the edge's line
  // is that end again.
  const AcGePoint3d foot = FootOnEdge(edgeVertices, k, vertices[1]);
  PieceStart piece;
  if (!ReadPieceSpan(flare, 0, piece)) return 0;
  const double b = Signed(BulgeOfChordWithRadius(piece.v0, foot, piece.radius), piece.b0);
  {
    AcDbObjectPointer<AcDbPolyline> line(flare, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return 0;
    // Removed from the back, so the indices of the vertices still to be handled do not shift.
    line->removeVertexAt(3);
    line->removeVertexAt(2);
    line->setPointAt(1, Plane(foot));
    line->setBulgeAt(0, b);
  }
  ArxPolyline::Arx_SetAllPLPoint(edge, k, foot);
  return 1;
}

// The mirror case, with the order r2, r1, q, p that is left when RemoveOneSideOfDoubleBugle takes
// away the last side. The corner is then span 2 and the edge is found at vertex 0.
int RestoreReversedBugleCorner(AcDbObjectId flare, AcGePoint3dArray vertices) {
  AcDbObjectId edge;
  int k = 0;
  AcGePoint3dArray edgeVertices;
  if (vertices.length() != 4 || !FindEdgeAt(flare, vertices[0], edge, k, edgeVertices)) return 0;
  const AcGePoint3d foot = FootOnEdge(edgeVertices, k, vertices[2]);
  PieceStart piece;
  if (!ReadPieceSpan(flare, 2, piece)) return 0;
  const double b = Signed(BulgeOfChordWithRadius(foot, piece.v1, piece.radius), piece.b0);
  {
    AcDbObjectPointer<AcDbPolyline> line(flare, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return 0;
    line->removeVertexAt(0);
    // The second removal takes the former vertex 1. The former vertex 2 is now vertex 0, so the
    // point and the corner's bulge go to index 0.
    line->removeVertexAt(0);
    line->setPointAt(0, Plane(foot));
    line->setBulgeAt(0, b);
  }
  ArxPolyline::Arx_SetAllPLPoint(edge, k, foot);
  return 1;
}

void RemoveOneSideOfDoubleBugle(AcDbObjectId flare, AcGePoint3d pick, AcGePoint3dArray vertices) {
  if (vertices.length() != 6) return;
  // The order is r2, r1, q, q, r1, r2, so vertices 2 and 3 are the two ends of the corner. The one
  // nearer to the pick chooses the side; a tie goes to the last.
  const bool lastSide = pick.distanceTo(vertices[3]) <= pick.distanceTo(vertices[2]);
  AcDbObjectId edge;
  int k = 0;
  AcGePoint3dArray edgeVertices;
  if (!FindEdgeAt(flare, lastSide ? vertices[5] : vertices[0], edge, k, edgeVertices)) return;
  const AcGePoint3d foot = FootOnEdge(edgeVertices, k, lastSide ? vertices[3] : vertices[2]);
  PieceStart piece;
  if (!ReadPieceSpan(flare, 2, piece)) return;
  // The foot replaces one end of span 2 while the other end and the direction stay, so the old
  // sign still holds.
  const double b = lastSide ? Signed(BulgeOfChordWithRadius(piece.v0, foot, piece.radius), piece.b0)
                            : Signed(BulgeOfChordWithRadius(foot, piece.v1, piece.radius), piece.b0);
  {
    AcDbObjectPointer<AcDbPolyline> line(flare, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return;
    if (lastSide) {
      line->removeVertexAt(5);
      line->removeVertexAt(4);
      line->setPointAt(3, Plane(foot));
      line->setBulgeAt(2, b);
    } else {
      line->removeVertexAt(0);
      line->removeVertexAt(0);
      line->setPointAt(0, Plane(foot));
      line->setBulgeAt(0, b);
    }
  }
  ArxPolyline::Arx_SetAllPLPoint(edge, k, foot);
}

void RemoveBugle(AcDbObjectId flare, AcGePoint3d pick) {
  AcGePoint3dArray vertices;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(flare, vertices, bulges)) return;
  if (vertices.length() == 6) {
    RemoveOneSideOfDoubleBugle(flare, pick, vertices);
    return;
  }
  // With neither four nor six vertices there is no flare shape to undo, and only the mark is set
  // to "否".
  if (vertices.length() != 4) {
    SetRoadBugleMark(flare, L"否");
    return;
  }
  // Which end holds the corner: the arc's span, or for a straight corner the span that runs parallel to the
  // edge at the other end (the widened stretch follows the corner).
  bool reversed = std::fabs(bulges[0]) <= kArcBulge && std::fabs(bulges[2]) > kArcBulge;
  if (std::fabs(bulges[0]) <= kArcBulge && std::fabs(bulges[2]) <= kArcBulge) {
    AcDbObjectId edge;
    int k = 0;
    AcGePoint3dArray edgeVertices;
    if (FindEdgeAt(flare, vertices[0], edge, k, edgeVertices) && edgeVertices.length() >= 2) {
      const AcGePoint3d foot1 = FootOnEdge(edgeVertices, k, vertices[1]);
      const AcGePoint3d foot2 = FootOnEdge(edgeVertices, k, vertices[2]);
      // In a reversed piece vertices 1 and 2 are r1 and q, both C away from the edge found at
      // vertex 0: (30, 3) and (0, 3) over the x axis give 3 and 3. Two zero distances would also
      // be equal, but show no widening.
      reversed = std::fabs(foot1.distanceTo(vertices[1]) - foot2.distanceTo(vertices[2])) < 1e-9 &&
                 foot2.distanceTo(vertices[2]) > 1e-9;
    }
  }
  const int rewritten = reversed ? RestoreReversedBugleCorner(flare, vertices) : RestoreBugleCorner(flare, vertices);
  // When nothing was rewritten the piece still has its four vertices, so its mark stays.
  if (rewritten) SetRoadBugleMark(flare, L"否");
}

void PickBugleEdges(double widenLength, double bugleLength, double widenAmount) {
  RunRoadPickLoop(L"\n选择道路边线[放弃<U>]:", [&](AcDbObjectId edge, const AcGePoint3d& pick) {
    AcGePoint3dArray ends;
    // Only a straight edge of two vertices is taken, because ShortenEdge rewrites just vertices 0
    // and 1.
    if (!IsRoadEdgeLine(edge) || !ArxPolyline::Arx_TakeAllPLinePtArr(edge, ends) || ends.length() != 2 ||
        PolylineHasArc(edge))
      return false;
    const int nearIndex = pick.distanceTo(ends[0]) < pick.distanceTo(ends[1]) ? 0 : 1;
    const AcGePoint3d nearEnd = ends[nearIndex], farEnd = ends[1 - nearIndex];
    // A flare longer than its edge would turn the edge back on itself.
    if (widenLength + bugleLength >= nearEnd.distanceTo(farEnd)) {
      acutPrintf(L"\n喇叭口长度超过道路边线长度!");
      return false;
    }
    AcArray<AcDbObjectId> through;
    SelectEntitiesThroughPoint(nearEnd, through);
    for (int i = 0; i < through.length(); ++i) {
      if (through[i] == edge) continue;
      AcGePoint3dArray vertices;
      ArxPolyline::Arx_TakeAllPLinePtArr(through[i], vertices);
      const bool single = vertices.length() == 2;
      // Vertex 0 has to be at the near end, because BuildSecondBugleAtCorner inserts the new
      // points in front of it.
      const bool second = vertices.length() == 4 && IsRoadBugleEdge(through[i]) && vertices[0].isEqualTo(nearEnd);
      if (!single && !second) continue;
      // The builder changes two polylines, the piece and the edge; the undo marks around it group
      // both changes.
      RunRoadUndo(L"BE");
      if (single)
        BuildBugleAtCorner(widenLength, bugleLength, widenAmount, through[i], edge, nearEnd, farEnd);
      else
        BuildSecondBugleAtCorner(widenLength, bugleLength, widenAmount, through[i], edge, nearEnd, farEnd);
      RunRoadUndo(L"E");
      return true;
    }
    return false;
  });
}

void DrawRoadBugle() {
  // Declared before the dialog, so it is in force while the dialog is built and ends only after
  // the dialog is gone.
  RoadResourceScope resources;
  CDlgDrawBugle dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  PickBugleEdges(dialog.widenLength, dialog.bugleLength, dialog.widenAmount);
}

void DeleteRoadBugle() {
  RoadEchoOff echo;
  RunRoadPickLoop(L"\n选择喇叭口[放弃<U>]:", [](AcDbObjectId flare, const AcGePoint3d& pick) {
    if (!IsRoadBugleEdge(flare)) return false;
    RunRoadUndo(L"BE");
    RemoveBugle(flare, pick);
    RunRoadUndo(L"E");
    return true;
  });
}
