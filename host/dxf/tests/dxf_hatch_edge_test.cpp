// Hatch edge loops keep the running sense of their elliptical arcs through a
// drawing file, as we read it and as ezdxf reads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ge/ellipArc2d.h"
#include "ge/lineseg2d.h"
#include "testing/python_script.h"
#include "testing/temp_folder.h"

namespace {

const AcGeTol kTol(1e-9, 1e-9);

// A half ellipse about (0, 0), major radius 10 along X, minor 5, from (10, 0)
// to (-10, 0): through (0, 5) counter-clockwise, through (0, -5) clockwise,
// closed by the segment back along the X axis.
struct HalfEllipse {
  bool clockwise;
  // The two shapes share their end points and enclosed area, so this halfway point and the sense
  // flag are what tell them apart.
  AcGePoint2d through;
};

// The caller owns the returned hatch until it is appended to a block table record.
AcDbHatch* halfEllipseHatch(const HalfEllipse& shape) {
  // Flipping the minor axis reverses the sense while the angles stay 0 to pi. At pi/2 the point is
  // 5 along the minor axis, so (0, 5) becomes (0, -5) and the ends stay put.
  AcGeVector2d minor = shape.clockwise ? -AcGeVector2d::kYAxis : AcGeVector2d::kYAxis;
  AcGeEllipArc2d arc(AcGePoint2d(0, 0), AcGeVector2d::kXAxis, minor, 10.0, 5.0, 0.0, AcGe::kPi);
  AcGeLineSeg2d back(AcGePoint2d(-10, 0), AcGePoint2d(10, 0));
  auto* hatch = new AcDbHatch();
  EXPECT_EQ(hatch->appendLoop(AcDbHatch::kExternal, AcGeVoidPointerArray{&arc, &back},
                              AcGeIntArray{AcDbHatch::kEllArc, AcDbHatch::kLine}),
            Acad::eOk);
  return hatch;
}

// A failed ASSERT here leaves only this helper; the calling test carries on.
void expectHalfEllipse(const AcDbHatch& hatch, const HalfEllipse& shape) {
  AcGeVoidPointerArray edges;
  AcGeIntArray types;
  Adesk::Int32 loopType = 0;
  ASSERT_EQ(hatch.getLoopAt(0, loopType, edges, types), Acad::eOk);
  // The curves from getLoopAt belong to the caller, so both are taken into owners before the next
  // ASSERT can return early.
  std::unique_ptr<AcGeCurve2d> first(static_cast<AcGeCurve2d*>(edges[0]));
  std::unique_ptr<AcGeCurve2d> second(edges.length() > 1 ? static_cast<AcGeCurve2d*>(edges[1]) : nullptr);
  ASSERT_EQ(types[0], AcDbHatch::kEllArc);
  // The cast relies on the edge type having just been checked as kEllArc.
  const auto& arc = static_cast<const AcGeEllipArc2d&>(*first);
  EXPECT_EQ(arc.isClockWise(), shape.clockwise);
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint2d(10, 0), kTol)) << arc.startPoint().x << "," << arc.startPoint().y;
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint2d(-10, 0), kTol)) << arc.endPoint().x << "," << arc.endPoint().y;
  // With angles 0 and pi this evaluates at pi/2, the top or bottom of the ellipse.
  AcGePoint2d middle = arc.evalPoint((arc.startAng() + arc.endAng()) / 2);
  EXPECT_TRUE(middle.isEqualTo(shape.through, kTol)) << middle.x << "," << middle.y;
  double area = 0;
  ASSERT_EQ(hatch.getArea(area), Acad::eOk);
  // Half of pi x 10 x 5 is about 78.54; chords cut inside the curve, hence a tolerance far wider
  // than kTol.
  EXPECT_NEAR(area, AcGe::kPi * 10 * 5 / 2, 0.05) << "the ellipse is measured along chords";
}

class HatchEllipseEdge : public ::testing::TestWithParam<HalfEllipse> {};

TEST_P(HatchEllipseEdge, KeepsItsSenseInMemoryThroughAFileAndForEzdxf) {
  const HalfEllipse shape = GetParam();
  std::unique_ptr<AcDbHatch> made(halfEllipseHatch(shape));
  expectHalfEllipse(*made, shape);

  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcDbObjectId id;
  {
    // The block ends before the save so that the model space record is closed by then.
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbHatch* hatch = halfEllipseHatch(shape);
    ASSERT_EQ(space->appendAcDbEntity(id, hatch), Acad::eOk);
    // Once appended, the hatch belongs to the database and is still open, so it is closed rather
    // than deleted.
    hatch->close();
  }
  TempFolder folder("korvel-hatch-edge");
  const std::string path = folder.file("edge.dxf");
  ASSERT_EQ(db.saveAs(std::wstring(path.begin(), path.end()).c_str(), false), Acad::eOk);

  // The database starts without a default drawing, as readDwgFile fills it from the file.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(std::wstring(path.begin(), path.end()).c_str()), Acad::eOk);
  AcDbObjectId again;
  // Object ids hold only within one database; the handle is stored in the file and finds the same
  // hatch again.
  ASSERT_EQ(back.getAcDbObjectId(again, false, id.handle()), Acad::eOk);
  {
    AcDbObjectPointer<AcDbHatch> read(again);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    expectHalfEllipse(*read, shape);
  }

  // ezdxf: the flag, the ends and the point halfway along the edge.
  const std::string report = runPythonScript(
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "edge = doc.modelspace().query('HATCH')[0].paths[0].edges[0]\n"
      "e = edge.construction_tool()\n"
      "mid = list(e.vertices([(e.start_param + e.end_param) / 2]))[0]\n"
      "first, last = (edge.start_point, edge.end_point) if edge.ccw else (edge.end_point, edge.start_point)\n"
      "f = lambda v: round(v, 6) + 0.0\n"
      "print('ccw %d start %.6f,%.6f end %.6f,%.6f mid %.6f,%.6f' % (edge.ccw, f(first.x), f(first.y), f(last.x),"
      " f(last.y), f(mid.x), f(mid.y)))\n",
      {path});
  char want[160];
  // The script swaps the ends of a clockwise edge, so both senses are expected to run from (10, 0)
  // to (-10, 0). Clockwise gives "ccw 0" and a mid of 0.000000,-5.000000.
  std::snprintf(want, sizeof want, "ccw %d start 10.000000,0.000000 end -10.000000,0.000000 mid 0.000000,%.6f",
                shape.clockwise ? 0 : 1, shape.through.y);
  EXPECT_NE(report.find(want), std::string::npos) << report;
  // The working database is a local of this test, so the pointer to it is cleared before it is
  // destroyed.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Senses, HatchEllipseEdge,
                         ::testing::Values(HalfEllipse{false, AcGePoint2d(0, 5)}, HalfEllipse{true, AcGePoint2d(0, -5)}));

}  // namespace
