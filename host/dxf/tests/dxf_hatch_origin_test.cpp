// A hatch's pattern origin point: its pattern definition lines in a drawing
// file carry it (as we read them back and as ezdxf reads them), copies and
// undo keep it, and a file without pattern lines leaves the world origin.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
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
  ASSERT_EQ(db.saveAs(file.c_str(), false), Acad::eOk);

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

// A 10 x 10 square hatch as another program writes it, with the pattern
// definition lines that program gave it.
std::string foreignHatch(const char* handle, const char* pattern, const char* lines) {
  return std::string("0\nHATCH\n5\n") + handle +
         "\n100\nAcDbEntity\n8\n0\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n1\n2\n" + pattern +
         "\n70\n0\n71\n0\n91\n1\n92\n2\n72\n0\n73\n1\n93\n4\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n"
         "10\n0\n20\n10\n97\n0\n75\n0\n76\n1\n52\n0\n41\n1\n77\n0\n" +
         lines + "98\n0\n";
}

TEST_F(HatchOrigin, AForeignHatchKeepsItsPatternLinesUntilItsPatternChanges) {
  // ANSI31 with lines 6.35 apart, and a pattern no file here defines: two
  // families through (1, 1), one dashed.
  const std::string text = "0\nSECTION\n2\nENTITIES\n" +
                           foreignHatch("2A", "ANSI31", "78\n1\n53\n45\n43\n0\n44\n0\n45\n-4.49013\n46\n4.49013\n79\n0\n") +
                           foreignHatch("2B", "FOREIGN",
                                        "78\n2\n53\n0\n43\n1\n44\n1\n45\n0\n46\n2\n79\n2\n49\n3\n49\n-1\n"
                                        "53\n90\n43\n1\n44\n1\n45\n-2\n46\n0\n79\n0\n") +
                           foreignHatch("2C", "FOREIGN", "78\n1\n53\n0\n43\n1\n44\n1\n45\n0\n46\n2\n79\n0\n") +
                           foreignHatch("2D", "ANSI31", "78\n1\n53\n45\n43\n0\n44\n0\n45\n-4.49013\n46\n4.49013\n79\n0\n") +
                           "0\nENDSEC\n0\nEOF\n";
  TempFolder folder("korvel-hatch-foreign");
  const std::string in = folder.file("in.dxf"), out = folder.file("out.dxf");
  std::ofstream(in) << text;
  const std::wstring inName(in.begin(), in.end()), outName(out.begin(), out.end());
  AcDbDatabase read(false, true);
  ASSERT_EQ(read.readDwgFile(inName.c_str()), Acad::eOk);
  auto hatch = [&](Adesk::UInt64 handle) {
    AcDbObjectId id;
    EXPECT_EQ(read.getAcDbObjectId(id, false, AcDbHandle(handle)), Acad::eOk);
    return id;
  };
  // 2A and 2B are saved as read. 2C's scale doubles, then it turns a right
  // angle about its origin, the first line's base point (1, 1): its lines
  // are laid from its own. 2D turns 30 degrees: ANSI31 is laid anew from
  // korvel.pat, 3.175 across a line at 75 degrees.
  {
    AcDbObjectPointer<AcDbHatch> foreign(hatch(0x2C), AcDb::kForWrite);
    ASSERT_EQ(foreign->setPatternScale(2.0), Acad::eOk);
    ASSERT_EQ(foreign->setPatternAngle(AcGe::kPi / 2), Acad::eOk);
    EXPECT_TRUE(foreign->originPoint().isEqualTo(AcGePoint2d(1, 1)));
    AcDbObjectPointer<AcDbHatch> known(hatch(0x2D), AcDb::kForWrite);
    ASSERT_EQ(known->setPatternAngle(AcGe::kPi / 6), Acad::eOk);
  }
  ASSERT_EQ(read.saveAs(outName.c_str(), false), Acad::eOk);
  const std::string report = runPythonScript(
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "print('errors', len(doc.audit().errors))\n"
      "f = lambda v: round(v, 5) + 0.0\n"
      "for h in doc.modelspace().query('HATCH'):\n"
      "  for l in h.pattern.lines:\n"
      "    print(h.dxf.handle, f(l.angle), f(l.base_point[0]), f(l.base_point[1]), f(l.offset[0]), f(l.offset[1]),"
      " [f(d) for d in l.dash_length_items])\n",
      {out});
  EXPECT_EQ(report,
            "errors 0\n"
            "2A 45.0 0.0 0.0 -4.49013 4.49013 []\n"
            "2B 0.0 1.0 1.0 0.0 2.0 [3.0, -1.0]\n"
            "2B 90.0 1.0 1.0 -2.0 0.0 []\n"
            "2C 90.0 1.0 1.0 -4.0 0.0 []\n"
            "2D 75.0 0.0 0.0 -3.06681 0.82175 []\n");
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
