// Offsets of splines: every point of the copy lies at the distance from the
// original, on the right of travel (seen from above) for a positive distance
// and on the left for a negative one, whether the spline is straight, curved,
// closed or given end tangents.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "db/spline.h"

namespace {

struct Case {
  const char* name;
  AcGePoint3dArray fit;
  AcGeVector3d startTangent, endTangent;  // zero when the spline has none
};

std::unique_ptr<AcDbSpline> make(const Case& c) {
  if (c.startTangent.isZeroLength()) return std::make_unique<AcDbSpline>(c.fit);
  return std::make_unique<AcDbSpline>(c.fit, c.startTangent, c.endTangent);
}

// Which side of the original the point lies, seen from above: +1 left, -1 right.
int sideOf(const AcDbSpline& spline, const AcGePoint3d& p, double& distance) {
  AcGePoint3d foot;
  double param = 0;
  AcGeVector3d tangent;
  EXPECT_EQ(spline.getClosestPointTo(p, foot), Acad::eOk);
  EXPECT_EQ(spline.getParamAtPoint(foot, param), Acad::eOk);
  EXPECT_EQ(spline.getFirstDeriv(param, tangent), Acad::eOk);
  distance = p.distanceTo(foot);
  const AcGeVector3d d = p - foot;
  return tangent.x * d.y - tangent.y * d.x > 0 ? 1 : -1;
}

TEST(SplineOffset, CopiesLieAtTheDistanceOnTheSideAsked) {
  const Case cases[] = {
      {"straight along x", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {}, {}},
      {"straight slanting", {{0, 0, 0}, {3, 4, 0}, {6, 8, 0}, {9, 12, 0}}, {}, {}},
      {"curved", {{0, 0, 0}, {10, 5, 0}, {20, -5, 0}, {30, 0, 0}}, {}, {}},
      {"closed", {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}, {0, 0, 0}}, {}, {}},
      {"end tangents", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {1, 1, 0}, {1, -1, 0}},
  };
  for (const Case& c : cases) {
    const auto spline = make(c);
    ASSERT_FALSE(spline->isNull()) << c.name;
    for (const double distance : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(c.name) + (distance > 0 ? " right" : " left"));
      AcDbVoidPtrArray out;
      ASSERT_EQ(spline->getOffsetCurves(distance, out), Acad::eOk);
      ASSERT_EQ(out.length(), 1);
      std::unique_ptr<AcDbSpline> copy(static_cast<AcDbSpline*>(out[0]));
      EXPECT_EQ(copy->isClosed(), spline->isClosed());
      double from = 0, to = 0;
      copy->getStartParam(from);
      copy->getEndParam(to);
      for (int k = 0; k <= 40; ++k) {
        AcGePoint3d p;
        ASSERT_EQ(copy->getPointAtParam(from + (to - from) * k / 40.0, p), Acad::eOk);
        double away = 0;
        const int side = sideOf(*spline, p, away);
        EXPECT_NEAR(p.z, 0.0, 1e-9) << "sample " << k;
        EXPECT_NEAR(away, 1.0, 0.02) << "sample " << k;
        EXPECT_EQ(side, distance > 0 ? -1 : 1) << "sample " << k;
      }
    }
  }
}

}  // namespace
