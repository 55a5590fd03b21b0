// The hatch tools on small drawings: cut-outs and their restore, pattern moves and boundary rebuilds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/ArxPolyline.h"
#include "base/ArxUCS.h"
#include "base/tests/script_fixture.h"
#include "common/HatchOrigin.h"
#include "common/bhatch.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/hatch.h"
#include "db/layer.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/text.h"
#include "db/ucs.h"
#include "ge/tolerance.h"
#include "tools/frame/HatchBound.h"
#include "tools/frame/HatchCutOut.h"
#include "tools/frame/HatchLoopRestore.h"
#include "tools/frame/HatchPatternMove.h"
#include "win/module.h"

namespace {

class HatchTools : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    korvelSetInstallFolder(std::filesystem::path(KORVEL_INSTALL_IMAGE).wstring());
  }
  AcDbObjectId Rectangle(double x0, double y0, double x1, double y1) {
    AcArray<AcGePoint3d> corners;
    for (const AcGePoint3d& p : {AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y0, 0), AcGePoint3d(x1, y1, 0),
                                 AcGePoint3d(x0, y1, 0)})
      corners.append(p);
    AcArray<double> bulges;
    for (int k = 0; k < 4; ++k) bulges.append(0.0);
    return ArxPolyline::Arx_CreateClosePolyine(corners, bulges);
  }
  AcDbObjectId Circle(double x, double y, double r) { return add(new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, r)); }
  // An ANSI31 hatch made by the host's command over the outlines, on layer "绿地".
  AcDbObjectId Hatch(const AcDbObjectIdArray& outlines, double angleDegrees = 30) {
    const IdSelectionSet set(outlines);
    const AcDbObjectId hatch = BhatchPattern(set.get(), L"ANSI31", 2.0, angleDegrees);
    ArxEntity::Arx_ChangeEntLayer(hatch, L"绿地");
    ArxEntity::Arx_ChangeEntColor(hatch, 3);
    return hatch;
  }
  AcDbObjectIdArray Live() {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId());
    AcDbObjectIdArray ids;
    for (AcDbObjectId id : space->entityIds())
      if (!id.isErased()) ids.append(id);
    return ids;
  }
  AcDbObjectIdArray LiveHatches() {
    AcDbObjectIdArray hatches;
    for (const AcDbObjectId& id : Live()) {
      AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
      if (hatch.openStatus() == Acad::eOk) hatches.append(id);
    }
    return hatches;
  }
  static double Area(AcDbObjectId id) {
    AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
    double area = -1;
    if (hatch.openStatus() == Acad::eOk) hatch->getArea(area);
    return area;
  }
  static int Loops(AcDbObjectId id) {
    AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
    return hatch.openStatus() == Acad::eOk ? hatch->numLoops() : -1;
  }
  void Run(const std::wstring& lines, void (*command)()) {
    script(lines);
    command();
  }
};

// A circle cut into a 100 x 60 hatch: one hatch with the hole, same pattern, angle, layer and colour; the
// circle stays and nothing made for the cut-out is left.
TEST_F(HatchTools, CutOutKeepsThePatternAndLeavesOnlyTheNewHatch) {
  const AcDbObjectId square = Rectangle(0, 0, 100, 60);
  const AcDbObjectId hatch = Hatch({square});
  const AcDbObjectId circle = Circle(50, 30, 10);
  ASSERT_EQ(CutOutlineIntoHatch(circle), 1);
  EXPECT_TRUE(hatch.isErased());
  const AcDbObjectIdArray hatches = LiveHatches();
  ASSERT_EQ(hatches.length(), 1);
  EXPECT_NEAR(Area(hatches[0]), 6000 - AcGe::kPi * 100, 1e-6);
  AcDbObjectPointer<AcDbHatch> made(hatches[0], AcDb::kForRead);
  EXPECT_STREQ(made->patternName(), L"ANSI31");
  EXPECT_NEAR(made->patternAngle(), AcGe::kPi / 6, 1e-12);
  EXPECT_EQ(made->layerName(), L"绿地");
  EXPECT_EQ(made->colorIndex(), 3);
  made.close();
  EXPECT_EQ(Live().length(), 3);
  EXPECT_FALSE(circle.isErased());
  EXPECT_FALSE(square.isErased());
  CString x, y;
  EXPECT_EQ(GetHatchOriginXdata(hatches[0], x, y), 0);
}

// A second opening keeps the outer boundary and the first; the restore takes exactly the picked one away.
TEST_F(HatchTools, SecondOpeningThenItsRestore) {
  Hatch({Rectangle(0, 0, 100, 60)});
  Circle(50, 30, 10);
  ASSERT_EQ(CutOutlineIntoHatch(Circle(50, 30, 10)), 1);
  const AcDbObjectId window = Rectangle(10, 10, 20, 20);
  ASSERT_EQ(CutOutlineIntoHatch(window), 1);
  AcDbObjectId hatch = LiveHatches()[0];
  EXPECT_EQ(Loops(hatch), 3);
  EXPECT_NEAR(Area(hatch), 6000 - AcGe::kPi * 100 - 100, 1e-6);
  Run(L"15,10\n\n", RemoveLoopHatch);
  EXPECT_TRUE(window.isErased());
  EXPECT_EQ(Loops(hatch), 2);
  EXPECT_NEAR(Area(hatch), 6000 - AcGe::kPi * 100, 1e-6);
}

// The outer boundary is no opening: picking it removes nothing, and the user's outline stays.
TEST_F(HatchTools, RestoreNeverTakesTheOuterBoundary) {
  Hatch({Rectangle(0, 0, 100, 60)});
  ASSERT_EQ(CutOutlineIntoHatch(Rectangle(10, 10, 20, 20)), 1);
  const AcDbObjectId hatch = LiveHatches()[0];
  const AcDbObjectId outer = Rectangle(0, 0, 100, 60);
  Run(L"50,0\n\n", RemoveLoopHatch);
  EXPECT_FALSE(outer.isErased());
  EXPECT_EQ(Loops(hatch), 2);
}

TEST_F(HatchTools, RestorePicksOfOtherKindsAreRefused) {
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  Run(L"5,0\n\n", RemoveLoopHatch);
  EXPECT_NE(output.find(L"\n不能对该对象进行处理!"), std::wstring::npos);
}

// The cut-out fails where the outline's box crosses two hatches, or none; nothing made stays, the hatches
// stay as they were.
TEST_F(HatchTools, CutOutNeedsExactlyOneHatch) {
  Hatch({Rectangle(0, 0, 100, 60)});
  Hatch({Rectangle(110, 0, 200, 60)});
  const int before = Live().length();
  EXPECT_EQ(CutOutlineIntoHatch(Rectangle(90, 10, 120, 20)), 0);
  EXPECT_EQ(CutOutlineIntoHatch(Circle(50, 200, 5)), 0);
  EXPECT_EQ(Live().length(), before + 2);
}

// A text's box is cut out as a four-vertex ring (text 5 high, "乔木" two full-width characters: 10 x 5), and a
// circle outline is restored by the edge of the circle's loop.
TEST_F(HatchTools, TextBoxCutOutAndCircleRestore) {
  Hatch({Rectangle(0, 0, 100, 60)});
  auto* text = new AcDbText(AcGePoint3d(20, 20, 0), L"乔木", AcDbObjectId::kNull, 5.0, 0.0);
  const AcDbObjectId label = add(text);
  ASSERT_EQ(CutOutlineIntoHatch(label), 1);
  EXPECT_NEAR(Area(LiveHatches()[0]), 6000 - 50, 1e-6);
  const AcDbObjectId pit = Circle(70, 30, 10);
  ASSERT_EQ(CutOutlineIntoHatch(pit), 1);
  const AcDbObjectId hatch = LiveHatches()[0];
  EXPECT_EQ(Loops(hatch), 3);
  Run(L"80,30\n\n", RemoveLoopHatch);
  EXPECT_TRUE(pit.isErased());
  EXPECT_EQ(Loops(hatch), 2);
  EXPECT_NEAR(Area(hatch), 6000 - 50, 1e-6);
  EXPECT_FALSE(label.isErased());
}

// A hatch with a recorded pattern origin keeps it through the cut-out.
TEST_F(HatchTools, CutOutKeepsTheRecordedOrigin) {
  const AcDbObjectId hatch = Hatch({Rectangle(0, 0, 100, 60)});
  ASSERT_EQ(SetHatchOriginXdata(hatch, L"3", L"4"), 1);
  ASSERT_EQ(CutOutlineIntoHatch(Circle(50, 30, 10)), 1);
  const AcDbObjectId made = LiveHatches()[0];
  CString x, y;
  ASSERT_EQ(GetHatchOriginXdata(made, x, y), 1);
  EXPECT_EQ(x, CString(L"3"));
  EXPECT_EQ(y, CString(L"4"));
  AcDbObjectPointer<AcDbHatch> opened(made, AcDb::kForRead);
  EXPECT_EQ(opened->originPoint(), AcGePoint2d(3, 4));
}

// CAVERNHATCH: lines are filtered, a drawn outline is cut, "U" takes the last cut-out back whole.
TEST_F(HatchTools, CavernHatchFiltersDrawsAndUndoes) {
  const AcDbObjectId hatch = Hatch({Rectangle(0, 0, 100, 60)});
  add(new AcDbLine(AcGePoint3d(0, 80, 0), AcGePoint3d(10, 80, 0)));
  Run(L"5,80\nD\n40,20\n60,20\n60,40\nC\nU\n\n", CavernHatch);
  EXPECT_NE(output.find(L"\n该实体被过滤!"), std::wstring::npos);
  EXPECT_EQ(output.find(L"\n填充图案挖空失败!"), std::wstring::npos);
  EXPECT_FALSE(hatch.isErased());
  EXPECT_EQ(LiveHatches().length(), 1);
  EXPECT_EQ(LiveHatches()[0], hatch);
}

TEST_F(HatchTools, CavernHatchReportsAFailedCutOut) {
  Hatch({Rectangle(0, 0, 100, 60)});
  Circle(50, 200, 5);
  Run(L"50,205\n\n", CavernHatch);
  EXPECT_NE(output.find(L"\n填充图案挖空失败!"), std::wstring::npos);
}

// A shift by D writes D into a hatch without a record; a second shift adds to it. "PLOMUCS" stays at 0.
TEST_F(HatchTools, ShiftAddsTheDisplacementToTheRecord) {
  const AcDbObjectId square = Rectangle(0, 0, 100, 60);
  AcDbObjectIdArray boundary;
  boundary.append(square);
  Hatch(boundary);
  ShiftHatchPattern(LiveHatches()[0], boundary, L"ANSI31", 2.0, AcGe::kPi / 6, AcGePoint3d(1, 1, 0),
                    AcGePoint3d(6, 8, 0));
  ShiftHatchPattern(LiveHatches()[0], boundary, L"ANSI31", 2.0, AcGe::kPi / 6, AcGePoint3d(0, 0, 0),
                    AcGePoint3d(0.5, -1, 0));
  ASSERT_EQ(LiveHatches().length(), 1);
  const AcDbObjectId hatch = LiveHatches()[0];
  CString x, y;
  ASSERT_EQ(GetHatchOriginXdata(hatch, x, y), 1);
  EXPECT_EQ(x, CString(L"5.5"));
  EXPECT_EQ(y, CString(L"6"));
  AcDbObjectPointer<AcDbHatch> opened(hatch, AcDb::kForRead);
  EXPECT_EQ(opened->originPoint(), AcGePoint2d(5.5, 6));
  EXPECT_EQ(opened->layerName(), L"绿地");
  AcDbObjectId plom;
  ASSERT_EQ(ArxUCS::Arx_getCoordinate(L"PLOMUCS", plom), 1);
  AcDbObjectPointer<AcDbUCSTableRecord> record(plom, AcDb::kForRead);
  EXPECT_EQ(record->origin(), AcGePoint3d(0, 0, 0));
}

// ADJUSTHATCHARRAY on a hatch whose boundary is gone: the temporary boundary goes again, whether or not the
// points were given; only the first selected hatch moves.
TEST_F(HatchTools, AdjustHatchArrayLeavesNoTemporaryBoundary) {
  const AcDbObjectId square = Rectangle(0, 0, 100, 60);
  Hatch({square});
  ArxEntity::Arx_EraseEntity(square);
  const int before = Live().length();
  Run(L"W\n-10,-10\n110,70\n\n0,0\n*cancel*\n", AdjustHatchArray);
  EXPECT_EQ(Live().length(), before);
  Run(L"W\n-10,-10\n110,70\n\n0,0\n2,3\n", AdjustHatchArray);
  EXPECT_EQ(Live().length(), before);
  CString x, y;
  ASSERT_EQ(GetHatchOriginXdata(LiveHatches()[0], x, y), 1);
  EXPECT_EQ(x, CString(L"2"));
  EXPECT_EQ(y, CString(L"3"));
}

TEST_F(HatchTools, SelectionWithoutAHatchIsTold) {
  Rectangle(0, 0, 10, 10);
  Run(L"W\n-1,-1\n20,20\n\n", MakeHatchBound);
  EXPECT_NE(output.find(L"\n没有选择到填充实体!"), std::wstring::npos);
  output.clear();
  Run(L"W\n-1,-1\n20,20\n\n", AdjustHatchArray);
  EXPECT_NE(output.find(L"\n没有选择到填充实体!"), std::wstring::npos);
}

// One polyline loop gives one boundary polyline on the hatch's layer.
TEST_F(HatchTools, BoundaryOfAPolylineLoopOnTheHatchLayer) {
  const AcDbObjectId square = Rectangle(0, 0, 100, 60);
  Hatch({square});
  ArxEntity::Arx_EraseEntity(square);
  const AcDbObjectIdArray before = Live();
  Run(L"W\n-10,-10\n110,70\n\n", MakeHatchBound);
  const AcDbObjectIdArray after = Live();
  ASSERT_EQ(after.length(), before.length() + 1);
  AcDbObjectPointer<AcDbPolyline> bound(after.last(), AcDb::kForRead);
  ASSERT_EQ(bound.openStatus(), Acad::eOk);
  EXPECT_EQ(bound->layerName(), L"绿地");
  EXPECT_EQ(bound->numVerts(), 4u);
  EXPECT_TRUE(bound->isClosed());
  double area = 0;
  bound->getArea(area);
  EXPECT_NEAR(area, 6000, 1e-9);
}

}  // namespace
