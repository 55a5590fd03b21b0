#include <gtest/gtest.h>

#include <vector>

#include "base/tests/script_fixture.h"
#include "common/AcDbDimDrag.h"
#include "common/AcedCoordinateJig.h"
#include "db/world_draw.h"

namespace {

// A world draw that keeps every run of points with the colour it was drawn in.
class ColourRuns : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
 public:
  struct Run {
    Adesk::UInt16 colour;
    std::vector<AcGePoint2d> points;
  };
  std::vector<Run> runs;

  AcGiWorldGeometry& geometry() override { return *this; }
  AcGiSubEntityTraits& subEntityTraits() override { return *this; }

 private:
  bool polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d*, Adesk::IntPtr) override {
    Run run{colour_, {}};
    for (Adesk::UInt32 k = 0; k < count; ++k) run.points.emplace_back(points[k].x, points[k].y);
    runs.push_back(run);
    return false;
  }
  bool polygon(Adesk::UInt32, const AcGePoint3d*) override { return false; }
  bool circle(const AcGePoint3d&, double, const AcGeVector3d&) override { return false; }
  bool circularArc(const AcGePoint3d&, double, const AcGeVector3d&, const AcGeVector3d&, double,
                   AcGiArcType) override {
    return false;
  }
  bool bulgePolyline(Adesk::UInt32, const AcGePoint3d*, const double*, const double*, const double*, bool) override {
    return false;
  }
  bool text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, double, double, double,
            const ACHAR*) override {
    return false;
  }
  void setColor(Adesk::UInt16 index) override { colour_ = index; }
  void setTrueColor(const AcCmColor&) override {}
  void setFillType(AcGiFillType) override {}
  void setLineWeight(AcDb::LineWeight) override {}
  void setLayer(AcDbObjectId) override {}
  Adesk::UInt16 color() const override { return colour_; }
  AcCmColor trueColor() const override { return AcCmColor(); }
  AcGiFillType fillType() const override { return kAcGiFillNever; }
  AcDb::LineWeight lineWeight() const override { return AcDb::kLnWtByLayer; }
  Adesk::UInt16 colour_ = 256;
};

using Points = std::vector<AcGePoint2d>;

void ExpectRun(const ColourRuns::Run& run, Adesk::UInt16 colour, const Points& points) {
  EXPECT_EQ(run.colour, colour);
  ASSERT_EQ(run.points.size(), points.size());
  for (size_t k = 0; k < points.size(); ++k)
    EXPECT_TRUE(run.points[k].isEqualTo(points[k], AcGeTol(1e-6, 1e-6)))
        << k << ": " << run.points[k].x << "," << run.points[k].y;
}

// Labelled point (0,0), bend (10,0), text 8 long, 2 high, 1 above the line. Mode 2 puts the one rectangle on the
// reading side: above a line to the right or to the left, left of a line going up, right of one going down.
TEST(LabelDrag, ModeTwoDrawsTheRectangleOnTheReadingSide) {
  struct Case {
    AcGePoint3d direction;
    Points frame;
  };
  const Case cases[] = {
      {{20, 0, 0}, {{10, 1}, {18, 1}, {18, 3}, {10, 3}, {10, 1}}},
      {{0, 0, 0}, {{10, 1}, {2, 1}, {2, 3}, {10, 3}, {10, 1}}},
      {{10, 30, 0}, {{9, 0}, {9, 8}, {7, 8}, {7, 0}, {9, 0}}},
      {{10, -30, 0}, {{11, 0}, {11, -8}, {13, -8}, {13, 0}, {11, 0}}},
  };
  for (const Case& c : cases) {
    AcDbDimDrag label({0, 0, 0}, {10, 0, 0}, c.direction, 2, 1, 8);
    label.SetDrawMode(2);
    ColourRuns draw;
    EXPECT_TRUE(label.worldDraw(&draw));
    ASSERT_EQ(draw.runs.size(), 3u);
    ExpectRun(draw.runs[0], 1, {{0, 0}, {10, 0}});
    ExpectRun(draw.runs[1], 1, {{10, 0}, {c.direction.x, c.direction.y}});
    ExpectRun(draw.runs[2], 3, c.frame);
  }
}

// Mode 1 (the start mode) draws both sides; a direction still at the bend collapses the rectangles onto it; any
// other mode draws the leader only.
TEST(LabelDrag, ModeOneDrawsBothSidesAndOtherModesOnlyTheLeader) {
  AcDbDimDrag label({0, 0, 0}, {10, 0, 0}, {20, 0, 0}, 2, 1, 8);
  ColourRuns both;
  label.worldDraw(&both);
  ASSERT_EQ(both.runs.size(), 4u);
  ExpectRun(both.runs[2], 3, {{10, 1}, {18, 1}, {18, 3}, {10, 3}, {10, 1}});
  ExpectRun(both.runs[3], 3, {{10, -1}, {18, -1}, {18, -3}, {10, -3}, {10, -1}});

  label.SetDirectionPoint({10, 0, 0});
  ColourRuns collapsed;
  label.worldDraw(&collapsed);
  ASSERT_EQ(collapsed.runs.size(), 4u);
  ExpectRun(collapsed.runs[3], 3, Points(5, AcGePoint2d(10, 0)));

  label.SetDrawMode(0);
  ColourRuns leader;
  label.worldDraw(&leader);
  EXPECT_EQ(leader.runs.size(), 2u);
}

// Exactly 45° and 225° snap vertical, 135° and 315° horizontal.
TEST(LabelDrag, DirectionSnapsToHorizontalOrVertical) {
  struct Case {
    AcGePoint3d cursor;
    AcGePoint3d snapped;
  };
  const Case cases[] = {{{11, 1, 0}, {10, 1, 0}},    {{9, 1, 0}, {9, 0, 0}},   {{9, -1, 0}, {10, -1, 0}},
                        {{11, -1, 0}, {11, 0, 0}},   {{13, 1, 0}, {13, 0, 0}}, {{11, 3, 5}, {10, 3, 0}},
                        {{7, -0.5, 0}, {7, 0, 0}}};
  for (const Case& c : cases)
    EXPECT_TRUE(AcedCoordinateJig::SnapDirection({10, 0, 0}, c.cursor).isEqualTo(c.snapped))
        << c.cursor.x << "," << c.cursor.y;
}

using LabelJig = ScriptFixture;

// The angle of the snapped direction; after Esc that of the last sampled direction, or 0 without one.
TEST_F(LabelJig, DragDirectionReturnsTheSnappedAngleEvenAfterACancel) {
  script(L"5,20\n");
  AcedCoordinateJig up({0, 0, 0}, {10, 0, 0}, {10, 0, 0}, 2, 1, 8);
  up.SetDrawMode(2);
  EXPECT_NEAR(up.DragDirection(), M_PI / 2, 1e-12);
  EXPECT_NE(output.find(L"\n文字方向点:"), std::wstring::npos) << output;

  script(L"");
  AcedCoordinateJig still({0, 0, 0}, {10, 0, 0}, {10, 0, 0}, 2, 1, 8);
  EXPECT_EQ(still.DragDirection(), 0.0);

  script(L"-20,3\n");
  AcedCoordinateJig left({0, 0, 0}, {10, 0, 0}, {10, 0, 0}, 2, 1, 8);
  EXPECT_NEAR(left.DragDirection(), M_PI, 1e-12);
}

}  // namespace
