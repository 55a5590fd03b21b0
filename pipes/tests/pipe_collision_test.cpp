/*
 * Checks the spacing of two pipes and the search for crossings on small layouts that can be worked
 * out by hand. Sized builds each pipe with an outer diameter; the tests then call CalPipeHSpace
 * for a pair, CollidePipePair for the crossings of one pair, or CollidePipes for a whole list.
 */
#include <gtest/gtest.h>

#include "pipe_session.h"
#include "pipes/PipeCollision.h"

namespace {

class PipeCollisionTest : public PipeSession {
 protected:
  // The diameter is text in millimetres while the coordinates are metres, so L"600" counts as 0.6.
  // "是" is written along with it because SetPipeXdata replaces the whole record.
  static AcDbObjectId Sized(const AcGePoint3d& a, const AcGePoint3d& b, const wchar_t* diameter) {
    const AcDbObjectId pipe = Pipe(a, b);
    CStringArray keys, values;
    keys.Add(L"是");
    keys.Add(L"最大外径");
    values.Add(L"是");
    values.Add(diameter);
    SetPipeXdata(pipe, keys, values);
    return pipe;
  }
};

TEST_F(PipeCollisionTest, ParallelPipesTwoApartLeaveAClearDistanceLessHalfTheirDiameters) {
  const AcDbObjectId p = Sized({0, 0, 0}, {10, 0, 0}, L"600");
  const AcDbObjectId q = Sized({2, 2, 0}, {12, 2, 0}, L"400");
  // Starting at -1 shows that the call really writes both results, above all where 0 is expected.
  double spacing = -1, clear = -1;
  ASSERT_EQ(CalPipeHSpace(p, q, spacing, clear), 1);
  EXPECT_DOUBLE_EQ(spacing, 2.0);
  // Half of both diameters is (0.6 + 0.4) / 2 = 0.5, and 2.0 - 0.5 = 1.5.
  EXPECT_DOUBLE_EQ(clear, 1.5);
}

TEST_F(PipeCollisionTest, CrossingPipesHaveNoSpacing) {
  const AcDbObjectId p = Sized({0, 0, 0}, {10, 0, 0}, L"600");
  const AcDbObjectId q = Sized({5, -5, 0}, {5, 5, 0}, L"400");
  double spacing = -1, clear = -1;
  ASSERT_EQ(CalPipeHSpace(p, q, spacing, clear), 1);
  EXPECT_EQ(spacing, 0.0);
  // For crossing pipes the clear distance is 0 as well, not 0 less the half diameters, which would
  // be -0.5.
  EXPECT_EQ(clear, 0.0);
}

// p falls from 1.0 to 2.0, q lies at 3.0; they cross at both midpoints:
// 3.0 − 1.5 = 1.5 apart, less 0.6 of diameters.
TEST_F(PipeCollisionTest, ACrossingAtBothMidpointsInterpolatesBothElevations) {
  const AcDbObjectId p = Sized({0, 0, 0}, {10, 0, 0}, L"600");
  const AcDbObjectId q = Sized({5, -5, 0}, {5, 5, 0}, L"600");
  SetPipeStartEle(p, 1.0);
  SetPipeEndEle(p, 2.0);
  SetPipeStartEle(q, 3.0);
  SetPipeEndEle(q, 3.0);
  PipeCrossings crossings;
  CollidePipePair(p, q, crossings);
  ASSERT_EQ(crossings.points.size(), 1u);
  // The crossing is reported at height 0, although the pipes lie at 1.5 and 3.0 there.
  EXPECT_TRUE(crossings.points[0].isEqualTo(AcGePoint3d(5, 0, 0)));
  EXPECT_DOUBLE_EQ(crossings.distances[0], 1.5);
  EXPECT_DOUBLE_EQ(crossings.clearances[0], 0.9);
}

TEST_F(PipeCollisionTest, PipesMeetingOnlyWhenExtendedDoNotCross) {
  const AcDbObjectId p = Sized({0, 0, 0}, {10, 0, 0}, L"600");
  // The line of p would meet q at (15,0), 5 beyond p's end.
  const AcDbObjectId q = Sized({15, -5, 0}, {15, 5, 0}, L"600");
  PipeCrossings crossings;
  CollidePipePair(p, q, crossings);
  EXPECT_TRUE(crossings.points.empty());
}

// A grid of three east-west and two north-south pipes crosses six times, in
// the order of the pairs; far pipes are never paired.
TEST_F(PipeCollisionTest, AllPairsInListOrder) {
  AcDbObjectIdArray pipes;
  // Pipes run 5 past the outer grid lines, so each crossing lies inside both pipes and not at an
  // end.
  for (double y : {0.0, 10.0, 20.0}) pipes.append(Sized({-5, y, 0}, {25, y, 0}, L"300"));
  for (double x : {0.0, 20.0}) pipes.append(Sized({x, -5, 0}, {x, 25, 0}, L"300"));
  pipes.append(Sized({500, 500, 0}, {510, 500, 0}, L"300"));
  PipeCrossings crossings;
  CollidePipes(pipes, crossings);
  ASSERT_EQ(crossings.points.size(), 6u);
  // The east-west pipes come first in the list, so each of them in turn meets x = 0 and then x =
  // 20.
  const AcGePoint3d order[] = {{0, 0, 0}, {20, 0, 0}, {0, 10, 0}, {20, 10, 0}, {0, 20, 0}, {20, 20, 0}};
  for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(crossings.points[i].isEqualTo(order[i])) << i;
}

}  // namespace
