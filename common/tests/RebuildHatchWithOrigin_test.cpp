#include "common/RebuildHatchWithOrigin.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/ArxPolyline.h"
#include "base/ArxUCS.h"
#include "base/tests/script_fixture.h"
#include "common/HatchOrigin.h"
#include "common/PatternOriginUcs.h"
#include "db/hatch.h"
#include "db/open.h"
#include "db/ucs.h"
#include "ed/ucs.h"
#include "ge/tolerance.h"
#include "win/module.h"

namespace {

class PatternOrigin : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    korvelSetInstallFolder(std::filesystem::path(KORVEL_INSTALL_IMAGE).wstring());
    makeHatch();
  }
  // A 100 x 60 square and an ANSI31 hatch over it at scale 2, 45 degrees, colour 3.
  void makeHatch() {
    boundary.setLogicalLength(0);
    AcArray<AcGePoint2d> corners;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 60.0}, {0.0, 60.0}, {0.0, 0.0}})
      corners.append(AcGePoint2d(x, y));
    square = ArxPolyline::Arx_CreatePolyine(corners, AcArray<double>());
    boundary.append(square);
    auto* h = new AcDbHatch;
    h->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
    h->setPatternScale(2.0);
    h->setPatternAngle(AcGe::kPi / 4);
    h->appendLoop(AcDbHatch::kExternal, boundary);
    h->evaluateHatch();
    h->setColorIndex(3);
    hatch = add(h);
  }
  AcGePoint3d ucsOrigin(const wchar_t* name) {
    AcDbObjectId id;
    if (!ArxUCS::Arx_getCoordinate(name, id)) return AcGePoint3d(-1e9, -1e9, -1e9);
    AcDbObjectPointer<AcDbUCSTableRecord> record(id, AcDb::kForRead);
    return record->origin();
  }
  AcGePoint3d currentUcsOrigin() {
    AcGeMatrix3d m;
    acedGetCurrentUCS(m);
    return AcGePoint3d(0, 0, 0).transformBy(m);
  }
  AcDbObjectId newest() {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId());
    AcDbObjectId last;
    for (AcDbObjectId id : space->entityIds())
      if (!id.isErased()) last = id;
    return last;
  }
  std::pair<CString, CString> record(AcDbObjectId id) {
    CString x, y;
    GetHatchOriginXdata(id, x, y);
    return {x, y};
  }

  AcDbObjectId square, hatch;
  AcDbObjectIdArray boundary;
};

// Without a record the origin is (0, 0); the new hatch keeps pattern, scale, angle and colour, and "PLOMUCS" is
// created and left at the world origin.
TEST_F(PatternOrigin, HatchWithoutRecordIsRemadeAtTheWorldOrigin) {
  ASSERT_EQ(RebuildHatchWithOrigin(hatch, boundary, L"ANSI31", 2.0, AcGe::kPi / 4), 1);
  EXPECT_TRUE(hatch.isErased());
  const AcDbObjectId made = newest();
  AcDbObjectPointer<AcDbHatch> h(made, AcDb::kForRead);
  ASSERT_EQ(h.openStatus(), Acad::eOk);
  EXPECT_STREQ(h->patternName(), L"ANSI31");
  EXPECT_DOUBLE_EQ(h->patternScale(), 2.0);
  EXPECT_NEAR(h->patternAngle(), AcGe::kPi / 4, 1e-12);
  EXPECT_EQ(h->colorIndex(), 3);
  EXPECT_EQ(h->originPoint(), AcGePoint2d(0, 0));
  EXPECT_EQ(record(made), (std::pair<CString, CString>(L"0", L"0")));
  EXPECT_EQ(ucsOrigin(L"PLOMUCS"), AcGePoint3d(0, 0, 0));
  EXPECT_TRUE(db_.ucsname().isNull());
  EXPECT_FALSE(square.isErased());
}

// The recorded origin is where the pattern is laid; an existing "PLOMUCS" adds its own origin and gets it back.
TEST_F(PatternOrigin, RecordedOriginPlusThePlomUcsOriginIsKept) {
  struct Case {
    const wchar_t* x;
    const wchar_t* y;
    AcGePoint3d plom;
    AcGePoint2d laid;
    const wchar_t* recordX;
    const wchar_t* recordY;
  };
  const Case cases[] = {
      {L"3", L"-4.5", AcGePoint3d(0, 0, 0), AcGePoint2d(3, -4.5), L"3", L"-4.5"},
      {L"1", L"2", AcGePoint3d(10, 20, 0), AcGePoint2d(11, 22), L"11", L"22"},
      {L"3512345.6", L"0.25", AcGePoint3d(0, 0, 0), AcGePoint2d(3512345.6, 0.25), L"3512345.6", L"0.25"},
  };
  for (const Case& c : cases) {
    makeHatch();
    CStringArray names;
    names.Add(L"PLOMUCS");
    AcArray<AcGePoint3d> origins;
    origins.append(c.plom);
    AcArray<double> angles;
    angles.append(0.0);
    ArxUCS::Arx_setAllCoordinate(names, origins, angles);
    ASSERT_EQ(SetHatchOriginXdata(hatch, c.x, c.y), 1);
    ASSERT_EQ(RebuildHatchWithOrigin(hatch, boundary, L"ANSI31", 2.0, 0.0), 1);
    AcDbObjectPointer<AcDbHatch> h(newest(), AcDb::kForRead);
    ASSERT_EQ(h.openStatus(), Acad::eOk);
    EXPECT_EQ(h->originPoint(), c.laid);
    EXPECT_EQ(record(h->objectId()), (std::pair<CString, CString>(c.recordX, c.recordY)));
    EXPECT_EQ(ucsOrigin(L"PLOMUCS"), c.plom);
  }
}

// A named UCS is moved itself and keeps its origin afterwards; it stays current and the record is in its terms.
TEST_F(PatternOrigin, NamedUcsIsMovedAndKeepsItsOrigin) {
  script(L"UCS\nO\n100,0\nUCS\nS\nMINE\n");
  korvel::CommandLine::instance().runCommandLoop();
  ASSERT_FALSE(db_.ucsname().isNull());
  ASSERT_EQ(SetHatchOriginXdata(hatch, L"5", L"5"), 1);
  ASSERT_EQ(RebuildHatchWithOrigin(hatch, boundary, L"ANSI31", 2.0, 0.0), 1);
  AcDbObjectPointer<AcDbHatch> h(newest(), AcDb::kForRead);
  ASSERT_EQ(h.openStatus(), Acad::eOk);
  EXPECT_EQ(h->originPoint(), AcGePoint2d(105, 5));
  EXPECT_EQ(record(h->objectId()), (std::pair<CString, CString>(L"5", L"5")));
  EXPECT_EQ(ucsOrigin(L"MINE"), AcGePoint3d(100, 0, 0));
  EXPECT_EQ(currentUcsOrigin(), AcGePoint3d(100, 0, 0));
  AcDbObjectId plom;
  EXPECT_EQ(ArxUCS::Arx_getCoordinate(L"PLOMUCS", plom), 0);
}

// An unnamed UCS of the user's is current again afterwards.
TEST_F(PatternOrigin, UnnamedUcsIsCurrentAgainAfterwards) {
  acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(7, 8, 0)));
  ASSERT_EQ(RebuildHatchWithOrigin(hatch, boundary, L"ANSI31", 2.0, 0.0), 1);
  EXPECT_EQ(currentUcsOrigin(), AcGePoint3d(7, 8, 0));
  EXPECT_TRUE(db_.ucsname().isNull());
}

// A hatch the command cannot make (an unknown pattern) leaves the old hatch and its record, nothing new.
TEST_F(PatternOrigin, FailedHatchLeavesTheOldOne) {
  ASSERT_EQ(SetHatchOriginXdata(hatch, L"1", L"1"), 1);
  EXPECT_EQ(RebuildHatchWithOrigin(hatch, boundary, L"NO-SUCH", 2.0, 0.0), 0);
  EXPECT_FALSE(hatch.isErased());
  EXPECT_EQ(newest(), hatch);
  EXPECT_EQ(record(hatch), (std::pair<CString, CString>(L"1", L"1")));
  EXPECT_EQ(ucsOrigin(L"PLOMUCS"), AcGePoint3d(0, 0, 0));
}

TEST(PatternOriginText, EveryDigitComesBack) {
  const std::pair<double, const wchar_t*> cases[] = {
      {123.4567, L"123.4567"}, {2500000, L"2500000"}, {-4.5, L"-4.5"}, {0, L"0"}, {3512345.6, L"3512345.6"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(PatternOriginText(value), CString(text)) << text;
}

}  // namespace
