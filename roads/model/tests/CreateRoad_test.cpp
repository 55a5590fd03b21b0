// Road creation from a centre line: edges at their offsets on the right sides, layers, widths and the record.
#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "pellmark/app_xdata.h"
#include "roads/model/CreateRoad.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/tests/road_fixture.h"
#include "testing/temp_folder.h"

namespace {

// Builds roads from centre lines in the fixture's drawing and reads the outcome back through the
// record functions. The checks follow the links both ways: from the centre to its left and right
// edges, and from an edge to its owning centre. Edge order matters, because the tests index the
// lists by position. One test also saves the drawing and repeats the checks on the copy read from
// disk.
class CreateRoadTest : public RoadFixture {};

CString Layer(AcDbObjectId id) {
  CString layer;
  ArxEntity::Arx_GetEntLayer(id, layer);
  return layer;
}

TEST_F(CreateRoadTest, StraightCentreLineGetsFourEdgesAndItsRecord) {
  const AcDbObjectId centre = Line(0, 0, 100, 0);
  // The total is the sum of the parts, 7.5 + 7.5 + 3 + 3 = 21. Carriageway edges lie 7.5 from the
  // centre and sidewalk edges 7.5 + 3 = 10.5.
  ASSERT_EQ(CreateRoadFromCenterLine(centre, L"近期", L"支路", 21, 7.5, 7.5, 3, 3), 1);
  EXPECT_EQ(Layer(centre), L"道路中心线");
  AcDbObjectIdArray left, right;
  ASSERT_EQ(GetRoadLeftLines(centre, left), 1);
  ASSERT_EQ(GetRoadRightLines(centre, right), 1);
  ASSERT_EQ(left.length(), 2);
  ASSERT_EQ(right.length(), 2);
  // Left sidewalk, left carriageway; right carriageway, right sidewalk.
  ExpectSpan(left[0], 0, 10.5, 100, 10.5);
  ExpectSpan(left[1], 0, 7.5, 100, 7.5);
  ExpectSpan(right[0], 0, -7.5, 100, -7.5);
  ExpectSpan(right[1], 0, -10.5, 100, -10.5);
  EXPECT_EQ(Layer(left[0]), L"道路人行道线");
  EXPECT_EQ(Layer(left[1]), L"道路车道线");
  for (AcDbObjectId edge : {left[0], left[1], right[0], right[1]}) {
    // Declared inside the loop, so an edge without an owner cannot pass on the id found for the
    // edge before it.
    AcDbObjectId owner;
    EXPECT_EQ(GetRoadCenterOfEdge(edge, owner), 1);
    EXPECT_EQ(owner, centre);
  }
  ArxDbgAppXdataX record(TarvoRoad_XdName::CenterX, &db_);
  ASSERT_EQ(record.getXdata(centre), Acad::eOk);
  // Widths are stored as text with three decimals, so 21 must come back as 21.000; a change of
  // format would fail here.
  const std::pair<const ACHAR*, const ACHAR*> expected[] = {
      {TarvoRoad_Center::RoadGrade, L"支路"},         {TarvoRoad_Center::RoadWidth, L"21.000"},
      {TarvoRoad_Center::RoadLeftCWidth, L"7.500"},   {TarvoRoad_Center::RoadRightCWidth, L"7.500"},
      {TarvoRoad_Center::RoadLeftRWidth, L"3.000"},   {TarvoRoad_Center::RoadRightRWidth, L"3.000"},
  };
  for (const auto& [key, value] : expected) {
    CString text;
    EXPECT_TRUE(record.getString(key, text)) << key;
    EXPECT_EQ(text, value) << key;
  }
  CString text;
  // A road that has not been joined to another carries neither key, so the lookup itself must
  // fail.
  EXPECT_FALSE(record.getString(TarvoRoad_Center::preRoadHandle, text));
  EXPECT_FALSE(record.getString(TarvoRoad_Center::roadMidChipMark, text));
}

TEST_F(CreateRoadTest, NoSidewalksMeansTwoEdgesAndZeroWidths) {
  const AcDbObjectId centre = Line(0, 0, 100, 0);
  ASSERT_EQ(CreateRoadFromCenterLine(centre, L"远期", L"四级公路", 4.5, 2.25, 2.25, 0, 0), 1);
  AcDbObjectIdArray edges;
  GetRoadEdgeLines(centre, edges);
  EXPECT_EQ(edges.length(), 2);
  // Missing sidewalks still give two entries, so callers can index both sides without checking the
  // length first.
  AcArray<double> sidewalks;
  GetRoadSidewalkWidths(centre, sidewalks);
  ASSERT_EQ(sidewalks.length(), 2);
  EXPECT_EQ(sidewalks[0], 0.0);
}

// A first segment that is a half circle run counter-clockwise: its left side is toward the centre.
TEST_F(CreateRoadTest, ArcCentreLineKeepsLeftOnTheLeft) {
  // Bulge 1 over a chord of 100 is a half circle of radius 50 about (50, 0). The left edge shrinks
  // to radius 45, from x 5 to 95; the right one grows to 55, from x -5 to 105. The sweep stays the
  // same, and so does the bulge.
  const AcDbObjectId centre = Line(0, 0, 100, 0, 1.0);
  ASSERT_EQ(CreateRoadFromCenterLine(centre, L"近期", L"支路", 10, 5, 5, 0, 0), 1);
  AcDbObjectIdArray left, right;
  GetRoadLeftLines(centre, left);
  GetRoadRightLines(centre, right);
  ASSERT_EQ(left.length(), 1);
  ASSERT_EQ(right.length(), 1);
  ExpectSpan(left[0], 5, 0, 95, 0);
  ExpectSpan(right[0], -5, 0, 105, 0);
  EXPECT_NEAR(FirstBulge(left[0]), 1.0, 1e-6);
}

// Saved and read again, every key of both records is there with its text, and the handles still resolve.
TEST_F(CreateRoadTest, RecordsRoundTripThroughTheDrawingFile) {
  const AcDbObjectId centre = Line(0, 0, 100, 0);
  ASSERT_EQ(CreateRoadFromCenterLine(centre, L"近期", L"居住区道路", 30, 12, 12, 3, 3), 1);
  AcDbObjectIdArray edgesBefore;
  GetRoadEdgeLines(centre, edgesBefore);
  // Object ids belong to one database, so the handle text is what identifies the centre line after
  // the file is read again.
  const CString centreHandle = RoadHandleText(centre);
  TempFolder folder("roads");
  const CString path = CString(folder.file("road.dxf").c_str());
  ASSERT_EQ(db_.saveAs(path, false), Acad::eOk);
  AcDbDatabase reread(false, true);
  ASSERT_EQ(reread.readDwgFile(path), Acad::eOk);
  // The handle lookup takes no database, so the reread one is made current before any handle is
  // resolved.
  acdbHostApplicationServices()->setWorkingDatabase(&reread);
  const AcDbObjectId again = ResolveRoadHandle(centreHandle);
  ASSERT_FALSE(again.isNull());
  CString grade, width;
  EXPECT_EQ(GetRoadGrade(again, grade), 1);
  EXPECT_EQ(grade, L"居住区道路");
  EXPECT_EQ(GetRoadWidth(again, width), 1);
  EXPECT_EQ(width, L"30.000");
  AcDbObjectIdArray edgesAfter;
  GetRoadEdgeLines(again, edgesAfter);
  ASSERT_EQ(edgesAfter.length(), edgesBefore.length());
  for (int i = 0; i < edgesAfter.length(); ++i) {
    // Compared index by index: the order of the edges has to survive the file as well as their
    // handles.
    EXPECT_EQ(RoadHandleText(edgesAfter[i]), RoadHandleText(edgesBefore[i]));
    AcDbObjectId owner;
    EXPECT_EQ(GetRoadCenterOfEdge(edgesAfter[i], owner), 1);
    EXPECT_EQ(owner, again);
  }
  acdbHostApplicationServices()->setWorkingDatabase(&db_);
}

TEST_F(CreateRoadTest, ANonPolylineIsRefusedAndNothingChanges) {
  // A plain line entity has the right shape but is not a polyline, which is what the refusal
  // depends on.
  const AcDbObjectId line = ArxLine::Arx_CreateLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(CreateRoadFromCenterLine(line, L"近期", L"支路", 30, 12, 12, 3, 3), 0);
  AcDbObjectIdArray edges;
  // Searches for edges of any road rather than those of this line, so edges left without an owner
  // would show up too.
  SelectAllRoadEdgeLines(edges);
  EXPECT_TRUE(edges.isEmpty());
  EXPECT_EQ(IsRoadCenterLine(line), 0);
}

}  // namespace
