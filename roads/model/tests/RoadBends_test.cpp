// Bends between two road segments, by corner type, on a left turn from (-100, 0) through (0, 0) to (0, 100)
// with carriageways 7.5 and sidewalks 3 on each side.
#include <gtest/gtest.h>

#include <cmath>

#include "base/ArxEntity.h"
#include "roads/model/CreateRoad.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/tests/road_fixture.h"

namespace {

// Joins two roads at a shared end and checks the piece put between them. Road makes a segment with
// its edges, JoinRoadSegments builds the bend for a numeric corner type, and Piece finds the new
// centre piece by following the chain from the first segment. The piece has a record and edges of
// its own, so the same getters read it as read a road. The radii come from the shared document
// data and must be set before the join.
class RoadBendsTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    RoadDocData().cornerCenterRadius = 26;
    RoadDocData().cornerKerbRadius = 18;
    RoadDocData().cornerRedLineRadius = 10;
  }
  AcDbObjectId Road(double x0, double y0, double x1, double y1) {
    const AcDbObjectId centre = Line(x0, y0, x1, y1);
    EXPECT_EQ(CreateRoadFromCenterLine(centre, L"近期", L"支路", 21, 7.5, 7.5, 3, 3), 1);
    return centre;
  }
  // The piece between a and b, found through the chain.
  static AcDbObjectId Piece(AcDbObjectId a) {
    AcDbObjectId next;
    // The return code is dropped here; the tests check the id for null before they use the piece.
    GetNextRoad(a, next);
    return next;
  }
};

TEST_F(RoadBendsTest, SharpCornerJoinsEveryPairAtTheChordsMeetingPoint) {
  const AcDbObjectId a = Road(-100, 0, 0, 0), b = Road(0, 0, 0, 100);
  JoinRoadSegments(a, b, 0, L"支路");
  const AcDbObjectId piece = Piece(a);
  ASSERT_FALSE(piece.isNull());
  // A sharp corner still gets a centre piece, with both ends on the shared vertex, so the chain
  // always runs segment, piece, segment.
  ExpectSpan(piece, 0, 0, 0, 0);
  EXPECT_EQ(IsRoadMidChipped(piece), 0);
  AcDbObjectId link;
  EXPECT_EQ(GetPreRoad(b, link), 1);
  EXPECT_EQ(link, piece);
  EXPECT_EQ(GetPreRoad(piece, link), 1);
  EXPECT_EQ(link, a);
  EXPECT_EQ(GetNextRoad(piece, link), 1);
  EXPECT_EQ(link, b);
  ExpectSpan(a, -100, 0, 0, 0);
  // The inner pieces (on the left of a left turn) under the left handles, the outer ones under the right.
  AcDbObjectIdArray carriageway, sidewalk;
  GetRoadCarriagewayLines(piece, carriageway);
  GetRoadSidewalkLines(piece, sidewalk);
  ASSERT_EQ(carriageway.length(), 2);
  ASSERT_EQ(sidewalk.length(), 2);
  // The inner edges y 7.5 and x -7.5 meet at (-7.5, 7.5), the outer ones y -7.5 and x 7.5 at (7.5,
  // -7.5). The sidewalks do the same at 10.5.
  ExpectSpan(carriageway[0], -7.5, 7.5, -7.5, 7.5);
  ExpectSpan(carriageway[1], 7.5, -7.5, 7.5, -7.5);
  ExpectSpan(sidewalk[0], -10.5, 10.5, -10.5, 10.5);
  ExpectSpan(sidewalk[1], 10.5, -10.5, 10.5, -10.5);
  // The segments' edges now end at the pieces, running from there to their far ends.
  AcDbObjectIdArray edgesA;
  GetRoadCarriagewayLines(a, edgesA);
  ExpectSpan(edgesA[0], -7.5, 7.5, -100, 7.5);
  ExpectSpan(edgesA[1], 7.5, -7.5, -100, -7.5);
  AcDbObjectId owner;
  EXPECT_EQ(GetRoadCenterOfEdge(carriageway[0], owner), 1);
  EXPECT_EQ(owner, piece);
}

TEST_F(RoadBendsTest, RoundedCornerOfEveryLine) {
  const AcDbObjectId a = Road(-100, 0, 0, 0), b = Road(0, 0, 0, 100);
  JoinRoadSegments(a, b, 3, L"支路");
  // A bulge is the tangent of a quarter of the arc's angle; for a turn of 90 degrees that is
  // tan(22.5°), positive because the turn runs counter-clockwise.
  const double quarter = std::tan(M_PI / 8);
  const AcDbObjectId piece = Piece(a);
  ASSERT_FALSE(piece.isNull());
  // At a right angle the tangent points lie one radius from the corner, so a radius of 26 cuts
  // both centre lines at 26.
  ExpectSpan(piece, -26, 0, 0, 26);
  EXPECT_NEAR(FirstBulge(piece), quarter, 1e-7);
  // Once cut, the first segment starts at the piece and runs back to its far end, the reverse of
  // how it was drawn.
  ExpectSpan(a, -26, 0, -100, 0);
  ExpectSpan(b, 0, 26, 0, 100);
  AcDbObjectIdArray carriageway, sidewalk;
  GetRoadCarriagewayLines(piece, carriageway);
  GetRoadSidewalkLines(piece, sidewalk);
  ASSERT_EQ(carriageway.length(), 2);
  ASSERT_EQ(sidewalk.length(), 2);
  // Each pair is rounded about its own meeting point, with radius 18 for carriageways and 10 for
  // sidewalks. The inner carriageway goes from (-7.5, 7.5) back to x -25.5 and on to y 25.5; the
  // outer sidewalk goes from (10.5, -10.5) back to x 0.5 and on to y -0.5.
  ExpectSpan(carriageway[0], -25.5, 7.5, -7.5, 25.5);
  ExpectSpan(carriageway[1], -10.5, -7.5, 7.5, 10.5);
  ExpectSpan(sidewalk[0], -20.5, 10.5, -10.5, 20.5);
  ExpectSpan(sidewalk[1], 0.5, -10.5, 10.5, -0.5);
  for (AcDbObjectId edge : {carriageway[0], carriageway[1], sidewalk[0], sidewalk[1]})
    EXPECT_NEAR(FirstBulge(edge), quarter, 1e-7);
  CString width;
  EXPECT_EQ(GetRoadWidth(piece, width), 1);
  EXPECT_EQ(width, L"21.000");
}

TEST_F(RoadBendsTest, ChamferedCentreIsMarked) {
  const AcDbObjectId a = Road(-100, 0, 0, 0), b = Road(0, 0, 0, 100);
  JoinRoadSegments(a, b, 6, L"支路");
  const AcDbObjectId piece = Piece(a);
  ASSERT_FALSE(piece.isNull());
  ExpectSpan(piece, -26, 0, 0, 26);
  // The ends are the same as those of the rounded corner with radius 26, so the mark in the record
  // is what tells a chamfer apart.
  EXPECT_EQ(IsRoadMidChipped(piece), 1);
}

// A bend at the drawing origin is a bend like any other.
TEST_F(RoadBendsTest, BendAtTheOriginStillGetsItsCentrePiece) {
  const AcDbObjectId a = Road(-100, 0, 0, 0), b = Road(0, 0, 0, 100);
  AcDbObjectId piece;
  // Called directly, without the edge pieces that JoinRoadSegments adds.
  BuildCornerCenterPiece(a, b, 0, L"支路", piece);
  EXPECT_FALSE(piece.isNull());
}

// Segments on one straight line: every cut fails; a common-vertex type still has its centre piece.
TEST_F(RoadBendsTest, StraightContinuationHasNoEdgePieces) {
  const AcDbObjectId a = Road(0, 0, 100, 0), b = Road(100, 0, 200, 0);
  JoinRoadSegments(a, b, 1, L"支路");
  const AcDbObjectId piece = Piece(a);
  ASSERT_FALSE(piece.isNull());
  // The edges of the two segments are parallel and have no single meeting point, but the centre
  // lines share (100, 0), where the piece collapses.
  ExpectSpan(piece, 100, 0, 100, 0);
  AcDbObjectIdArray edges;
  GetRoadEdgeLines(piece, edges);
  EXPECT_TRUE(edges.isEmpty());
}

TEST_F(RoadBendsTest, RadiusTooLargeFallsBackToSharp) {
  RoadDocData().cornerCenterRadius = 500;
  const AcDbObjectId a = Road(-100, 0, 0, 0), b = Road(0, 0, 0, 100);
  AcGePoint3d p1, p2;
  // Starts at a value other than 0, so the check below proves that the fallback wrote it.
  double bulge = 1;
  // A radius of 500 needs 500 of length on each side of a right angle and the segments have 100.
  // The call still reports success, with a sharp corner as its result.
  EXPECT_EQ(FilletSegmentPair(a, b, 500, p1, p2, bulge), 1);
  EXPECT_EQ(bulge, 0);
  EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(p2.isEqualTo(AcGePoint3d(0, 0, 0)));
}

// A road whose user erased one carriageway edge still bends: no carriageway pieces, the sidewalks as usual.
TEST_F(RoadBendsTest, ErasedEdgeLeavesOnlyThatKindOfPieceOut) {
  const AcDbObjectId a = Road(-100, 0, 0, 0), b = Road(0, 0, 0, 100);
  AcDbObjectIdArray carriageway;
  GetRoadCarriagewayLines(a, carriageway);
  // Only one of the first road's two carriageway edges goes, yet neither side gets a carriageway
  // piece.
  ArxEntity::Arx_EraseEntity(carriageway[0]);
  JoinRoadSegments(a, b, 3, L"支路");
  const AcDbObjectId piece = Piece(a);
  ASSERT_FALSE(piece.isNull());
  AcDbObjectIdArray pieces;
  GetRoadCarriagewayLines(piece, pieces);
  EXPECT_TRUE(pieces.isEmpty());
  GetRoadSidewalkLines(piece, pieces);
  EXPECT_EQ(pieces.length(), 2);
}

TEST_F(RoadBendsTest, HelpersOnPlainPolylines) {
  const AcDbObjectId a = Line(0, 0, 10, 0), b = Line(10, 0, 10, 10), arc = Line(0, 0, 10, 0, 0.5);
  AcGePoint3d vertex;
  EXPECT_EQ(FindCommonVertex(a, b, vertex), 1);
  EXPECT_TRUE(vertex.isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_EQ(PolylineHasArc(a), 0);
  EXPECT_EQ(PolylineHasArc(arc), 1);
  const AcDbObjectId zero1 = Line(5, 5, 5, 5), zero2 = Line(6, 6, 6, 6);
  AcDbObjectIdArray ids, degenerate;
  for (AcDbObjectId id : {a, zero1, zero2, b}) ids.append(id);
  // Zero-length polylines are moved from the first list to the second, and both keep their
  // original order.
  SeparateDegeneratePolylines(ids, degenerate);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], a);
  EXPECT_EQ(ids[1], b);
  ASSERT_EQ(degenerate.length(), 2);
  EXPECT_EQ(degenerate[0], zero1);
  // Preset to a recognisable point, to show that a null entity leaves the caller's value
  // untouched.
  AcGePoint3d hit(1, 2, 3);
  EXPECT_EQ(GetRayHitPoint(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), nullptr, hit), 0);
  EXPECT_TRUE(hit.isEqualTo(AcGePoint3d(1, 2, 3)));
}

}  // namespace
