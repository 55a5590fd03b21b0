// The module frame: the command table, the reactor that closes the road tip, the drag callback and the
// settings record's defaults.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "roads/model/CDocData.h"
#include "roads/model/CRoadCommandReactor.h"
#include "roads/model/RoadFrame.h"

namespace {

class CountingMonitor : public AcEdInputPointMonitor {
 public:
  explicit CountingMonitor(int& deleted) : deleted_(deleted) {}
  ~CountingMonitor() override { ++deleted_; }
  Acad::ErrorStatus monitorInputPoint(bool&, ACHAR*&, AcGiViewportDraw*, AcApDocument*, bool, int,
                                      const AcGePoint3d&, const AcGePoint3d&, const AcGePoint3d&,
                                      const AcGePoint3d&, const AcGePoint3d&, int, const AcGePoint3d&,
                                      const ACHAR*) override {
    return Acad::eOk;
  }

 private:
  int& deleted_;
};

TEST(RoadFrameTest, TableRowsPrintTheirTitles) {
  const auto table = RoadCommandTable();
  ASSERT_EQ(table.size(), RoadCommandHandlers().size());
  EXPECT_STREQ(table[0].name, L"DRAWROAD");
  EXPECT_STREQ(table[0].title, L"\n道路绘制:");
  EXPECT_STREQ(table[1].name, L"SHOWHIDECENTERROAD");
  EXPECT_STREQ(table[1].title, L"\n道路中心线显示开关:");
}

// Any command but LOOKFORROADDATA, a cancel, a failure and a double or right click close the tip.
TEST(RoadFrameTest, ReactorClosesTheTipOfTheCurrentDrawing) {
  auto& tips = RoadDocData().tipWindows;
  AcApDocument* current = acDocManager->curDocument();
  int deleted = 0;
  CRoadCommandReactor reactor;
  const std::function<void()> closers[] = {
      [&] { reactor.commandWillStart(L"LINE"); },      [&] { reactor.commandCancelled(L"LOOKFORROADDATA"); },
      [&] { reactor.commandFailed(L"LOOKFORROADDATA"); }, [&] { reactor.beginDoubleClick(AcGePoint3d()); },
      [&] { reactor.beginRightClick(AcGePoint3d()); },
  };
  for (const auto& close : closers) {
    tips[current] = std::make_unique<CountingMonitor>(deleted);
    reactor.commandWillStart(L"LOOKFORROADDATA");
    EXPECT_NE(tips[current], nullptr);
    close();
    EXPECT_EQ(tips[current], nullptr);
  }
  EXPECT_EQ(deleted, 5);
  tips.erase(current);
}

TEST(RoadFrameTest, DragMovesFromTheBasePointToTheCursor) {
  RoadDocData().dragBasePoint = AcGePoint3d(1, 2, 0);
  ads_point cursor = {4, 6, 1};
  ads_matrix matrix;
  EXPECT_EQ(DragMoveTransform(cursor, matrix), RTNORM);
  EXPECT_EQ(matrix[0][3], 3);
  EXPECT_EQ(matrix[1][3], 4);
  EXPECT_EQ(matrix[2][3], 1);
  EXPECT_EQ(matrix[0][0], 1);
  EXPECT_EQ(matrix[0][1], 0);
  RoadDocData().dragBasePoint = AcGePoint3d();
}

TEST(RoadFrameTest, SettingsStartWithTheirDefaults) {
  const CDocData& s = RoadDocData();
  EXPECT_EQ(s.m_dTransectTotalWidth, 80.0);
  EXPECT_EQ(s.m_dTransectBeltRight, 0.0);
  EXPECT_EQ(s.m_strSideLamp, L"立面灯01.DWG");
  EXPECT_EQ(s.m_hintFillColor.colorIndex(), 7);
  EXPECT_EQ(s.m_sidewalkFillColor.colorIndex(), 2);
  EXPECT_EQ(s.m_strBeltOffset, L"33.5");
  EXPECT_EQ(s.layByLength2, 5.0);
  EXPECT_EQ(s.flareWidenedLength, 20.0);
  EXPECT_EQ(s.greenBeltWidth, 3.0);
}

}  // namespace

// Remembered lengths follow the drawing's unit: a metre value shown in a millimetre drawing is 1000 times
// larger, and back; any non-zero flag is millimetres.
TEST(RoadFrameTest, RememberedValuesFollowTheDrawingsUnit) {
  EXPECT_EQ(ConvertRememberedValue(5, 0, 0), 5);
  EXPECT_EQ(ConvertRememberedValue(5, 0, 1), 5000);
  EXPECT_EQ(ConvertRememberedValue(5000, 1, 0), 5);
  EXPECT_EQ(ConvertRememberedValue(30, 1, 2), 30);
}
