#include "base/ArxSystemVar.h"

#include <gtest/gtest.h>

#include "ed/sysvars.h"

namespace {

class ArxSystemVarTest : public testing::Test {
 protected:
  void SetUp() override { korvel::resetSysVars(); }
  void TearDown() override { korvel::resetSysVars(); }
};

TEST_F(ArxSystemVarTest, IntegerSetAndReadBack) {
  struct Case {
    int sent;
    int read;
  };
  const Case cases[] = {{0, 0}, {65537, 1}, {-1, -1}, {0x18000, -32768}};
  for (const Case& c : cases) {
    EXPECT_EQ(ArxSystemVar::Arx_setSysVar(L"CMDECHO", c.sent), 1) << c.sent;
    int value = 99;
    EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"cmdecho", value), 1) << c.sent;
    EXPECT_EQ(value, c.read) << c.sent;
  }
}

TEST_F(ArxSystemVarTest, RealsStringsAndPoints) {
  double size = 0;
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", size), 1);
  EXPECT_DOUBLE_EQ(size, korvel::sysVarReal(L"VIEWSIZE"));
  CString version;
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"ACADVER", version), 1);
  EXPECT_FALSE(version.IsEmpty());

  EXPECT_EQ(ArxSystemVar::Arx_setSysVar(L"SNAPBASE", AcGePoint2d(3, 4)), 1);
  AcGePoint3d base3d(9, 9, 9);
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"SNAPBASE", base3d), 1);
  EXPECT_EQ(base3d, AcGePoint3d(3, 4, 0));

  const AcGePoint3d centre = korvel::sysVarPoint(L"VIEWCTR");
  AcGePoint2d centre2d;
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"VIEWCTR", centre2d), 1);
  EXPECT_EQ(centre2d, AcGePoint2d(centre.x, centre.y));
}

TEST_F(ArxSystemVarTest, UnknownNameGivesZeroAndKeepsTheString) {
  int number = 5;
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"NOSUCHVAR", number), 0);
  EXPECT_EQ(number, 0);
  double real = 5;
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"NOSUCHVAR", real), 0);
  EXPECT_EQ(real, 0.0);
  CString text = L"kept";
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"NOSUCHVAR", text), 0);
  EXPECT_EQ(text, CString(L"kept"));
  AcGePoint3d point(1, 2, 3);
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"NOSUCHVAR", point), 0);
  EXPECT_EQ(point, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(ArxSystemVar::Arx_setSysVar(L"NOSUCHVAR", 1), 0);
}

TEST_F(ArxSystemVarTest, ReadOnlyVariableRefusesAValue) {
  EXPECT_EQ(ArxSystemVar::Arx_setSysVar(L"ACADVER", CString(L"1")), 0);
  EXPECT_EQ(ArxSystemVar::Arx_setSysVar(L"VIEWCTR", AcGePoint3d(1, 1, 0)), 0);
}

TEST_F(ArxSystemVarTest, OverloadOfAnotherTypeAnswersZero) {
  CString text = L"kept";
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"CMDECHO", text), 0);
  EXPECT_EQ(text, CString(L"kept"));
  int number = 5;
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"ACADVER", number), 0);
  EXPECT_EQ(number, 0);
  AcGePoint2d point(1, 1);
  EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", point), 0);
  EXPECT_EQ(point, AcGePoint2d(0, 0));
}

}  // namespace
