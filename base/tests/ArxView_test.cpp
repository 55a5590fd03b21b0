#include "base/ArxView.h"

#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/line.h"
#include "ed/currentview.h"
#include "ed/sysvars.h"
#include "ed/ucs.h"

namespace {

class ArxViewTest : public testing::Test {
 protected:
  void SetUp() override {
    korvel::resetSysVars();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    korvel::resetSysVars();
  }
  static void expectView(const AcGePoint3d& center, double size) {
    const AcGePoint3d c = korvel::sysVarPoint(L"VIEWCTR");
    EXPECT_NEAR(c.x, center.x, 1e-9);
    EXPECT_NEAR(c.y, center.y, 1e-9);
    EXPECT_NEAR(korvel::sysVarReal(L"VIEWSIZE"), size, 1e-9);
  }
  AcDbDatabase db_;
};

TEST_F(ArxViewTest, ZoomingToAnEntityUsesItsExtentsTimesTheFactor) {
  AcDbObjectId id;
  auto* line = new AcDbLine({10, 20, 0}, {30, 60, 0});
  ASSERT_EQ(ArxEntity::Arx_addToModelSpace(line, id), Acad::eOk);
  line->close();
  const struct {
    int factor;
    double size;
  } cases[] = {{0, 40}, {1, 40}, {2, 80}};
  for (const auto& c : cases) {
    ASSERT_EQ(ArxView::Arx_DispEntToView(id, 3, c.factor), 1);
    expectView({20, 40, 0}, c.size);
  }
  EXPECT_EQ(ArxView::Arx_DispEntToView(AcDbObjectId::kNull, 3, 1), 0);
}

TEST_F(ArxViewTest, ZoomingInATurnedUcsKeepsTheCentreAndFitsTheTurnedWindow) {
  ASSERT_TRUE(acedSetCurrentUCS(AcGeMatrix3d().setCoordSystem({5, 2, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1})));
  // A window 10 wide along the UCS x axis stands 10 high on the plan-view screen.
  ArxView::Arx_ZoomViewOfWH({5, 5, 0}, 10, 4);
  expectView({5, 5, 0}, 10);
  AcDbViewTableRecord view;
  ArxView::Arx_getCurView(view);
  EXPECT_NEAR(view.height(), 10, 1e-9);
  EXPECT_EQ(view.viewDirection(), AcGeVector3d(0, 0, 1));
  // The UCS point (5, 5) is the world point (0, 7); the plan view's display origin is the target,
  // the UCS origin (5, 2).
  EXPECT_NEAR(view.centerPoint().x, -5, 1e-9);
  EXPECT_NEAR(view.centerPoint().y, 5, 1e-9);
}

TEST_F(ArxViewTest, CapturedViewRestoresTheView) {
  ArxView::Arx_ZoomViewOfWH({100, 50, 0}, 20, 30);
  AcDbViewTableRecord view;
  ArxView::Arx_getCurView(view);
  ArxView::Arx_ZoomViewOfWH({0, 0, 0}, 500, 500);
  ASSERT_EQ(acedSetCurrentView(&view, nullptr), Acad::eOk);
  expectView({100, 50, 0}, 30);
}

TEST_F(ArxViewTest, PointsMapToPixelsFromTheUpperLeftCorner) {
  // The default view: centre (210, 148.5), 297 high on a 1600 x 900 screen, 0.33 units a pixel.
  const struct {
    AcGePoint3d point;
    CPoint pixel;
  } cases[] = {
      {{210, 148.5, 0}, {800, 450}},
      {{243.1, 132, 0}, {900, 500}},
      {{210 - 800 * 0.33 + 0.1, 148.5 + 450 * 0.33 - 0.1, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    CPoint pixel;
    ArxView::Arx_AcGePtToScreen(c.point, pixel);
    EXPECT_EQ(pixel, c.pixel);
  }
  korvel::SysVarValue none;
  none.type = korvel::VarType::kReal;
  ASSERT_TRUE(korvel::setSysVarInternal(L"VIEWSIZE", none));
  CPoint untouched(7, 8);
  ArxView::Arx_AcGePtToScreen({1, 1, 0}, untouched);
  EXPECT_EQ(untouched, CPoint(7, 8));
}

}  // namespace
