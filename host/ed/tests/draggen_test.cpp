#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/blocktable.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/draggen.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "session.h"

namespace {

std::vector<AcGePoint3d>& cursors() {
  static std::vector<AcGePoint3d> seen;
  return seen;
}

// Moves from the origin to the cursor, as the modules' callbacks do.
int translate(ads_point pt, ads_matrix mt) {
  cursors().emplace_back(pt[0], pt[1], pt[2]);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) mt[r][c] = r == c && r < 3 ? 1.0 : 0.0;
  for (int r = 0; r < 3; ++r) mt[r][3] = pt[r];
  return RTNORM;
}

class DragGen : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    cursors().clear();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_->modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    space->appendAcDbEntity(lineId_, line);
    line->close();
    ads_name name;
    acdbGetAdsName(name, lineId_);
    korvel::newSelectionSet({korvel::entityName(name)}, set_);
  }
  void TearDown() override {
    acedSSFree(set_);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    Session::TearDown();
  }
  AcGePoint3d lineEnd() {
    AcDbObjectPointer<AcDbLine> line(lineId_, AcDb::kForRead);
    return line->endPoint();
  }

  ads_name set_ = {0, 0};
  AcDbObjectId lineId_;

 private:
  std::unique_ptr<AcDbDatabase> db_;
};

TEST_F(DragGen, CallbackSeesEverySampleAndThePointThatEndsTheDrag) {
  script(L"drag 1,1\ndrag 2,2\n5,6\n");
  ads_point p = {0, 0, 0};
  ASSERT_EQ(acedDragGen(set_, L"\n指定插入点:", 0, translate, p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 5);
  EXPECT_DOUBLE_EQ(p[1], 6);
  ASSERT_EQ(cursors().size(), 3u);
  EXPECT_TRUE(cursors()[0].isEqualTo(AcGePoint3d(1, 1, 0)));
  EXPECT_EQ(output, L"\n指定插入点:5,6");
  // The set stays where it is: moving it is the caller's business.
  EXPECT_TRUE(lineEnd().isEqualTo(AcGePoint3d(1, 0, 0)));
}

TEST_F(DragGen, KeywordEnterAndEsc) {
  script(L"drag 1,1\nd\n\n*cancel*\n");
  ads_point p = {0, 0, 0};
  acedInitGet(0, L"Done");
  ASSERT_EQ(acedDragGen(set_, L"\n指定插入点[退出<D>]:", 0, translate, p), RTKWORD);
  ACHAR kw[16];
  acedGetInput(kw);
  EXPECT_STREQ(kw, L"Done");
  EXPECT_EQ(acedDragGen(set_, L"\n指定插入点:", 0, translate, p), RTNONE);
  EXPECT_EQ(acedDragGen(set_, L"\n指定插入点:", 0, translate, p), RTCAN);
  EXPECT_EQ(cursors().size(), 1u);
  EXPECT_FALSE(line().failed());
}

TEST_F(DragGen, ANameThatIsNoSetIsAnError) {
  script(L"1,1\n");
  ads_name none = {0, 0};
  ads_point p;
  EXPECT_EQ(acedDragGen(none, L"\n指定插入点:", 0, translate, p), RTERROR);
  EXPECT_TRUE(output.empty());
}

}  // namespace
