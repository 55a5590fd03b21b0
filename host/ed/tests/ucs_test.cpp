#include <gtest/gtest.h>

#include <numbers>

#include "ed/ucs.h"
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

}  // namespace
