// A hatch's pattern origin point: its pattern definition lines in a drawing
// file carry it (as we read them back and as ezdxf reads them), copies and
// undo keep it, and a file without pattern lines leaves the world origin.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "testing/python_script.h"
#include "testing/temp_folder.h"
#include "win/module.h"

namespace {

struct HatchOrigin : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    korvelSetInstallFolder((std::filesystem::path(KORVEL_BINARY_DIR) / "install").wstring());
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // A 10 x 10 square hatched with the pattern at scale 2 turned 30 degrees.
  AcDbObjectId add(const ACHAR* pattern, const AcGePoint2d& origin) {
    auto* hatch = new AcDbHatch();
    EXPECT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, pattern), Acad::eOk);
    EXPECT_EQ(hatch->setPatternScale(2.0), Acad::eOk);
    EXPECT_EQ(hatch->setPatternAngle(AcGe::kPi / 6), Acad::eOk);
    EXPECT_EQ(hatch->setOriginPoint(origin), Acad::eOk);
    EXPECT_EQ(hatch->appendLoop(AcDbHatch::kExternal, AcGePoint2dArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                AcGeDoubleArray()),
              Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, hatch), Acad::eOk);
    hatch->close();
    return id;
  }
  AcGePoint2d origin(AcDbObjectId id) {
    AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
    EXPECT_EQ(hatch.openStatus(), Acad::eOk);
    return hatch ? hatch->originPoint() : AcGePoint2d(NAN, NAN);
  }
};

TEST_F(HatchOrigin, WorldOriginUnlessSetAndNoPointThatIsNotFinite) {
  AcDbHatch hatch;
  EXPECT_EQ(hatch.originPoint(), AcGePoint2d::kOrigin);
  EXPECT_EQ(hatch.setOriginPoint(AcGePoint2d(NAN, 1)), Acad::eInvalidInput);
  EXPECT_EQ(hatch.setOriginPoint(AcGePoint2d(3, INFINITY)), Acad::eInvalidInput);
  EXPECT_EQ(hatch.originPoint(), AcGePoint2d::kOrigin);
}

TEST_F(HatchOrigin, PatternLinesInTheFileCarryTheOrigin) {
  // ANSI31 (45 degrees, lines 3.175 apart) at scale 2 turned 30 degrees from
  // (3, 4): a line at 75 degrees through (3, 4), the next 6.35 across it:
  // 6.35 x (-sin 75, cos 75) = (-6.133629, 1.643501). NO-SUCH has no
  // definition, so its file holds no lines and reads back at the world origin.
  const AcDbObjectId known = add(L"ANSI31", {3, 4});
  const AcDbObjectId unknown = add(L"NO-SUCH", {3, 4});
  TempFolder folder("korvel-hatch-origin");
  const std::string path = folder.file("origin.dxf");
  const std::wstring file(path.begin(), path.end());
  ASSERT_EQ(db.saveAs(file.c_str()), Acad::eOk);

  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
  struct Case {
    AcDbObjectId id;
    AcGePoint2d origin;
  };
  for (const Case& c : {Case{known, {3, 4}}, Case{unknown, {0, 0}}}) {
    AcDbObjectId again;
    ASSERT_EQ(back.getAcDbObjectId(again, false, c.id.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbHatch> read(again, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_TRUE(read->originPoint().isEqualTo(c.origin)) << read->originPoint().x << "," << read->originPoint().y;
  }

  const std::string report = runPythonScript(
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "print('errors', len(doc.audit().errors))\n"
      "f = lambda v: round(v, 6) + 0.0\n"
      "for h in doc.modelspace().query('HATCH'):\n"
      "  lines = h.pattern.lines if h.pattern else []\n"
      "  print(h.dxf.pattern_name, len(lines), ' '.join('%.6f %.6f,%.6f %.6f,%.6f' % (f(l.angle),"
      " f(l.base_point[0]), f(l.base_point[1]), f(l.offset[0]), f(l.offset[1])) for l in lines))\n",
      {path});
  EXPECT_EQ(report, "errors 0\nANSI31 1 75.000000 3.000000,4.000000 -6.133629,1.643501\nNO-SUCH 0 \n");
}

TEST_F(HatchOrigin, CopiesAndUndoKeepTheOrigin) {
  // NO-SUCH too: what a copy keeps does not hang on the pattern file.
  for (const ACHAR* pattern : {L"ANSI31", L"NO-SUCH"}) {
    const AcDbObjectId id = add(pattern, {3, 4});
    {
      AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
      std::unique_ptr<AcDbHatch> copy(AcDbHatch::cast(hatch->clone()));
      ASSERT_TRUE(copy);
      EXPECT_TRUE(copy->originPoint().isEqualTo(AcGePoint2d(3, 4))) << pattern;
    }
    db.beginUndoGroup();
    {
      AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForWrite);
      ASSERT_EQ(hatch->setOriginPoint(AcGePoint2d(-7, 12.5)), Acad::eOk);
    }
    db.endUndoGroup();
    EXPECT_TRUE(origin(id).isEqualTo(AcGePoint2d(-7, 12.5))) << pattern;
    ASSERT_TRUE(db.undoLastGroup());
    EXPECT_TRUE(origin(id).isEqualTo(AcGePoint2d(3, 4))) << pattern;
  }
}

}  // namespace
