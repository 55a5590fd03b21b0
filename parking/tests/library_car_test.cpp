#include "parking/library_car.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/tests/drawing_fixture.h"
#include "db/blocktable.h"
#include "db/open.h"
#include "db/polyline.h"

namespace {

class LibraryCar : public DrawingFixture {
 protected:
  // A block "car": the body of 小汽车01, 4.8 long and 1.8 wide about its origin.
  AcDbObjectId carBlock() {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db_.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"car");
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    table->close();
    auto* body = new AcDbPolyline;
    const double c[4][2] = {{-2.4, -0.9}, {2.4, -0.9}, {2.4, 0.9}, {-2.4, 0.9}};
    for (unsigned i = 0; i < 4; ++i) body->addVertexAt(i, AcGePoint2d(c[i][0], c[i][1]));
    body->setClosed(true);
    AcDbObjectId entity;
    record->appendAcDbEntity(entity, body);
    body->close();
    record->close();
    return id;
  }
};

struct Turned {
  double degrees;
  double xSize, ySize;
};

class CarSize : public LibraryCar, public testing::WithParamInterface<Turned> {};

// The car turned by r covers (4.8|cos r| + 1.8|sin r|) x (4.8|sin r| + 1.8|cos r|): 4.8 x 1.8 unturned,
// 1.8 x 4.8 at 90 degrees, 6.6 / sqrt(2) = 4.666905 each way at 45, 5.056922 x 3.958846 at 30.
TEST_P(CarSize, IsMeasuredTurnedAsItWillStand) {
  const Turned& turned = GetParam();
  const AcDbObjectId block = carBlock();
  double x = 0, y = 0;
  ASSERT_TRUE(CarBlockSize(block, turned.degrees * M_PI / 180, x, y));
  EXPECT_NEAR(x, turned.xSize, 1e-6);
  EXPECT_NEAR(y, turned.ySize, 1e-6);
  AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) EXPECT_TRUE(id.isErased()) << "the trial car is erased";
}

INSTANTIATE_TEST_SUITE_P(Rotations, CarSize,
                         testing::Values(Turned{0, 4.8, 1.8}, Turned{90, 1.8, 4.8}, Turned{45, 4.666905, 4.666905},
                                         Turned{30, 5.056922, 3.958846}));

}  // namespace
