#include <gtest/gtest.h>

#include <cstdlib>

#include "db/database.h"
#include "ed/sysvars.h"

namespace {

class SysVars : public ::testing::Test {
 protected:
  void SetUp() override { korvel::resetSysVars(); }
};

struct VarCase {
  const wchar_t* name;
  int restype;
};

class SysVarTypes : public SysVars, public ::testing::WithParamInterface<VarCase> {};

TEST_P(SysVarTypes, ReportTheirType) {
  resbuf rb{};
  ASSERT_EQ(acedGetVar(GetParam().name, &rb), RTNORM);
  EXPECT_EQ(rb.restype, GetParam().restype);
  if (rb.restype == RTSTR) std::free(rb.resval.rstring);
}

INSTANTIATE_TEST_SUITE_P(Table, SysVarTypes,
                         ::testing::Values(VarCase{L"CMDECHO", RTSHORT}, VarCase{L"osmode", RTSHORT},
                                           VarCase{L"SORTENTS", RTSHORT}, VarCase{L"VIEWSIZE", RTREAL},
                                           VarCase{L"SNAPANG", RTREAL}, VarCase{L"ACADVER", RTSTR},
                                           VarCase{L"SNAPBASE", RTPOINT},
                                           VarCase{L"SNAPUNIT", RTPOINT}, VarCase{L"SCREENSIZE", RTPOINT},
                                           VarCase{L"VIEWCTR", RT3DPOINT}, VarCase{L"LASTPOINT", RT3DPOINT},
                                           VarCase{L"VIEWDIR", RT3DPOINT}, VarCase{L"LIMMIN", RTPOINT},
                                           VarCase{L"LIMMAX", RTPOINT}));

TEST_F(SysVars, SetAndReadBackShort) {
  resbuf in{};
  in.restype = RTSHORT;
  in.resval.rint = 0;
  ASSERT_EQ(acedSetVar(L"cmdecho", &in), RTNORM);
  resbuf out{};
  ASSERT_EQ(acedGetVar(L"CMDECHO", &out), RTNORM);
  EXPECT_EQ(out.resval.rint, 0);
  EXPECT_EQ(korvel::sysVarShort(L"CMDECHO"), 0);
}

TEST_F(SysVars, CurrentLayerIsTheDrawings) {
  resbuf in{};
  in.restype = RTSTR;
  in.resval.rstring = const_cast<ACHAR*>(L"0");
  EXPECT_EQ(acedSetVar(L"CLAYER", &in), RTERROR);
  AcDbDatabase db(true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_EQ(acedSetVar(L"clayer", &in), RTNORM);
  resbuf out{};
  ASSERT_EQ(acedGetVar(L"CLAYER", &out), RTNORM);
  EXPECT_EQ(out.restype, RTSTR);
  EXPECT_STREQ(out.resval.rstring, L"0");
  std::free(out.resval.rstring);
  in.resval.rstring = const_cast<ACHAR*>(L"道路中心线");
  EXPECT_EQ(acedSetVar(L"CLAYER", &in), RTERROR);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// The limits are the working drawing's, kept in its header; another drawing has its own (the defaults here).
TEST_F(SysVars, LimitsAreTheDrawings) {
  AcDbDatabase first(true), second(true);
  acdbHostApplicationServices()->setWorkingDatabase(&first);
  resbuf in{};
  in.restype = RTPOINT;
  in.resval.rpoint[0] = 420000;
  in.resval.rpoint[1] = 297000;
  ASSERT_EQ(acedSetVar(L"LIMMAX", &in), RTNORM);
  resbuf out{};
  ASSERT_EQ(acedGetVar(L"limmax", &out), RTNORM);
  EXPECT_EQ(out.resval.rpoint[0], 420000);
  const AcDbHeaderValue* header = first.headerVariable(L"$LIMMAX");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(std::get<AcGePoint3d>(header->value).y, 297000);
  acdbHostApplicationServices()->setWorkingDatabase(&second);
  ASSERT_EQ(acedGetVar(L"LIMMAX", &out), RTNORM);
  EXPECT_EQ(out.resval.rpoint[0], 420);
  EXPECT_EQ(out.resval.rpoint[1], 297);
  ASSERT_EQ(acedGetVar(L"LIMMIN", &out), RTNORM);
  EXPECT_EQ(out.resval.rpoint[0], 0);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST_F(SysVars, RejectsUnknownReadOnlyAndMistypedValues) {
  resbuf value{};
  value.restype = RTSHORT;
  value.resval.rint = 1;
  EXPECT_EQ(acedSetVar(L"NOSUCHVAR", &value), RTERROR);
  EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &value), RTERROR);
  EXPECT_EQ(acedSetVar(L"VIEWMODE", &value), RTERROR);
  value.restype = RTREAL;
  value.resval.rreal = 1.5;
  EXPECT_EQ(acedSetVar(L"OSMODE", &value), RTERROR);
  EXPECT_EQ(korvel::sysVarShort(L"OSMODE"), 4133);
}

TEST_F(SysVars, PointsConvertBetweenTwoAndThreeDimensions) {
  resbuf in{};
  in.restype = RT3DPOINT;
  in.resval.rpoint[0] = 1;
  in.resval.rpoint[1] = 2;
  in.resval.rpoint[2] = 3;
  ASSERT_EQ(acedSetVar(L"SNAPBASE", &in), RTNORM);
  resbuf out{};
  ASSERT_EQ(acedGetVar(L"SNAPBASE", &out), RTNORM);
  EXPECT_EQ(out.restype, RTPOINT);
  EXPECT_EQ(out.resval.rpoint[1], 2);
  EXPECT_EQ(out.resval.rpoint[2], 0);
}

}  // namespace
