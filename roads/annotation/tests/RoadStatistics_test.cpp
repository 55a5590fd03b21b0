/*
 * Checks the road table that groups roads by width and totals their number, length and area. Roads
 * are drawn as two-point polylines with their width kept as text in the centre line's record, and
 * ComputeRoadStatistics turns them into one flat list of six cells per row, headings first. The
 * same table is checked in a metre and in a millimetre drawing.
 */
#include "roads/annotation/RoadStatistics.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/ArxDistionary.h"
#include "base/ArxPolyline.h"
#include "base/tests/drawing_fixture.h"
#include "roads/model/RoadRecords.h"
#include "rx/resbuf.h"

namespace {

class RoadStatisticsTest : public DrawingFixture {
 protected:
  // A straight road piece of the length along X; width "" leaves the width out of its record.
  AcDbObjectId Road(double length, const wchar_t* width, double y = 0.0) {
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(0, y, 0));
    points.append(AcGePoint3d(length, y, 0));
    AcArray<double> bulges;
    bulges.append(0.0);
    bulges.append(0.0);
    const AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(points, bulges);
    std::vector<RoadKeyValue> keys = {{TarvoRoad_Center::RoadGrade, L"支路"}};
    if (*width) keys.push_back({TarvoRoad_Center::RoadWidth, width});
    // EXPECT is needed here because an ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(WriteNewRoadCenterXdata(id, keys), 1);
    return id;
  }
  // Call this before computing the table. A failed ASSERT leaves only this helper, and the calling
  // test goes on.
  static void MillimetreDrawing() {
    // The last 0 ends the argument list of acutBuildList and is not stored as a value.
    resbuf* head = acutBuildList(70, 1000, 70, 5, 70, 1, 0);
    ResbufChain chain(head);
    resbuf* items = chain.get();
    ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", items), 1);
  }
  static std::vector<CString> Cells(const CStringArray& rows) {
    std::vector<CString> cells;
    for (int i = 0; i < rows.GetSize(); ++i) cells.push_back(rows[i]);
    return cells;
  }
};

TEST_F(RoadStatisticsTest, ThreeWidthsInAMetreDrawing) {
  AcDbObjectIdArray roads;
  roads.append(Road(100, L"24.000"));
  roads.append(Road(50, L"12.000"));
  roads.append(Road(200, L"24.000"));
  roads.append(Road(40, L"7.500"));
  roads.append(Road(0, L"24.000"));  // first two vertices coincide: not counted
  roads.append(Road(80, L""));       // no width: not counted
  EXPECT_DOUBLE_EQ(GetRoadArea(roads[0]), 2400.0);
  EXPECT_DOUBLE_EQ(GetRoadArea(roads[5]), 0.0);
  // The plain sum takes in every road, also the 80 without a width: 100 + 50 + 200 + 40 + 0 + 80.
  EXPECT_DOUBLE_EQ(SumRoadLengths(roads), 470.0);
  AcDbObjectIdArray wide;
  FilterRoadsByWidth(24.0, roads, wide);
  // The filter looks at the width alone, so the zero-length road is among the three, while the
  // table below counts two.
  EXPECT_EQ(wide.length(), 3);
  CStringArray rows;
  // Must be gone afterwards, as the table replaces what the list held.
  rows.Add(L"left over");
  ComputeRoadStatistics(roads, rows);
  // 7.5 m: 40 m, 300 m²; 12 m: 50 m, 600 m²; 24 m: 300 m, 7200 m².
  const std::vector<CString> expected = {
      L"  类型", L"  条数", L"  米", L"   长度: 公里", L"  平方米", L"   面积: 公顷",
      L"7.5 m宽", L"1", L"40.000", L"0.040", L"300.000", L"0.030",
      L"12.0 m宽", L"1", L"50.000", L"0.050", L"600.000", L"0.060",
      L"24.0 m宽", L"2", L"300.000", L"0.300", L"7200.000", L"0.720",
  };
  // Rows come in ascending width although the roads were given as 24, 12, 24, 7.5.
  EXPECT_EQ(Cells(rows), expected);
}

TEST_F(RoadStatisticsTest, MillimetreDrawingShownInMetres) {
  MillimetreDrawing();
  AcDbObjectIdArray roads;
  roads.append(Road(100000, L"24000.000"));
  roads.append(Road(250000, L"24000.000", 50000));
  CStringArray rows;
  ComputeRoadStatistics(roads, rows);
  // 350 000 mm long, 24 000 mm wide: 350 m, 0.35 km, 8 400 m², 0.84 ha.
  const std::vector<CString> expected = {
      L"  类型", L"  条数", L"  米", L"   长度: 公里", L"  平方米", L"   面积: 公顷",
      L"24000 mm宽", L"2", L"350.000", L"0.350", L"8400.000", L"0.840",
  };
  // Lengths are divided by a thousand and areas by a million: 350 000 · 24 000 = 8.4e9 mm² gives
  // 8400 m². The width keeps the drawing's unit and has no decimals.
  EXPECT_EQ(Cells(rows), expected);
}

TEST_F(RoadStatisticsTest, NoRoadsGiveTheHeadingsAlone) {
  CStringArray rows;
  ComputeRoadStatistics(AcDbObjectIdArray(), rows);
  EXPECT_EQ(rows.GetSize(), 6);
  CStringArray start;
  AppendStartHeadings(start);
  // The start headings pad this cell with five spaces, the computed table with three, so the two
  // sets are not interchangeable.
  EXPECT_EQ(start[3], CString(L"     长度: 公里"));
}

}  // namespace
