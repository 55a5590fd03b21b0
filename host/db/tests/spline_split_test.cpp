// Splitting splines: pieces that follow the curve exactly, through both
// ways of naming the cuts, for open, rational and closed splines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "db/spline.h"

namespace {

const AcGeTol kTol(1e-9, 1e-9);

std::vector<std::unique_ptr<AcDbSpline>> owned(const AcDbVoidPtrArray& curves) {
  std::vector<std::unique_ptr<AcDbSpline>> out;
  for (void* c : curves) out.emplace_back(static_cast<AcDbSpline*>(c));
  return out;
}

// Every piece runs over the stretch of the original between its cuts.
void expectPiecesFollow(const AcDbSpline& whole, const std::vector<std::unique_ptr<AcDbSpline>>& pieces,
                        const std::vector<std::pair<double, double>>& stretches) {
  ASSERT_EQ(pieces.size(), stretches.size());
  double total = 0;
  whole.getEndParam(total);
  double start = 0;
  whole.getStartParam(start);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const AcDbSpline& piece = *pieces[i];
    EXPECT_FALSE(piece.hasFitData());
    double from = 0, to = 0;
    ASSERT_EQ(piece.getStartParam(from), Acad::eOk);
    ASSERT_EQ(piece.getEndParam(to), Acad::eOk);
    auto [a, b] = stretches[i];
    double length = b > a ? b - a : (total - a) + (b - start);
    for (int k = 0; k <= 8; ++k) {
      double t = a + length * k / 8.0;
      if (t > total) t = start + (t - total);
      AcGePoint3d want, got;
      ASSERT_EQ(whole.getPointAtParam(t, want), Acad::eOk);
      ASSERT_EQ(piece.getPointAtParam(from + (to - from) * k / 8.0, got), Acad::eOk);
      EXPECT_TRUE(got.isEqualTo(want, kTol)) << "piece " << i << " sample " << k;
    }
  }
}

TEST(SplineSplit, FitSplineSplitsAtParamsAndAtPoints) {
  AcDbSpline wave(AcGePoint3dArray{{0, 0, 0}, {10, 5, 0}, {20, -5, 0}, {30, 0, 2}});
  double end = 0;
  ASSERT_EQ(wave.getEndParam(end), Acad::eOk);
  AcDbVoidPtrArray byParams;
  ASSERT_EQ(wave.getSplitCurves(AcGeDoubleArray{0.6 * end, 0.25 * end}, byParams), Acad::eOk);
  expectPiecesFollow(wave, owned(byParams), {{0, 0.25 * end}, {0.25 * end, 0.6 * end}, {0.6 * end, end}});

  AcGePoint3d at;
  ASSERT_EQ(wave.getPointAtParam(0.4 * end, at), Acad::eOk);
  AcDbVoidPtrArray byPoints;
  ASSERT_EQ(wave.getSplitCurves(AcGePoint3dArray{at}, byPoints), Acad::eOk);
  expectPiecesFollow(wave, owned(byPoints), {{0, 0.4 * end}, {0.4 * end, end}});

  AcDbVoidPtrArray none;
  EXPECT_EQ(wave.getSplitCurves(AcGeDoubleArray{end + 1}, none), Acad::eInvalidInput);
  EXPECT_EQ(wave.getSplitCurves(AcGePoint3dArray{AcGePoint3d(100, 100, 0)}, none), Acad::eInvalidInput);
  EXPECT_TRUE(none.isEmpty());
}

TEST(SplineSplit, RationalSplineWithUnclampedKnotsSplitsExactly) {
  // A quarter circle as a rational quadratic, on knots that do not repeat.
  const double w = std::sqrt(0.5);
  AcDbSpline arc(2, true, false, false, AcGePoint3dArray{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                 AcGeDoubleArray{0, 0, 0, 1, 1, 1}, AcGeDoubleArray{1, w, 1});
  AcDbVoidPtrArray curves;
  ASSERT_EQ(arc.getSplitCurves(AcGeDoubleArray{0.5}, curves), Acad::eOk);
  auto pieces = owned(curves);
  expectPiecesFollow(arc, pieces, {{0, 0.5}, {0.5, 1}});
  AcGePoint3d mid;
  pieces[0]->getEndPoint(mid);
  EXPECT_NEAR(mid.distanceTo(AcGePoint3d::kOrigin), 1.0, 1e-12);

  AcDbSpline uniform(3, false, false, false, AcGePoint3dArray{{0, 0, 0}, {4, 6, 0}, {8, -2, 0}, {12, 3, 0}, {16, 0, 0}},
                     AcGeDoubleArray{0, 1, 2, 3, 4, 5, 6, 7, 8}, AcGeDoubleArray());
  AcDbVoidPtrArray parts;
  ASSERT_EQ(uniform.getSplitCurves(AcGeDoubleArray{4.0, 4.5}, parts), Acad::eOk);
  expectPiecesFollow(uniform, owned(parts), {{3, 4}, {4, 4.5}, {4.5, 5}});
}

TEST(SplineSplit, ClosedSplineOpensAtItsCuts) {
  AcDbSpline loop(AcGePoint3dArray{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
  ASSERT_TRUE(loop.isClosed());
  double end = 0;
  loop.getEndParam(end);
  AcDbVoidPtrArray curves;
  ASSERT_EQ(loop.getSplitCurves(AcGeDoubleArray{0.3 * end, 0.7 * end}, curves), Acad::eOk);
  expectPiecesFollow(loop, owned(curves), {{0.3 * end, 0.7 * end}, {0.7 * end, 0.3 * end}});
}

}  // namespace
