// The road records: what the writers leave, what the readers find, handles that no longer resolve, and the
// whole-drawing selections.
#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "pellmark/app_xdata.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/tests/road_fixture.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class RoadRecordsTest : public RoadFixture {};

TEST_F(RoadRecordsTest, LinksAndWidthsReadBackAndKeepOtherKeys) {
  const AcDbObjectId a = Line(0, 0, 100, 0), b = Line(100, 0, 200, 0);
  // Only a gets a record. The plain line b is therefore no road centre line, yet it can still be
  // linked as a's successor below.
  ASSERT_EQ(WriteNewRoadCenterXdata(a, {{TarvoRoad_Center::RoadGrade, L"支路"}, {TarvoRoad_Center::RoadWidth, L"30"}}),
            1);
  EXPECT_EQ(IsRoadCenterLine(a), 1);
  EXPECT_EQ(IsRoadCenterLine(b), 0);
  AcDbObjectId found;
  // A link that was never set gives 0, as does the chipped test on a fresh record.
  EXPECT_EQ(GetPreRoad(a, found), 0);
  EXPECT_EQ(IsRoadMidChipped(a), 0);
  ASSERT_EQ(SetNextRoadHandle(a, b), 1);
  EXPECT_EQ(GetNextRoad(a, found), 1);
  EXPECT_EQ(found, b);
  AcArray<double> widths;
  widths.append(7.5);
  widths.append(12);
  ASSERT_EQ(SetRoadCarriagewayWidths(a, widths), 1);
  CString left, right, grade, total;
  EXPECT_EQ(GetRoadCarriagewayWidthTexts(a, left, right), 1);
  // Widths set as numbers are stored as text with three decimals, while the total width, written
  // as text, comes back unchanged as 30.
  EXPECT_EQ(left, L"7.500");
  EXPECT_EQ(right, L"12.000");
  // Grade and total width were written before the link and the carriageway widths, so finding them
  // here shows that the setters add to the record and do not replace it.
  EXPECT_EQ(GetRoadGrade(a, grade), 1);
  EXPECT_EQ(grade, L"支路");
  EXPECT_EQ(GetRoadWidth(a, total), 1);
  EXPECT_EQ(total, L"30");
}

// Each width writer puts element 0 under its left key and element 1 under its right key, and each reader gives
// them back in that order; the other pair of widths stays as it was.
TEST_F(RoadRecordsTest, WidthsKeepTheirSides) {
  // One writer and reader pair with the two keys it must use, so that carriageways and sidewalks
  // go through the same checks.
  struct Row {
    int (*set)(AcDbObjectId, const AcArray<double>&);
    int (*get)(AcDbObjectId, AcArray<double>&);
    const ACHAR* leftKey;
    const ACHAR* rightKey;
  };
  const Row rows[] = {
      {SetRoadCarriagewayWidths, GetRoadCarriagewayWidths, TarvoRoad_Center::RoadLeftCWidth,
       TarvoRoad_Center::RoadRightCWidth},
      {SetRoadSidewalkWidths, GetRoadSidewalkWidths, TarvoRoad_Center::RoadLeftRWidth,
       TarvoRoad_Center::RoadRightRWidth},
  };
  for (const Row& row : rows) {
    // A fresh line for each row, so values left by the first row cannot satisfy the second.
    const AcDbObjectId centre = Line(0, 0, 100, 0);
    ASSERT_EQ(WriteNewRoadCenterXdata(centre, {{TarvoRoad_Center::RoadGrade, L"支路"}}), 1);
    AcArray<double> other;
    other.append(9);
    other.append(11);
    // Compares addresses, which works only while row is a reference into rows; a copy would never
    // match and would always pick rows[0].
    const Row& sibling = &row == &rows[0] ? rows[1] : rows[0];
    // Written first, so that the row's own writer has something it could damage.
    ASSERT_EQ(sibling.set(centre, other), 1);
    AcArray<double> widths;
    widths.append(2);
    widths.append(4.25);
    ASSERT_EQ(row.set(centre, widths), 1);
    // Reads the keys directly. A writer and a reader that both swapped the sides would agree with
    // each other, and only the raw record would show it.
    ArxDbgAppXdataX record(TarvoRoad_XdName::CenterX, &db_);
    ASSERT_EQ(record.getXdata(centre), Acad::eOk);
    CString left, right;
    ASSERT_TRUE(record.getString(row.leftKey, left));
    ASSERT_TRUE(record.getString(row.rightKey, right));
    EXPECT_EQ(left, L"2.000");
    EXPECT_EQ(right, L"4.250");
    AcArray<double> read;
    ASSERT_EQ(row.get(centre, read), 1);
    ASSERT_EQ(read.length(), 2);
    EXPECT_DOUBLE_EQ(read[0], 2);
    EXPECT_DOUBLE_EQ(read[1], 4.25);
    // The array still holds 2 and 4.25; a length of 2 afterwards shows that the reader empties it
    // before filling.
    ASSERT_EQ(sibling.get(centre, read), 1);
    ASSERT_EQ(read.length(), 2);
    EXPECT_DOUBLE_EQ(read[0], 9);
    EXPECT_DOUBLE_EQ(read[1], 11);
  }
}

// With the left width missing, the right one moves up to element 0 and the reader still returns 1.
// An index therefore names a side only when the length is 2. The text reader returns 0 in this
// case.
TEST_F(RoadRecordsTest, AMissingLeftWidthLeavesTheRightOne) {
  const AcDbObjectId a = Line(0, 0, 100, 0);
  WriteNewRoadCenterXdata(a, {{TarvoRoad_Center::RoadGrade, L"支路"}, {TarvoRoad_Center::RoadRightCWidth, L"9"}});
  AcArray<double> widths;
  EXPECT_EQ(GetRoadCarriagewayWidths(a, widths), 1);
  ASSERT_EQ(widths.length(), 1);
  EXPECT_DOUBLE_EQ(widths[0], 9.0);
  CString left, right;
  EXPECT_EQ(GetRoadCarriagewayWidthTexts(a, left, right), 0);
}

TEST_F(RoadRecordsTest, ErasedEdgesAreSkippedAndNullHandlesNeverWritten) {
  const AcDbObjectId centre = Line(0, 0, 100, 0);
  const AcDbObjectId left = Line(0, 5, 100, 5), right = Line(0, -5, 100, -5);
  WriteNewRoadCenterXdata(centre, {{TarvoRoad_Center::RoadGrade, L"支路"}});
  AcDbObjectIdArray edges;
  edges.append(left);
  // A null id stands for a missing right edge: the writer still returns 1 but leaves the right key
  // out of the record.
  edges.append(AcDbObjectId::kNull);
  ASSERT_EQ(SetRoadCarriagewayHandles(centre, edges), 1);
  ArxDbgAppXdataX record(TarvoRoad_XdName::CenterX, &db_);
  ASSERT_EQ(record.getXdata(centre), Acad::eOk);
  CString text;
  EXPECT_FALSE(record.getString(TarvoRoad_Center::RoadRightCHandle, text));
  edges[1] = right;
  SetRoadCarriagewayHandles(centre, edges);
  AcDbObjectIdArray found;
  // Collects both carriageway edges, and having no sidewalks does not make it fail.
  EXPECT_EQ(GetRoadEdgeLines(centre, found), 1);
  EXPECT_EQ(found.length(), 2);
  ArxEntity::Arx_EraseEntity(left);
  // The left handle is still in the record but no longer resolves, so it is passed over and the
  // right edge becomes element 0.
  EXPECT_EQ(GetRoadCarriagewayLines(centre, found), 1);
  ASSERT_EQ(found.length(), 1);
  EXPECT_EQ(found[0], right);
  // A road without sidewalks is not an error: the result is 1, and the edge left in the array by
  // the previous call is cleared.
  EXPECT_EQ(GetRoadSidewalkLines(centre, found), 1);
  EXPECT_TRUE(found.isEmpty());
}

TEST_F(RoadRecordsTest, EdgeRecordsAndFlareMarks) {
  const AcDbObjectId centre = Line(0, 0, 100, 0), edge = Line(0, 5, 100, 5);
  WriteNewRoadCenterXdata(centre, {{TarvoRoad_Center::RoadGrade, L"支路"}});
  // Gives the edge its own kind of record, pointing back to the centre line; the two kinds are
  // told apart, so a centre line does not pass as an edge.
  ASSERT_EQ(InitRoadEdgeXdata(edge, centre), 1);
  EXPECT_EQ(IsRoadEdgeLine(edge), 1);
  EXPECT_EQ(IsRoadEdgeLine(centre), 0);
  // A new edge record counts as not flared until the mark is set.
  EXPECT_EQ(IsRoadBugleEdge(edge), 0);
  ASSERT_EQ(SetRoadBugleMark(edge, L"是"), 1);
  EXPECT_EQ(IsRoadBugleEdge(edge), 1);
  AcDbObjectId owner;
  EXPECT_EQ(GetRoadCenterOfEdge(edge, owner), 1);
  EXPECT_EQ(owner, centre);
  // An erased centre line no longer resolves, yet the erased line still reads as a road.
  ArxEntity::Arx_EraseEntity(centre);
  // The owner still held the centre line from the call above, so a failed lookup must set it to
  // null and not leave the old id.
  EXPECT_EQ(GetRoadCenterOfEdge(edge, owner), 0);
  EXPECT_TRUE(owner.isNull());
  EXPECT_EQ(IsRoadCenterLine(centre), 1);
  AcDbObjectId previous;
  EXPECT_EQ(GetPreRoad(centre, previous), 0);
}

TEST_F(RoadRecordsTest, SelectionsByLayerApplicationAndGrade) {
  const AcDbObjectId onLayer = Line(0, 0, 100, 0), elsewhere = Line(0, 50, 100, 50), other = Line(0, 80, 10, 80);
  WriteNewRoadCenterXdata(onLayer, {{TarvoRoad_Center::RoadGrade, L"支路"}});
  // Stays off the centre-line layer and has a trailing blank in its grade, so it belongs in
  // neither selection.
  WriteNewRoadCenterXdata(elsewhere, {{TarvoRoad_Center::RoadGrade, L"支路 "}});
  WriteNewRoadCenterXdata(other, {{TarvoRoad_Center::RoadGrade, L"主干路"}});
  ArxEntity::Arx_ChangeEntLayer(onLayer, L"道路中心线");
  ArxEntity::Arx_ChangeEntLayer(other, L"道路中心线");
  AcDbObjectIdArray all, grade;
  // Both lines moved to the layer are found whatever their grade; the third is left out although
  // it has a centre record. The count relies on the drawing holding no other roads.
  SelectAllRoadCenterLines(all);
  ASSERT_EQ(all.length(), 2);
  SelectRoadsOfGrade(L"支路", grade);
  ASSERT_EQ(grade.length(), 1);
  EXPECT_EQ(grade[0], onLayer);
  AcDbObjectIdArray edges;
  // No line here was given an edge record, so centre lines must not turn up among the edges.
  SelectAllRoadEdgeLines(edges);
  EXPECT_TRUE(edges.isEmpty());
}

}  // namespace
