#include "base/ArxCurve.h"

#include <gtest/gtest.h>

#include <numbers>

#include "base/ArxLayer.h"
#include "base/tests/drawing_fixture.h"
#include "db/circle.h"
#include "db/layer.h"
#include "db/line.h"

namespace {

using ArxCurveTest = DrawingFixture;

TEST_F(ArxCurveTest, EndMidAndClosestPoints) {
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {10, 0, 0}));
  AcGePoint3d start, end, mid, closest;
  EXPECT_EQ(ArxCurve::Arx_GetCurveSEPoint(line, start, end), 1);
  EXPECT_EQ(start, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(end, AcGePoint3d(10, 0, 0));
  EXPECT_EQ(ArxCurve::Arx_GetCurveMidPoint(line, mid), 1);
  EXPECT_EQ(mid, AcGePoint3d(5, 0, 0));
  EXPECT_EQ(ArxCurve::Arx_getClosestPointTo(line, {12, 3, 0}, closest), 1);
  EXPECT_EQ(closest, AcGePoint3d(10, 0, 0));
}

TEST_F(ArxCurveTest, AreaOfAClosedCurve) {
  const AcDbObjectId circle = add(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 2));
  double area = -1;
  EXPECT_EQ(ArxCurve::Arx_GetCurveArea(circle, area), 1);
  EXPECT_DOUBLE_EQ(area, 4 * std::numbers::pi);
}

TEST_F(ArxCurveTest, PointsAtEqualDistancesStopShortOfTheEnd) {
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {10, 0, 0}));
  struct Case {
    double step;
    int result;
    AcArray<AcGePoint3d> points;
  };
  const Case cases[] = {{3, 1, {{3, 0, 0}, {6, 0, 0}, {9, 0, 0}}},
                        {5, 1, {{5, 0, 0}}},
                        {10, 0, {}},
                        {12, 0, {}},
                        {0, 0, {}},
                        {-1, 0, {}}};
  for (const Case& c : cases) {
    AcArray<AcGePoint3d> points{{1, 1, 1}};
    EXPECT_EQ(ArxCurve::Arx_TakePartPoint(line, c.step, points), c.result) << c.step;
    EXPECT_EQ(points, c.points) << c.step;
  }
}

TEST_F(ArxCurveTest, ClosedCurveIsMeasuredByItsEndParameter) {
  const AcDbObjectId circle = add(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 10 / std::numbers::pi));
  AcArray<AcGePoint3d> points;
  ASSERT_EQ(ArxCurve::Arx_TakePartPoint(circle, 5, points), 1);
  ASSERT_EQ(points.length(), 3);
  const double r = 10 / std::numbers::pi;
  EXPECT_TRUE(points[0].isEqualTo({0, r, 0}, AcGeTol()));
  EXPECT_TRUE(points[1].isEqualTo({-r, 0, 0}, AcGeTol()));
  EXPECT_TRUE(points[2].isEqualTo({0, -r, 0}, AcGeTol()));
}

TEST_F(ArxCurveTest, IdsThatAreNoCurveAnswerZero) {
  AcDbObjectId layer;
  ASSERT_EQ(ArxLayer::Arx_CreateLayer(L"L", layer), 1);
  for (AcDbObjectId id : {AcDbObjectId::kNull, layer}) {
    AcGePoint3d a(1, 1, 1), b(2, 2, 2);
    EXPECT_EQ(ArxCurve::Arx_GetCurveSEPoint(id, a, b), 0);
    EXPECT_EQ(a, AcGePoint3d(1, 1, 1));
    EXPECT_EQ(ArxCurve::Arx_GetCurveMidPoint(id, a), 0);
    EXPECT_EQ(ArxCurve::Arx_getClosestPointTo(id, {0, 0, 0}, a), 0);
    double area = 5;
    EXPECT_EQ(ArxCurve::Arx_GetCurveArea(id, area), 0);
    EXPECT_EQ(area, 0);
    AcArray<AcGePoint3d> points{{1, 1, 1}};
    EXPECT_EQ(ArxCurve::Arx_TakePartPoint(id, 1, points), 0);
    EXPECT_TRUE(points.isEmpty());
  }
}

}  // namespace
