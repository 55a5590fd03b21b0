// Road colour fills over whole roads: each fill's area is the strip between the road's edges, straight and on a
// bend; groups, layer, closing lines, draw order and the show/hide switch.
#include "roads/annotation/RoadColorFill.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/ArxEntity.h"
#include "db/hatch.h"
#include "db/line.h"
#include "roads/annotation/tests/fill_fixture.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadRecords.h"

namespace {

class RoadColorFillTest : public FillFixture {
 protected:
  static int ColourIndex(AcDbObjectId id) {
    AcDbEntityPointer entity(id, AcDb::kForRead);
    return entity->colorIndex();
  }
  static bool IsHatch(AcDbObjectId id) {
    AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
    return hatch.openStatus() == Acad::eOk;
  }
};

TEST_F(RoadColorFillTest, StraightRoadGetsItsCarriagewayAndBothSidewalks) {
  const AcDbObjectId centre = Road(0, 0, 100, 0, 7.5, 3);
  AcDbObjectIdArray hatches;
  ColorFillRoad(centre, hatches);
  ASSERT_EQ(hatches.length(), 3);
  EXPECT_NEAR(Area(hatches[0]), 100 * 15, 1e-6);
  EXPECT_NEAR(Area(hatches[1]), 100 * 3, 1e-6);
  EXPECT_NEAR(Area(hatches[2]), 100 * 3, 1e-6);
  EXPECT_EQ(ColourIndex(hatches[0]), 3);
  EXPECT_EQ(ColourIndex(hatches[1]), 2);
  for (const AcDbObjectId& hatch : hatches) EXPECT_EQ(Layer(hatch), kRoadColorFillLayer);
  // One group for the carriageway (four closing lines and the hatch), one for each sidewalk strip (two lines).
  const std::vector<AcDbObjectIdArray> groups = Groups(db_);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].length(), 5);
  EXPECT_EQ(groups[0].last(), hatches[0]);
  EXPECT_EQ(groups[1].length(), 3);
  EXPECT_EQ(groups[2].length(), 3);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(groups[0][i]), 0);
    EXPECT_EQ(Layer(groups[0][i]), kRoadColorFillLayer);
    EXPECT_EQ(ColourIndex(groups[0][i]), 3);
  }
}

TEST_F(RoadColorFillTest, BendFillsTheAnnulusSectorsBetweenTheEdges) {
  // A quarter circle of radius 100 about the origin, turning left: edges at radii 88 and 112, sidewalks out to
  // 85 and 115.
  const AcDbObjectId centre = Road(100, 0, 0, 100, 12, 3, std::tan(M_PI / 8));
  AcDbObjectIdArray hatches;
  ColorFillRoad(centre, hatches);
  ASSERT_EQ(hatches.length(), 3);
  EXPECT_NEAR(Area(hatches[0]), M_PI / 4 * (112 * 112 - 88 * 88), 1e-6);
  EXPECT_NEAR(Area(hatches[1]), M_PI / 4 * (88 * 88 - 85 * 85), 1e-6);
  EXPECT_NEAR(Area(hatches[2]), M_PI / 4 * (115 * 115 - 112 * 112), 1e-6);
}

TEST_F(RoadColorFillTest, OneSidedRoadIsFilledFromTheCentreStart) {
  const AcDbObjectId centre = Road(0, 0, 100, 0, 7.5, 3);
  AcDbObjectIdArray right;
  GetRoadRightLines(centre, right);
  for (const AcDbObjectId& edge : right) ArxEntity::Arx_EraseEntity(edge);
  AcDbObjectIdArray hatches;
  ColorFillRoad(centre, hatches);
  ASSERT_EQ(hatches.length(), 2);
  // The triangle from the centre line's start to both ends of the edge, then the sidewalk strip.
  EXPECT_NEAR(Area(hatches[0]), 100 * 7.5 / 2, 1e-6);
  EXPECT_NEAR(Area(hatches[1]), 100 * 3, 1e-6);
  EXPECT_EQ(Groups(db_).size(), 1u);
}

TEST_F(RoadColorFillTest, UnfillableRoadsLeaveNothingBehind) {
  const AcDbObjectId hidden = Road(0, 0, 100, 0, 7.5, 3);
  ArxEntity::Arx_setVisibility(hidden, false);
  // One carriageway edge with two sidewalks: no usable set of edges.
  const AcDbObjectId lopsided = Road(0, 100, 100, 100, 7.5, 3);
  AcDbObjectIdArray carriageways;
  GetRoadCarriagewayLines(lopsided, carriageways);
  ArxEntity::Arx_EraseEntity(carriageways[1]);
  const AcDbObjectIdArray before = DrawOrder();
  AcDbObjectIdArray hatches;
  ColorFillRoad(hidden, hatches);
  EXPECT_TRUE(hatches.isEmpty());
  ColorFillRoad(lopsided, hatches);
  EXPECT_TRUE(hatches.isEmpty());
  ColorFillRoad(AcDbObjectId(), hatches);
  EXPECT_TRUE(hatches.isEmpty());
  EXPECT_TRUE(Groups(db_).empty());
  EXPECT_EQ(DrawOrder().length(), before.length());
}

TEST_F(RoadColorFillTest, EdgesThatEncloseNothingLeaveNoClosingLines) {
  // Sidewalk edges laid on top of the carriageway edges: the strips between them have no area.
  const AcDbObjectId centre = Road(0, 0, 100, 0, 7.5, 0.0);
  AcDbObjectIdArray carriageways;
  GetRoadCarriagewayLines(centre, carriageways);
  SetRoadSidewalkHandles(centre, carriageways);
  const int entities = DrawOrder().length();
  AcDbObjectIdArray hatches;
  ColorFillRoad(centre, hatches);
  ASSERT_EQ(hatches.length(), 1);
  // The carriageway's four lines and hatch stay; the two strips' lines are gone again.
  EXPECT_EQ(DrawOrder().length(), entities + 5);
  EXPECT_EQ(Groups(db_).size(), 1u);
}

TEST_F(RoadColorFillTest, ListSendsItsHatchesToTheBottomLastMadeLowest) {
  AcDbObjectIdArray centres;
  centres.append(Road(0, 0, 100, 0, 7.5, 3));
  centres.append(Road(0, 100, 100, 100, 7.5, 0.0));
  ColorFillRoadList(centres);
  const AcDbObjectIdArray order = DrawOrder();
  ASSERT_GE(order.length(), 4);
  EXPECT_TRUE(IsHatch(order[0]) && IsHatch(order[1]) && IsHatch(order[2]) && IsHatch(order[3]));
  EXPECT_FALSE(IsHatch(order[4]));
  // The second road's carriageway was made last.
  EXPECT_NEAR(Area(order[0]), 100 * 15, 1e-6);
  EXPECT_NEAR(Area(order[3]), 100 * 15, 1e-6);
  EXPECT_NEAR(Area(order[1]), 300, 1e-6);
}

TEST_F(RoadColorFillTest, ToggleFlipsEachHatchAndLeavesClosingLinesHidden) {
  AcDbObjectIdArray hatches;
  ColorFillRoad(Road(0, 0, 100, 0, 7.5, 3), hatches);
  ArxEntity::Arx_setVisibility(hatches[1], false);
  ToggleRoadColorFill();
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(hatches[0]), 0);
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(hatches[1]), 1);
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(hatches[2]), 0);
  for (const AcDbObjectIdArray& group : Groups(db_))
    for (const AcDbObjectId& id : group) {
      if (!IsHatch(id)) {
        EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(id), 0);
      }
    }
  // Everything on the layer lies under the roads.
  const AcDbObjectIdArray order = DrawOrder();
  for (int i = 0; i < 3 + 8; ++i) EXPECT_EQ(Layer(order[i]), kRoadColorFillLayer) << i;
}

}  // namespace
