// Road hint fills: one band per road with the road's shape, width and grade record, stacked by the hint grade
// order; 全部 rebuilds them, the switch shows or hides all alike.
#include "roads/annotation/RoadHintFill.h"

#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "db/polyline.h"
#include "roads/annotation/tests/fill_fixture.h"
#include "roads/model/RoadRecords.h"

namespace {

class RoadHintFillTest : public FillFixture {
 protected:
  static CString Grade(AcDbObjectId band) {
    CString grade;
    GetRoadHintFillGrade(band, grade);
    return grade;
  }
  // The bands in draw order, first drawn first.
  AcDbObjectIdArray BandsInDrawOrder() {
    AcDbObjectIdArray bands;
    for (const AcDbObjectId& id : DrawOrder())
      if (IsRoadHintFill(id)) bands.append(id);
    return bands;
  }
};

TEST_F(RoadHintFillTest, BandFollowsItsRoadWithTheRoadsWidthAndGrade) {
  const AcDbObjectId centre = Road(100, 0, 0, 100, 12, 3, 0.41421356, L"主干路");
  AcDbObjectIdArray centres;
  centres.append(centre);
  DrawRoadHintFills(centres);
  AcDbObjectIdArray bands;
  SelectAllRoadHintFills(bands);
  ASSERT_EQ(bands.length(), 1);
  AcDbObjectPointer<AcDbPolyline> band(bands[0], AcDb::kForRead);
  ASSERT_EQ(band.openStatus(), Acad::eOk);
  ASSERT_EQ(band->numVerts(), 2u);
  AcGePoint2d p;
  band->getPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(0, 100)));
  double bulge = 0;
  band->getBulgeAt(0, bulge);
  EXPECT_NEAR(bulge, 0.41421356, 1e-9);
  EXPECT_FALSE(band->isClosed());
  double width = 0;
  band->getConstantWidth(width);
  EXPECT_NEAR(width, 30, 1e-9);
  EXPECT_EQ(band->linetypeName(), L"ACAD_ISO02W100");
  EXPECT_NEAR(band->linetypeScale(), 3.0, 1e-12);
  EXPECT_EQ(band->colorIndex(), 7);
  EXPECT_EQ(band->layerName(), kRoadHintFillLayer);
  band.close();
  EXPECT_EQ(Grade(bands[0]), L"主干路");
}

TEST_F(RoadHintFillTest, AllRoadsStackTheBandsByTheHintGradeOrder) {
  Road(0, 0, 100, 0, 7.5, 3, 0.0, L"宅间小路");
  Road(0, 50, 100, 50, 7.5, 3, 0.0, L"一级公路");
  Road(0, 100, 100, 100, 7.5, 3, 0.0, L"四级公路");
  Road(0, 150, 100, 150, 7.5, 3, 0.0, L"高速公路");
  Road(0, 200, 100, 200, 7.5, 3, 0.0, L"林荫道");
  HintFillAllRoads();
  // 高速公路 on top, then 四级公路 above 一级公路, 宅间小路 lowest; a grade of none of the fourteen gets no band.
  AcDbObjectIdArray bands = BandsInDrawOrder();
  ASSERT_EQ(bands.length(), 4);
  EXPECT_EQ(Grade(bands[0]), L"宅间小路");
  EXPECT_EQ(Grade(bands[1]), L"一级公路");
  EXPECT_EQ(Grade(bands[2]), L"四级公路");
  EXPECT_EQ(Grade(bands[3]), L"高速公路");
  // Again: the old bands are replaced, not doubled.
  HintFillAllRoads();
  EXPECT_EQ(BandsInDrawOrder().length(), 4);
}

TEST_F(RoadHintFillTest, GradeFillAddsBandsAndSortsAll) {
  Road(0, 0, 100, 0, 7.5, 3, 0.0, L"支路");
  Road(0, 50, 100, 50, 7.5, 3, 0.0, L"主干路");
  HintFillRoadsOfGrade(L"支路");
  HintFillRoadsOfGrade(L"主干路");
  HintFillRoadsOfGrade(L"支路");
  const AcDbObjectIdArray bands = BandsInDrawOrder();
  ASSERT_EQ(bands.length(), 3);
  EXPECT_EQ(Grade(bands[0]), L"支路");
  EXPECT_EQ(Grade(bands[1]), L"支路");
  EXPECT_EQ(Grade(bands[2]), L"主干路");
}

TEST_F(RoadHintFillTest, RecordsAndSkippedCentreLines) {
  const AcDbObjectId centre = Road(0, 0, 100, 0, 7.5, 3);
  // A two-vertex centre line of zero length gets no band.
  const AcDbObjectId dot = Road(5, 5, 5, 5, 7.5, 0);
  AcDbObjectIdArray centres;
  centres.append(dot);
  DrawRoadHintFills(centres);
  AcDbObjectIdArray bands;
  SelectAllRoadHintFills(bands);
  EXPECT_TRUE(bands.isEmpty());
  EXPECT_EQ(IsRoadHintFill(centre), 0);
  ASSERT_EQ(SetRoadHintFillGrade(centre, L"支路"), 1);
  EXPECT_EQ(IsRoadHintFill(centre), 1);
  AcDbObjectIdArray same;
  FilterRoadHintFillsByGrade(AcDbObjectIdArray{centre}, L"支路", same);
  EXPECT_EQ(same.length(), 1);
  FilterRoadHintFillsByGrade(AcDbObjectIdArray{centre}, L"支", same);
  EXPECT_TRUE(same.isEmpty());
  // Erased, its record still reads but it is no longer selected.
  ArxEntity::Arx_EraseEntity(centre);
  CString grade;
  EXPECT_EQ(GetRoadHintFillGrade(centre, grade), 1);
  SelectAllRoadHintFills(bands);
  EXPECT_TRUE(bands.isEmpty());
}

TEST_F(RoadHintFillTest, SwitchFollowsTheFirstBand) {
  Road(0, 0, 100, 0, 7.5, 3);
  Road(0, 50, 100, 50, 7.5, 3);
  HintFillAllRoads();
  AcDbObjectIdArray bands;
  SelectAllRoadHintFills(bands);
  ASSERT_EQ(bands.length(), 2);
  ArxEntity::Arx_setVisibility(bands[0], false);
  ToggleRoadHintFill();
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(bands[0]), 1);
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(bands[1]), 1);
  ToggleRoadHintFill();
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(bands[0]), 0);
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(bands[1]), 0);
}

}  // namespace
