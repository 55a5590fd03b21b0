#include "base/ArxUCS.h"

#include <gtest/gtest.h>

#include <cmath>

#include "db/database.h"

namespace {

class ArxUCSTest : public testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db_); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  void set(const CString& name, const AcGePoint3d& origin, double degrees) {
    CStringArray names;
    names.Add(name);
    AcArray<AcGePoint3d> origins;
    origins.append(origin);
    AcArray<double> angles;
    angles.append(degrees);
    ASSERT_EQ(ArxUCS::Arx_setAllCoordinate(names, origins, angles), 1);
  }
  void makeCurrent(const CString& name) {
    AcDbObjectId id;
    ASSERT_EQ(ArxUCS::Arx_getCoordinate(name, id), 1);
    ASSERT_EQ(db_.setUcsname(id), Acad::eOk);
  }
  AcDbDatabase db_;
};

TEST_F(ArxUCSTest, ListedAnglesKeepTheirQuadrant) {
  const double degrees[] = {0, 30, 150, -150, -30, 90, 180};
  for (double d : degrees) {
    CString name;
    name.Format(L"坐标%g", d);
    set(name, {d, 1, 2}, d);
  }
  CStringArray names;
  AcArray<AcGePoint3d> origins;
  AcArray<double> angles;
  ASSERT_EQ(ArxUCS::Arx_getAllCoordinate(names, origins, angles), 1);
  ASSERT_EQ(names.GetSize(), 7);
  for (int i = 0; i < angles.length(); ++i) {
    EXPECT_NEAR(origins[i].x, std::fabs(angles[i]) > 179.999 ? 180 : angles[i], 1e-9) << names[i].GetString();
    EXPECT_NEAR(std::remainder(angles[i] - origins[i].x, 360.0), 0.0, 1e-9) << names[i].GetString();
  }
}

TEST_F(ArxUCSTest, SettingAnExistingNameChangesItAndTwoDimensionalFormsUseZeroHeight) {
  set(L"场地", {1, 1, 5}, 30);
  CStringArray names;
  names.Add(L"场地");
  AcArray<AcGePoint2d> origins;
  origins.append(AcGePoint2d(8, 9));
  AcArray<double> angles;
  angles.append(150);
  ASSERT_EQ(ArxUCS::Arx_setAllCoordinate(names, origins, angles), 1);
  CStringArray listed;
  AcArray<AcGePoint3d> origins3;
  AcArray<double> listedAngles;
  ASSERT_EQ(ArxUCS::Arx_getAllCoordinate(listed, origins3, listedAngles), 1);
  ASSERT_EQ(listed.GetSize(), 1);
  EXPECT_EQ(origins3[0], AcGePoint3d(8, 9, 0));
  EXPECT_NEAR(listedAngles[0], 150, 1e-9);
}

TEST_F(ArxUCSTest, NamesWithoutOriginOrAngleAreSkipped) {
  CStringArray names;
  names.Add(L"甲");
  names.Add(L"乙");
  AcArray<AcGePoint3d> origins;
  origins.append(AcGePoint3d(1, 0, 0));
  AcArray<double> angles;
  angles.append(0);
  ASSERT_EQ(ArxUCS::Arx_setAllCoordinate(names, origins, angles), 1);
  AcDbObjectId id;
  EXPECT_EQ(ArxUCS::Arx_getCoordinate(L"甲", id), 1);
  EXPECT_EQ(ArxUCS::Arx_getCoordinate(L"乙", id), 0);
  EXPECT_TRUE(id.isNull());
}

TEST_F(ArxUCSTest, DeletingErasesWhatExistsAndListingSkipsIt) {
  set(L"甲", {}, 0);
  set(L"乙", {}, 45);
  CStringArray missing;
  missing.Add(L"丙");
  EXPECT_EQ(ArxUCS::Arx_DelCoordinate(missing), 0);
  CStringArray doomed;
  doomed.Add(L"丙");
  doomed.Add(L"甲");
  EXPECT_EQ(ArxUCS::Arx_DelCoordinate(doomed), 1);
  AcDbObjectId id;
  EXPECT_EQ(ArxUCS::Arx_getCoordinate(L"甲", id), 0);
  CStringArray names;
  AcArray<AcGePoint2d> origins;
  AcArray<double> angles;
  ASSERT_EQ(ArxUCS::Arx_getAllCoordinate(names, origins, angles), 1);
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], CString(L"乙"));
  EXPECT_EQ(ArxUCS::Arx_DelCoordinate(names), 1);
  EXPECT_EQ(ArxUCS::Arx_getAllCoordinate(names, origins, angles), 0);
  EXPECT_EQ(names.GetSize(), 0);
}

TEST_F(ArxUCSTest, CurrentUcsAngleAndAxes) {
  double angle = 7;
  AcGeVector3d x(9, 9, 9), y(9, 9, 9);
  EXPECT_EQ(ArxUCS::Arx_getcCoordinateXangle(angle), 0);
  EXPECT_EQ(angle, 0.0);
  EXPECT_EQ(ArxUCS::Arx_getcCoordinateaxisVector(x, y), 0);
  EXPECT_EQ(x, AcGeVector3d(9, 9, 9));
  const struct {
    double degrees;
    double radians;
  } cases[] = {{30, 0.5236}, {-30, 5.7596}, {180, 3.1416}};
  for (const auto& c : cases) {
    set(L"当前", {2, 3, 0}, c.degrees);
    makeCurrent(L"当前");
    EXPECT_EQ(ArxUCS::Arx_getcCoordinateXangle(angle), 1);
    EXPECT_NEAR(angle, c.radians, 1e-4);
    EXPECT_EQ(ArxUCS::Arx_getcCoordinateaxisVector(x, y), 1);
    EXPECT_NEAR(x.x, std::cos(c.radians), 1e-4);
    EXPECT_NEAR(y.y, std::cos(c.radians), 1e-4);
    EXPECT_NEAR(y.x, -std::sin(c.radians), 1e-4);
  }
}

}  // namespace
