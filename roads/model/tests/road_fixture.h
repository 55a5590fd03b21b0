/*
 * Saves three corner radii of RoadDocData() before a test and restores them afterwards, so a
 * radius changed in one test does not reach the next. The static helpers build a polyline from
 * plain coordinates and read its points or first bulge back for the expectations.
 */
#pragma once
// A drawing of its own for each road test, with helpers that draw two-vertex polylines and read them back.
#include <gtest/gtest.h>

#include <array>

#include "base/ArxPolyline.h"
#include "base/tests/drawing_fixture.h"
#include "roads/model/CDocData.h"

class RoadFixture : public DrawingFixture {
 protected:
  // The base fixture is set up before the radii are read; TearDown runs in reverse, restoring them
  // before the base is torn down.
  void SetUp() override {
    DrawingFixture::SetUp();
    saved_ = {RoadDocData().cornerCenterRadius, RoadDocData().cornerKerbRadius, RoadDocData().cornerRedLineRadius};
  }
  void TearDown() override {
    RoadDocData().cornerCenterRadius = saved_[0];
    RoadDocData().cornerKerbRadius = saved_[1];
    RoadDocData().cornerRedLineRadius = saved_[2];
    DrawingFixture::TearDown();
  }
  // The first bulge shapes the segment from vertex 0 to vertex 1; tan(π/8), for example, gives a
  // counter-clockwise quarter circle. The second belongs to the last vertex, which starts no
  // segment in an open polyline, hence 0.
  static AcDbObjectId Line(double x0, double y0, double x1, double y1, double bulge = 0.0) {
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(x0, y0, 0));
    points.append(AcGePoint3d(x1, y1, 0));
    AcArray<double> bulges;
    bulges.append(bulge);
    bulges.append(0.0);
    return ArxPolyline::Arx_CreatePolyine(points, bulges);
  }
  static AcArray<AcGePoint3d> Vertices(AcDbObjectId id) {
    AcArray<AcGePoint3d> points;
    ArxPolyline::Arx_TakeAllPLinePtArr(id, points);
    return points;
  }
  static double FirstBulge(AcDbObjectId id) {
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges);
    return bulges.isEmpty() ? 0.0 : bulges[0];
  }
  // Compares the first two vertices in order, so a reversed line fails. A failed ASSERT_GE leaves
  // this helper only, not the calling test.
  static void ExpectSpan(AcDbObjectId id, double x0, double y0, double x1, double y1) {
    const AcArray<AcGePoint3d> points = Vertices(id);
    ASSERT_GE(points.length(), 2);
    EXPECT_NEAR(points[0].x, x0, 1e-6);
    EXPECT_NEAR(points[0].y, y0, 1e-6);
    EXPECT_NEAR(points[1].x, x1, 1e-6);
    EXPECT_NEAR(points[1].y, y1, 1e-6);
  }

 private:
  std::array<double, 3> saved_{};
};
