#include "base/ArxArc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/ArxEntity.h"
#include "base/tests/drawing_fixture.h"
#include "db/arc.h"
#include "db/database.h"
#include "db/line.h"
#include "ed/ucs.h"
#include "ge/matrix3d.h"

namespace {

using P = AcGePoint3d;
constexpr double kPi = 3.14159265358979323846;

using Arcs = DrawingFixture;

struct ElementCase {
  const char* name;
  AcGeMatrix3d ucs;
  P start, end, centre;
  double tangent, external;
  P meet;
};

TEST_F(Arcs, CurveElementsOfRoadArcs) {
  // Quarter circle of radius 10 about (0, 10): the end tangents meet at the corner (10, 0); the external
  // distance is the corner's distance from the centre, 10·√2, less the radius.
  const ElementCase cases[] = {
      {"world", AcGeMatrix3d(), {0, 0, 0}, {10, 10, 0}, {0, 10, 0}, 10, 10 * std::sqrt(2.0) - 10, {10, 0, 0}},
      {"moved and turned UCS",
       AcGeMatrix3d::translation({100, 50, 0}) * AcGeMatrix3d::rotation(0.7, AcGeVector3d::kZAxis),
       {0, 0, 0}, {10, 10, 0}, {0, 10, 0}, 10, 10 * std::sqrt(2.0) - 10, {10, 0, 0}},
      // 60 degrees of a radius-20 arc: tangent length R·tan(30°), external distance R/cos(30°) − R.
      {"sixty degrees", AcGeMatrix3d(), {20, 0, 0}, {10, 10 * std::sqrt(3.0), 0}, {0, 0, 0}, 20 * std::tan(kPi / 6),
       20 / std::cos(kPi / 6) - 20, {20, 20 * std::tan(kPi / 6), 0}},
  };
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(c.name);
    acedSetCurrentUCS(c.ucs);
    double len = -1;
    EXPECT_EQ(ArxArc::Arx_CalArctangentLength(c.start, c.end, c.centre, len), 1);
    EXPECT_NEAR(len, c.tangent, 1e-5);
    EXPECT_EQ(ArxArc::Arx_CalArcOutSpaceLen(c.start, c.end, c.centre, len), 1);
    EXPECT_NEAR(len, c.external, 1e-5);
    P meet;
    EXPECT_EQ(ArxArc::Arx_CalArcOutInterPt(c.start, c.end, c.centre, meet), 1);
    EXPECT_NEAR(meet.distanceTo(c.meet), 0, 1e-5);
  }
}

TEST_F(Arcs, HalfCircleHasNoTangentMeeting) {
  double len = 7;
  EXPECT_EQ(ArxArc::Arx_CalArctangentLength({-10, 0, 0}, {10, 0, 0}, {0, 0, 0}, len), 0);
  EXPECT_EQ(len, 0);
  len = 7;
  EXPECT_EQ(ArxArc::Arx_CalArcOutSpaceLen({-10, 0, 0}, {10, 0, 0}, {0, 0, 0}, len), 0);
  EXPECT_EQ(len, 0);
  P meet(1, 2, 3);
  EXPECT_EQ(ArxArc::Arx_CalArcOutInterPt({-10, 0, 0}, {10, 0, 0}, {0, 0, 0}, meet), 0);
  EXPECT_EQ(meet, P(1, 2, 3));
}

struct BulgeCase {
  const char* name;
  P centre;
  AcGeVector3d normal;
  double startAngle, endAngle, bulge;
};

TEST_F(Arcs, BulgeOfArcs) {
  const BulgeCase cases[] = {
      {"quarter", {0, 0, 0}, AcGeVector3d::kZAxis, 0, kPi / 2, std::sqrt(2.0) - 1},
      {"half", {5, 5, 0}, AcGeVector3d::kZAxis, 0, kPi, 1},
      {"three quarters", {0, 0, 0}, AcGeVector3d::kZAxis, kPi / 2, 2 * kPi, std::sqrt(2.0) + 1},
      {"crossing angle zero", {0, 0, 0}, AcGeVector3d::kZAxis, 1.5 * kPi, kPi / 2, 1},
      {"clockwise from above", {0, 0, 0}, -AcGeVector3d::kZAxis, 0, kPi / 2, 1 - std::sqrt(2.0)},
      {"above the ground plane", {0, 0, 25}, AcGeVector3d::kZAxis, 0, kPi / 2, std::sqrt(2.0) - 1},
  };
  for (const BulgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbArc arc(c.centre, c.normal, 4, c.startAngle, c.endAngle);
    double bulge = 9;
    EXPECT_EQ(ArxArc::Arx_getArcBugle(&arc, bulge), 1);
    EXPECT_NEAR(bulge, c.bulge, 1e-9);
  }
  double bulge = 9;
  EXPECT_EQ(ArxArc::Arx_getArcBugle(nullptr, bulge), 0);
  EXPECT_EQ(bulge, 0);
}

TEST_F(Arcs, ArcAsPolylineSegment) {
  const AcDbObjectId arc = add(new AcDbArc({0, 0, 0}, 10, 0, kPi / 2));
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  ASSERT_EQ(ArxArc::Arx_TransArcToPolyline(arc, pts, bulges), 1);
  ASSERT_EQ(pts.length(), 2);
  ASSERT_EQ(bulges.length(), 1);
  EXPECT_TRUE(pts[0].isEqualTo({10, 0, 0}));
  EXPECT_TRUE(pts[1].isEqualTo({0, 10, 0}));
  EXPECT_NEAR(bulges[0], std::sqrt(2.0) - 1, 1e-9);

  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 1, 0}));
  EXPECT_EQ(ArxArc::Arx_TransArcToPolyline(line, pts, bulges), 0);
  EXPECT_TRUE(pts.isEmpty());
  EXPECT_TRUE(bulges.isEmpty());
  pts.append(P());
  EXPECT_EQ(ArxArc::Arx_TransArcToPolyline(static_cast<AcDbArc*>(nullptr), pts, bulges), 0);
  EXPECT_TRUE(pts.isEmpty());
}

}  // namespace
