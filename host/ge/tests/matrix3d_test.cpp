#include <gtest/gtest.h>

#include <cmath>

#include "ge/matrix3d.h"

TEST(Matrix3d, RotationAboutCentreKeepsCentre) {
  AcGePoint3d c(10, 5, 0);
  AcGeMatrix3d m = AcGeMatrix3d::rotation(AcGe::kHalfPi, AcGeVector3d::kZAxis, c);
  EXPECT_TRUE((m * c).isEqualTo(c));
  EXPECT_TRUE((m * AcGePoint3d(11, 5, 0)).isEqualTo(AcGePoint3d(10, 6, 0)));
}

TEST(Matrix3d, InverseUndoesTransform) {
  AcGeMatrix3d m = AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3)) * AcGeMatrix3d::scaling(2.5, AcGePoint3d(1, 1, 1)) *
                   AcGeMatrix3d::translation(AcGeVector3d(4, -2, 7));
  AcGePoint3d p(3, -8, 2);
  EXPECT_TRUE((m.inverse() * (m * p)).isEqualTo(p, AcGeTol(1e-9, 1e-9)));
  EXPECT_NEAR(m.det(), 2.5 * 2.5 * 2.5, 1e-9);
}

TEST(Matrix3d, MirroringAcrossDiagonalSwapsCoordinates) {
  AcGeMatrix3d m = AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  EXPECT_TRUE((m * AcGePoint3d(3, 1, 2)).isEqualTo(AcGePoint3d(1, 3, 2)));
  EXPECT_LT(m.det(), 0.0);
}

TEST(Matrix3d, ArbitraryAxisForNegativeZIsMirroredX) {
  AcGeMatrix3d m = AcGeMatrix3d::planeToWorld(AcGeVector3d(0, 0, -1));
  AcGePoint3d o;
  AcGeVector3d x, y, z;
  m.getCoordSystem(o, x, y, z);
  EXPECT_TRUE(x.isEqualTo(AcGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(y.isEqualTo(AcGeVector3d(0, 1, 0)));
}

TEST(Vector3d, AngleToAboutReferenceRunsCounterClockwise) {
  EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(AcGeVector3d(0, -1, 0), AcGeVector3d::kZAxis), 1.5 * AcGe::kPi, 1e-12);
  EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(AcGeVector3d(0, 1, 0), AcGeVector3d::kZAxis), AcGe::kHalfPi, 1e-12);
}
