#pragma once
// Curves for the tests of the curve operations: a straight segment and a full circle in the plane z = 0,
// parameterised by length and by angle, and a drawing to append them to.
#include <gtest/gtest.h>

#include "db/curve.h"
#include "db/database.h"

class TestSegment : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(TestSegment);
  TestSegment() = default;
  TestSegment(const AcGePoint3d& a, const AcGePoint3d& b) : a_(a), b_(b) {}

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve, bool extend) const override;
  Acad::ErrorStatus getArea(double& area) const override;

 protected:
  // Meets other segments only, in the plane z = 0.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points,
                                     Adesk::IntPtr, Adesk::IntPtr) const override;

 private:
  AcGePoint3d a_, b_;
};

class TestCircle : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(TestCircle);
  TestCircle() = default;
  TestCircle(const AcGePoint3d& centre, double radius) : centre_(centre), radius_(radius) {}

  bool isClosed() const override { return true; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
  Acad::ErrorStatus getArea(double& area) const override;

 private:
  AcGePoint3d centre_;
  double radius_ = 1;
};

class CurveDrawing : public testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db_); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  // Appends the entity to model space and closes it.
  AcDbObjectId add(AcDbEntity* entity);

  AcDbDatabase db_;
};
