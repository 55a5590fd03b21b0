#include <gtest/gtest.h>

#include <memory>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "session.h"

// An axis-aligned box: enough geometry for selection by extents.
class SelBox : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(SelBox);
  AcGePoint3d lo, hi;

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& e) const override {
    e = AcDbExtents(lo, hi);
    return Acad::eOk;
  }
};
ACRX_DXF_DEFINE_MEMBERS(SelBox, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, SELBOX, KorvelTests);

namespace {

class DatabaseSelectionTest : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    add({0, 0, 0}, {1, 1, 0});
    add({5, 5, 0}, {20, 6, 0});
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    Session::TearDown();
  }
  void add(const AcGePoint3d& lo, const AcGePoint3d& hi) {
    auto* box = new SelBox();
    box->lo = lo;
    box->hi = hi;
    box->setDatabaseDefaults(db_.get());
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, box), Acad::eOk);
    box->close();
    ids_.push_back(id);
  }
  std::vector<AcDbObjectId> selected(ads_name ss) {
    std::vector<AcDbObjectId> out;
    Adesk::Int32 n = 0;
    acedSSLength(ss, &n);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name e;
      acedSSName(ss, i, e);
      AcDbObjectId id;
      acdbGetObjectId(id, e);
      out.push_back(id);
    }
    acedSSFree(ss);
    return out;
  }

  std::unique_ptr<AcDbDatabase> db_;
  std::vector<AcDbObjectId> ids_;
};

TEST_F(DatabaseSelectionTest, WindowCrossingAllAndLast) {
  ads_name ss;
  ads_point a = {-1, -1, 0}, b = {10, 10, 0};
  ASSERT_EQ(acedSSGet(L"W", a, b, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{ids_[0]});
  ASSERT_EQ(acedSSGet(L"C", a, b, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), ids_);
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), ids_);
  ASSERT_EQ(acedSSGet(L"L", nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{ids_[1]});
}

TEST_F(DatabaseSelectionTest, FiltersByTypeAndLayer) {
  ResbufChain filter(acutBuildList(0, L"SELBOX", 8, L"0", 0));
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter.get(), ss), RTNORM);
  EXPECT_EQ(selected(ss).size(), 2u);
  ResbufChain otherLayer(acutBuildList(8, L"道路*", 0));
  EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, otherLayer.get(), ss), RTERROR);
  ResbufChain xdata(acutBuildList(-3, 1001, L"道路中心线", 0));
  EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, xdata.get(), ss), RTERROR);
}

TEST_F(DatabaseSelectionTest, PicksFindTheEntityUnderThePoint) {
  script(L"0.5,0.5\n100,100\n");
  ads_name e;
  ads_point p;
  ASSERT_EQ(acedEntSel(nullptr, e, p), RTNORM);
  AcDbObjectId id;
  acdbGetObjectId(id, e);
  EXPECT_EQ(id, ids_[0]);
  EXPECT_EQ(acedEntSel(nullptr, e, p), RTERROR);
}

TEST_F(DatabaseSelectionTest, FenceAndPolygons) {
  const double f0[3] = {10, 0, 0}, f1[3] = {10, 10, 0};
  ResbufChain fence(acutBuildList(RTPOINT, f0, RTPOINT, f1, 0));
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"F", fence.get(), nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{ids_[1]});
  const double s0[3] = {-2, -2, 0}, s1[3] = {3, -2, 0}, s2[3] = {3, 3, 0}, s3[3] = {-2, 3, 0};
  ResbufChain square(acutBuildList(RTPOINT, s0, RTPOINT, s1, RTPOINT, s2, RTPOINT, s3, 0));
  ASSERT_EQ(acedSSGet(L"WP", square.get(), nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{ids_[0]});
}

TEST_F(DatabaseSelectionTest, ZoomExtentsShowsTheWholeDrawing) {
  script(L"ZOOM\nE\n");
  line().runCommandLoop();
  EXPECT_DOUBLE_EQ(korvel::sysVarPoint(L"VIEWCTR").x, 10);
  EXPECT_DOUBLE_EQ(korvel::sysVarPoint(L"VIEWCTR").y, 3);
  EXPECT_DOUBLE_EQ(korvel::sysVarReal(L"VIEWSIZE"), 20 * 900.0 / 1600.0);
}

}  // namespace
