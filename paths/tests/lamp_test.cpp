// Street lamps along a line: the distances by hand, lamps placed in a drawing
// (scale, layer, group), and the lamp dialog's list.
#include <gtest/gtest.h>

#include <vector>

#include "base/CArxBlock.h"
#include "db/blockref.h"
#include "db/line.h"
#include "model_space.h"
#include "path_dialogs.h"
#include "paths/CDlgDispLamp.h"
#include "paths/LampCommand.h"
#include "paths/lamp_layout.h"

namespace {

// One call of CycledDistances: its three arguments and the distances it must return.
struct DistanceCase {
  double length, setback;
  std::vector<double> intervals, expected;
};

TEST(LampLayout, DistancesCycleTheIntervalsUpToTheSetBackBeforeTheEnd) {
  // In the first row the limit is 100 - 5 = 95 and the last lamp lands exactly on it, so a
  // distance equal to the limit must be kept. In the last row the tiles alternate 2, 3, 2, 3, 2
  // and also end exactly on 12.
  const DistanceCase cases[] = {
      {100, 5, {30}, {5, 35, 65, 95}},
      {100, 0, {30, 20}, {0, 30, 50, 80, 100}},
      {100, 10, {8}, {10, 18, 26, 34, 42, 50, 58, 66, 74, 82, 90}},
      {100, 120, {8}, {}},
      {100, 0, {}, {}},
      // An interval that does not advance ends the row instead of running without end.
      {100, 0, {30, 0}, {0, 30}},
      {100, 0, {-5}, {0}},
      // Bank tiles 2 and 3 long in turn along an edge of 12.
      {12, 0, {2, 3}, {0, 2, 5, 7, 10, 12}},
  };
  for (const DistanceCase& c : cases) {
    const std::vector<double> d = CycledDistances(c.length, c.setback, c.intervals);
    // Stops the test on a wrong count, because the loop below indexes the expected list by the
    // size of the result.
    ASSERT_EQ(d.size(), c.expected.size()) << c.length << " " << c.setback;
    for (size_t k = 0; k < d.size(); ++k) EXPECT_NEAR(d[k], c.expected[k], 1e-9);
  }
}

TEST(LampLayout, BlockNameIsTheTrimmedFileNameWithoutItsExtension) {
  // The blanks must go before the extension does: cutting four characters from "灯.dwg " would
  // leave the dot behind. "abc" is not longer than three characters and stays whole.
  EXPECT_EQ(LampBlockName(L"D:\\图库\\LAMP_PM04A.dwg"), L"LAMP_PM04A");
  EXPECT_EQ(LampBlockName(L"  灯.dwg "), L"灯");
  EXPECT_EQ(LampBlockName(L"x\\abc"), L"abc");
}

// Builds on the dialog fixture because placing lamps reads the same settings record that the lamp
// dialog edits.
class LampPlacing : public PathDialogs {
 protected:
  // A lamp block 0.6 high in Y, and one lamp of height 4.5 with the interval.
  void oneLamp(double interval) {
    const AcDbObjectId line = addLine({0, -0.2, 0}, {0, 0.4, 0});
    // The block carries the name that LampBlockName gives for the file stored below, so the lamp
    // is found in the drawing without that file being read.
    CArxBlock::Arx_MakeBlock(L"灯", AcArray<AcDbObjectId>{line});
    ArxEntity::Arx_EraseEntity(line);
    // Files, heights and intervals are parallel lists: the entries at one index describe one lamp,
    // so each list must grow together with the others.
    settings().lampFiles.Add(L"C:\\库\\灯.dwg");
    settings().lampHeights.append(4.5);
    settings().lampIntervals.append(interval);
  }
  AcDbObjectId addLine(const AcGePoint3d& a, const AcGePoint3d& b) { return AddToModelSpace(new AcDbLine(a, b)); }
  // The lamps, opened for read (the caller closes them).
  std::vector<AcDbBlockReference*> lamps() {
    std::vector<AcDbBlockReference*> found;
    // Takes block references only, so the curve the lamps stand along is not counted.
    for (const AcDbObjectId& id : ModelSpaceIds<AcDbBlockReference>(db())) {
      AcDbBlockReference* r = nullptr;
      if (acdbOpenObject(r, id, AcDb::kForRead) == Acad::eOk) found.push_back(r);
    }
    return found;
  }
  std::vector<AcDbObjectIdArray> groups() { return GroupMembers(db()); }
};

TEST_F(LampPlacing, OneLampEveryThirtyFromTheSetBackUnturnedOnItsLayerInOneGroup) {
  oneLamp(30);
  settings().lampSetback = 5;
  PlaceLampsAlongCurve(addLine({0, 10, 0}, {100, 10, 0}));
  const std::vector<AcDbBlockReference*> found = lamps();
  // The loop indexes xs by the number of lamps found, so a wrong count must stop the test here.
  ASSERT_EQ(found.size(), 4u);
  const double xs[] = {5, 35, 65, 95};
  for (size_t k = 0; k < found.size(); ++k) {
    EXPECT_NEAR(found[k]->position().x, xs[k], 1e-9);
    EXPECT_NEAR(found[k]->position().y, 10, 1e-9);
    // The stored height 4.5 over the block's own height 0.6 gives 7.5.
    EXPECT_NEAR(found[k]->scaleFactors().sx, 7.5, 1e-9);
    EXPECT_NEAR(found[k]->scaleFactors().sz, 7.5, 1e-9);
    EXPECT_EQ(found[k]->rotation(), 0.0);
    EXPECT_EQ(CString(found[k]->layerName().c_str()), L"路灯");
    found[k]->close();
  }
  const std::vector<AcDbObjectIdArray> made = groups();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].length(), 4);
}

TEST_F(LampPlacing, NoUsableLampSaysSoAndPlacesNothing) {
  // No block named 没有 is made in this drawing, so the only stored lamp has nothing to be placed
  // as.
  settings().lampFiles.Add(L"C:\\库\\没有.dwg");
  settings().lampHeights.append(4.5);
  settings().lampIntervals.append(10);
  PlaceLampsAlongCurve(addLine({0, 0, 0}, {100, 0, 0}));
  EXPECT_NE(output.find(L"插入路灯失败!"), std::wstring::npos);
  EXPECT_TRUE(lamps().empty());
  EXPECT_TRUE(groups().empty());
}

class LampDialog : public LampPlacing {
 protected:
  // The three lamps share height and interval, so only the file name tells them apart until a test
  // edits a cell.
  void threeLamps() {
    for (const wchar_t* f : {L"C:\\a.dwg", L"C:\\b.dwg", L"C:\\c.dwg"}) {
      settings().lampFiles.Add(f);
      settings().lampHeights.append(4.5);
      settings().lampIntervals.append(15);
    }
  }
};

TEST_F(LampDialog, RemovingTheMiddleRowRenumbersTheLastAndOkStoresTheRest) {
  threeLamps();
  CDlgDispLamp dialog;
  // The first cell edit makes row 2 the current one for the removal. After it the former third
  // lamp is row 2, so the 20 typed there must be stored with c.dwg at index 1.
  ASSERT_EQ(run(dialog, L"@cell 228 2 3 15\n@click 237\n@cell 228 2 3 20\n@set 325 3\n@set 324 2\n@click 1\n"), IDOK);
  ASSERT_EQ(settings().lampFiles.GetSize(), 2);
  EXPECT_EQ(settings().lampFiles[0], L"C:\\a.dwg");
  EXPECT_EQ(settings().lampFiles[1], L"C:\\c.dwg");
  EXPECT_EQ(settings().lampIntervals[1], 20.0);
  EXPECT_EQ(settings().lampSetback, 3.0);
  EXPECT_EQ(settings().lampOffset, 2.0);
}

TEST_F(LampDialog, MovingUpExchangesTheLampsButNotTheirNumbers) {
  threeLamps();
  CDlgDispLamp dialog;
  // The height 6 is typed into the third row before the move. Finding it at index 1 beside c.dwg
  // shows that a lamp's values travel with its file.
  ASSERT_EQ(run(dialog, L"@cell 228 3 2 6\n@click 320\n@click 1\n"), IDOK);
  EXPECT_EQ(settings().lampFiles[1], L"C:\\c.dwg");
  EXPECT_EQ(settings().lampHeights[1], 6.0);
  EXPECT_EQ(settings().lampFiles[2], L"C:\\b.dwg");
}

// A missing or non-advancing value keeps the dialog open and the stored list whole.
TEST_F(LampDialog, OkRefusesAnIntervalThatDoesNotAdvanceAndStoresNothing) {
  threeLamps();
  CDlgDispLamp dialog;
  // Row 1 gets a valid 30 and row 3 a 0. The stored 15 must survive, which shows that the rows are
  // not stored one by one before the bad one is met. The script has no action after the refused
  // OK, and the run then ends as cancelled.
  EXPECT_EQ(run(dialog, L"@cell 228 1 3 30\n@cell 228 3 3 0\n@click 1\n"), IDCANCEL);
  EXPECT_EQ(settings().lampFiles.GetSize(), 3);
  EXPECT_EQ(settings().lampIntervals[0], 15.0);
}

TEST_F(LampDialog, ClearingThenCancellingLeavesTheListEmpty) {
  threeLamps();
  CDlgDispLamp dialog;
  // Clearing acts on the stored lists at once, not at OK, so cancelling does not bring the lamps
  // back.
  EXPECT_EQ(run(dialog, L"@click 323\n@click 2\n"), IDCANCEL);
  EXPECT_EQ(settings().lampFiles.GetSize(), 0);
  EXPECT_EQ(settings().lampHeights.length(), 0);
}

TEST_F(LampDialog, MillimetreDrawingOpensWithNoSetBackAndOffset) {
  millimetres();
  threeLamps();
  settings().lampSetback = 5;
  settings().lampOffset = 2;
  CDlgDispLamp dialog;
  // OK follows with no edit, so the zeros replacing the stored 5 and 2 come from the opening of
  // the dialog.
  ASSERT_EQ(run(dialog, L"@click 1\n"), IDOK);
  EXPECT_EQ(settings().lampSetback, 0.0);
  EXPECT_EQ(settings().lampOffset, 0.0);
}

}  // namespace
