#include "base/ArxDraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ArxPolyline.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/display.h"
#include "script_fixture.h"

namespace {

struct Vertex {
  double x, y, bulge;
};

class Outlines : public ScriptFixture {
 protected:
  // The live entities of model space.
  std::vector<AcDbObjectId> live() {
    std::vector<AcDbObjectId> ids;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      ids.push_back(id);
    }
    delete it;
    return ids;
  }
  // Checks that the outline left exactly this polyline in the drawing.
  void expectOutline(const AcDbObjectId& id, const std::vector<Vertex>& expected, bool closed) {
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(live(), std::vector<AcDbObjectId>{id});
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    // The reader answers 0 for a single vertex, but reads it all the same.
    ArxPolyline::Arx_TakePolylinePtArr(id, points, bulges);
    ASSERT_EQ(points.length(), static_cast<int>(expected.size()));
    for (int i = 0; i < points.length(); ++i) {
      EXPECT_NEAR(points[i].x, expected[i].x, 1e-6) << i;
      EXPECT_NEAR(points[i].y, expected[i].y, 1e-6) << i;
      EXPECT_NEAR(bulges[i], expected[i].bulge, 1e-6) << i;
    }
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
    EXPECT_EQ(polyline->isClosed(), closed);
  }
  AcDbObjectId addLine(const AcGePoint3d& a, const AcGePoint3d& b) { return add(new AcDbLine(a, b)); }
};

TEST_F(Outlines, EnterAfterTheStartLeavesNothing) {
  script(L"0,0\n\n");
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 0);
  EXPECT_TRUE(id.isNull());
  EXPECT_TRUE(live().empty());
  EXPECT_EQ(output, L"\n指定起点[参照点<P>/参照线<L>]:0,0"
                    L"\n指定下一点[圆孤<A>/闭合<C>/长度<D>/参照点<P>/参照线<L>/正交<O>/放弃<U>]:");
}

TEST_F(Outlines, PointsThenEnterKeepTheOpenPolyline) {
  script(L"0,0\n10,0\n@0,5\n\n");
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
  expectOutline(id, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, false);
}

TEST_F(Outlines, UndoBackToTheStartKeepsTheOneVertexPolyline) {
  script(L"0,0\n10,0\nu\nU\n\n");
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
  expectOutline(id, {{0, 0, 0}}, false);
}

TEST_F(Outlines, CloseNeedsThreeVerticesAndRepeatsTheFirst) {
  script(L"0,0\n10,0\nc\n10,5\nc\n");
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
  expectOutline(id, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 0, 0}}, true);
  script(L"0,0\n10,0\n10,5\n0,0\nClose\n");
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
  AcArray<AcGePoint3d> points;
  ArxPolyline::Arx_TakePolylinePtArr(id, points);
  EXPECT_EQ(points.length(), 4);
}

struct LengthCase {
  const wchar_t* answer;
  std::vector<double> xs;
  const wchar_t* nextDefault;
};

TEST_F(Outlines, LengthEntryWithItsCountForms) {
  const LengthCase cases[] = {
      {L"25", {0, 1, 26}, L"25.000"},
      {L"*4", {0, 1, 11, 21, 31, 41}, L"10.000"},
      {L"3*25", {0, 1, 26, 51, 76}, L"25.000"},
      {L"25*3", {0, 1, 26, 51, 76}, L"25.000"},
      {L"2.5*4", {0, 1, 5, 9}, L"4.000"},
      {L"", {0, 1, 11}, L"10.000"},
      {L"-7", {0, 1, 8}, L"7.000"},
  };
  for (const LengthCase& c : cases) {
    output.clear();
    script(std::wstring(L"0,0\n1,0\nd\n") + c.answer + L"\nd\n*cancel*\n\n");
    AcDbObjectId id;
    EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
    AcArray<AcGePoint3d> points;
    ArxPolyline::Arx_TakePolylinePtArr(id, points);
    // The cancelled second entry still adds one segment of the current length.
    ASSERT_EQ(points.length(), static_cast<int>(c.xs.size()) + 1) << c.answer;
    for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_NEAR(points[static_cast<int>(i)].x, c.xs[i], 1e-9) << c.answer;
    EXPECT_NE(output.find(std::wstring(L"\n指定长度<") + c.nextDefault + L">:*取消*"), std::wstring::npos) << c.answer;
    ArxEntity::Arx_EraseEntity(id);
  }
}

TEST_F(Outlines, LengthAfterAnArcFollowsItsChord) {
  script(L"0,0\nA\n1,1\n2,0\nd\n2\n\n");
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
  expectOutline(id, {{0, 0, -1}, {2, 0, 0}, {4, 0, 0}}, false);
}

TEST_F(Outlines, ArcSegmentsTakeTheDraggedEnd) {
  script(L"-1,0\na\n0,1.5\ndrag 0,-4\ndrag 2,2\n1,0\n\n");
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
  expectOutline(id, {{-1, 0, -1.5}, {1, 0, 0}}, false);
  EXPECT_NE(output.find(L"\n指定圆弧的第二点[参照点<P>/参照线<L>]:0,1.5\n指定圆弧的端点:1,0"), std::wstring::npos);
}

TEST_F(Outlines, EscAtTheArcEndAddsNoSegment) {
  script(L"0,0\n10,0\na\n15,5\ndrag 20,0\n*cancel*\n\n");
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
  expectOutline(id, {{0, 0, 0}, {10, 0, 0}}, false);
}

TEST_F(Outlines, ReferencePointGivesAPointRelativeToIt) {
  script(L"P\n100,100\n@5,0\nP\n0,0\n@0,-5\n\n");
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
  expectOutline(id, {{105, 100, 0}, {0, -5, 0}}, false);
  EXPECT_EQ(korvel::sysVarShort(L"COORDS"), 2);
  EXPECT_TRUE(korvel::sysVarPoint(L"LASTPOINT").isEqualTo(AcGePoint3d(0, -5, 0)));
}

TEST_F(Outlines, StartPointInTheUcsIsStoredInTheWorld) {
  acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)));
  script(L"0,0\n10,0\n\n");
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_Draw(id), 1);
  expectOutline(id, {{100, 0, 0}, {110, 0, 0}}, false);
}

TEST_F(Outlines, ReferenceLinesOffsetAndMeet) {
  addLine({0, 0, 0}, {100, 0, 0});
  addLine({0, 0, 0}, {0, 100, 0});
  // One line: the actual point is taken as given, after the offset along the first line.
  script(L"50,0\n5\n\n20,5\n");
  AcGePoint3d pt;
  ASSERT_EQ(ArxDraw::Arx_getPtOfReferToLine(pt), 1);
  EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(20, 5, 0)));
  EXPECT_EQ(korvel::sysVarShort(L"OSMODE"), 2593);
  EXPECT_EQ(korvel::sysVarShort(L"ORTHOMODE"), 0);
  // Two lines: each moves toward the other by its offset, and the point is where they meet.
  script(L"30,0\n5\n0,40\n8\n");
  ASSERT_EQ(ArxDraw::Arx_getPtOfReferToLine(pt), 1);
  EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(8, 5, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_NE(output.find(L"\n指定第一条平行参照线:30,0\n离线距离<0.0>:5\n指定第二条参照线[平行参照<Enter>]:0,40"),
            std::wstring::npos);
  // Parallel lines give nothing, with the object snaps off.
  addLine({0, 50, 0}, {100, 50, 0});
  script(L"30,0\n5\n30,50\n");
  EXPECT_EQ(ArxDraw::Arx_getPtOfReferToLine(pt), 0);
  EXPECT_EQ(korvel::sysVarShort(L"OSMODE"), 0);
}

TEST_F(Outlines, ReferenceLineOnALightweightPolylineAndOnACircle) {
  AcArray<AcGePoint3d> corners;
  for (auto p : {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(100, 100, 0)}) corners.append(p);
  AcArray<double> bulges;
  ArxPolyline::Arx_CreatePolyine(corners, bulges);
  add(new AcDbCircle(AcGePoint3d(300, 300, 0), AcGeVector3d::kZAxis, 10));
  script(L"50,0\n5\n100,50\n8\n");
  AcGePoint3d pt;
  ASSERT_EQ(ArxDraw::Arx_getPtOfReferToLine(pt), 1);
  EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(92, 5, 0), AcGeTol(1e-9, 1e-9)));
  // A circle has no segment to measure from.
  script(L"310,300\n");
  EXPECT_EQ(ArxDraw::Arx_getPtOfReferToLine(pt), 0);
}

// Records the drawing settings at the moment each answer is read.
class WatchingSource : public korvel::InputSource {
 public:
  explicit WatchingSource(std::vector<std::wstring> lines) : lines_(std::move(lines)) {}
  std::optional<std::wstring> readLine() override {
    orthoModes.push_back(korvel::sysVarShort(L"ORTHOMODE"));
    snapAngles.push_back(korvel::sysVarReal(L"SNAPANG"));
    if (next_ == lines_.size()) return std::nullopt;
    return lines_[next_++];
  }
  bool echoes() const override { return true; }
  std::vector<short> orthoModes;
  std::vector<double> snapAngles;

 private:
  std::vector<std::wstring> lines_;
  size_t next_ = 0;
};

TEST_F(Outlines, BuildingOutlineKeepsRightAnglesUntilOrthIsOff) {
  WatchingSource source({L"0,0", L"10,0", L"10,5", L"o", L"3,3", L"*cancel*"});
  korvel::CommandLine::instance().setSource(&source);
  AcDbObjectId id;
  EXPECT_EQ(ArxDraw::Arx_DrawArch(id), 1);
  // The next-point prompts after the second and third vertex run with ortho at the last segment's angle.
  EXPECT_EQ(source.orthoModes, (std::vector<short>{0, 0, 1, 1, 0, 0}));
  EXPECT_NEAR(source.snapAngles[2], 1.5707963, 1e-9);
  EXPECT_NEAR(source.snapAngles[3], 3.1415926, 1e-7);
  EXPECT_EQ(korvel::sysVarShort(L"ORTHOMODE"), 0);
  EXPECT_NE(output.find(L"\n正交关闭!"), std::wstring::npos);
}

struct ArchCase {
  const wchar_t* script;
  std::vector<Vertex> expected;
};

TEST_F(Outlines, BuildingOutlineSquaresTheClosingCorner) {
  const ArchCase cases[] = {
      // Three corners of a rectangle: the fourth is added on the perpendicular through the start.
      {L"0,0\n10,0\n10,5\nc\n", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}},
      // A last side that overshoots is pulled back onto it.
      {L"0,0\n10,0\n10,5\n-2,5\nc\n", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}},
      // One that ends on it stays.
      {L"0,0\n10,0\n10,5\n0,5\nc\n", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}},
      // One that stops short is extended by a new vertex on it.
      {L"0,0\n10,0\n10,5\n2,5\nc\n", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {2, 5, 0}, {0, 5, 0}}},
      // With Orth off, Close repeats the first vertex.
      {L"0,0\n10,0\n10,5\nO\nc\n", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 0, 0}}},
  };
  for (const ArchCase& c : cases) {
    script(c.script);
    AcDbObjectId id;
    EXPECT_EQ(ArxDraw::Arx_DrawArch(id), 1) << c.script;
    expectOutline(id, c.expected, true);
    ArxEntity::Arx_EraseEntity(id);
  }
}

TEST_F(Outlines, RefreshDisplayWithAndWithoutADocument) {
  const int before = korvel::displayRecord().updates;
  ArxDraw::Arx_RefreshDisplay();
  EXPECT_EQ(korvel::displayRecord().updates, before + 1);
  acDocManager->closeDocument();
  ArxDraw::Arx_RefreshDisplay();
  EXPECT_EQ(korvel::displayRecord().updates, before + 2);
}

}  // namespace
