#include <gtest/gtest.h>

#include <numbers>

#include "db/database.h"
#include "db/open.h"
#include "db/ucs.h"
#include "ed/sysvars.h"
#include "ed/ucs.h"
#include "command_fixtures.h"
#include "session.h"

namespace {

using Ucs = Session;

resbuf system(short code) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = code;
  return rb;
}

TEST_F(Ucs, TransBetweenWorldAndATurnedUcs) {
  AcGeMatrix3d m = AcGeMatrix3d().setCoordSystem({10, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(acedSetCurrentUCS(m));
  resbuf wcs = system(0), ucs = system(1);
  ads_point in = {10, 1, 0}, out;
  ASSERT_EQ(acedTrans(in, &wcs, &ucs, 0, out), RTNORM);
  EXPECT_NEAR(out[0], 1, 1e-12);
  EXPECT_NEAR(out[1], 0, 1e-12);
  ads_point v = {1, 0, 0};
  ASSERT_EQ(acedTrans(v, &ucs, &wcs, 1, out), RTNORM);
  EXPECT_NEAR(out[0], 0, 1e-12);
  EXPECT_NEAR(out[1], 1, 1e-12);
}

TEST_F(Ucs, ObjectSystemFollowsTheArbitraryAxisRule) {
  resbuf wcs = system(0), ocs{};
  ocs.restype = RT3DPOINT;
  ocs.resval.rpoint[2] = -1;
  ads_point in = {1, 2, 3}, out;
  ASSERT_EQ(acedTrans(in, &wcs, &ocs, 0, out), RTNORM);
  EXPECT_NEAR(out[0], -1, 1e-12);
  EXPECT_NEAR(out[1], 2, 1e-12);
  EXPECT_NEAR(out[2], -3, 1e-12);
}

TEST_F(Ucs, PlanViewDisplayIsTheWorld) {
  resbuf wcs = system(0), dcs = system(2), psdcs = system(3);
  ads_point in = {4, 5, 6}, out;
  ASSERT_EQ(acedTrans(in, &wcs, &dcs, 0, out), RTNORM);
  EXPECT_NEAR(out[0], 4, 1e-12);
  EXPECT_NEAR(out[2], 6, 1e-12);
  EXPECT_EQ(acedTrans(in, &wcs, &psdcs, 0, out), RTERROR);
}

TEST_F(Ucs, CommandSetsOriginAndReturnsToWorld) {
  script(L"UCS\nO\n5,5\nUCS\nW\n");
  line().runCommandLoop();
  EXPECT_FALSE(line().failed());
  AcGeMatrix3d m;
  acedGetCurrentUCS(m);
  EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d()));
}

TEST_F(Ucs, RefusedAcedCommandValueCancelsOnlyThatCommand) {
  EXPECT_EQ(acedCommand(RTSTR, L"UCS", RTSTR, L"Z", RTSTR, L"ZOOM", 0), RTCAN);
  EXPECT_FALSE(line().failed());
  EXPECT_NE(output.find(L"无效的选项关键字。"), std::wstring::npos);
}

AcGePoint3d ucsOrigin() {
  AcGeMatrix3d m;
  acedGetCurrentUCS(m);
  AcGePoint3d o;
  AcGeVector3d x, y, z;
  m.getCoordSystem(o, x, y, z);
  return o;
}

AcDbObjectId currentUcsRecord() { return acdbHostApplicationServices()->workingDatabase()->ucsname(); }

using NamedUcs = DrawingSession;

TEST_F(NamedUcs, SavedUcsIsRestoredByNameAndWorldClearsTheName) {
  script(L"UCS\nO\n5,6\nUCS\nS\nPLOMUCS\nUCS\nW\n");
  line().runCommandLoop();
  EXPECT_FALSE(line().failed());
  EXPECT_EQ(ucsOrigin(), AcGePoint3d(0, 0, 0));
  EXPECT_TRUE(currentUcsRecord().isNull());
  korvel::setSysVarShort(L"CMDECHO", 0);
  ASSERT_EQ(acedCommand(RTSTR, L"UCS", RTSTR, L"R", RTSTR, L"PLOMUCS", 0), RTNORM);
  EXPECT_EQ(ucsOrigin(), AcGePoint3d(5, 6, 0));
  EXPECT_EQ(korvel::sysVar(L"UCSNAME")->stringValue, L"PLOMUCS");
  ASSERT_EQ(acedCommand(RTSTR, L"UCS", RTSTR, L"P", 0), RTNORM);
  EXPECT_EQ(ucsOrigin(), AcGePoint3d(0, 0, 0));
  EXPECT_TRUE(currentUcsRecord().isNull());
}

TEST_F(NamedUcs, ApplyTakesTheChangedRecordOfTheCurrentNamedUcs) {
  korvel::setSysVarShort(L"CMDECHO", 0);
  ASSERT_EQ(acedCommand(RTSTR, L"UCS", RTSTR, L"S", RTSTR, L"MINE", 0), RTNORM);
  ASSERT_FALSE(currentUcsRecord().isNull());
  {
    AcDbObjectPointer<AcDbUCSTableRecord> record(currentUcsRecord(), AcDb::kForWrite);
    ASSERT_TRUE(record);
    record->setOrigin({3, 4, 0});
  }
  EXPECT_EQ(ucsOrigin(), AcGePoint3d(0, 0, 0));
  ASSERT_EQ(acedCommand(RTSTR, L"UCS", RTSTR, L"a", RTSTR, L"", 0), RTNORM);
  EXPECT_EQ(ucsOrigin(), AcGePoint3d(3, 4, 0));
}

TEST_F(NamedUcs, RestoringAMissingNameKeepsTheUcs) {
  script(L"UCS\nR\nNOSUCH\n");
  line().runCommandLoop();
  EXPECT_NE(output.find(L"找不到 UCS \"NOSUCH\"。"), std::wstring::npos);
  EXPECT_EQ(ucsOrigin(), AcGePoint3d(0, 0, 0));
}

}  // namespace
