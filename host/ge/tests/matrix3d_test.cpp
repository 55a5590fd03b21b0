#include <gtest/gtest.h>

#include <cmath>

#include "ge/matrix3d.h"
#include "ge/scale3d.h"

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

// How a transform acts within a plane: even where it takes the plane's axes
// to perpendicular vectors of one length, whatever it does across the plane;
// the plane it goes to, its normal on the side the normal goes to.
TEST(Matrix3d, EvenWithinAPlaneWhateverItDoesAcrossIt) {
  AcGeMatrix3d shear;  // z carried along x: the XY plane stays, its normal does not
  shear(0, 2) = 1.0;
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3));
  const AcGeVector3d slanted(0, 0.6, 0.8);
  struct Case {
    const char* name;
    AcGeMatrix3d xform;
    AcGeVector3d normal;
    bool even;
    double scale;
    AcGeVector3d image;
  };
  const Case cases[] = {
      {"scaled (2, 2, 1) in XY", AcGeScale3d(2, 2, 1).getMatrix(), AcGeVector3d::kZAxis, true, 2, AcGeVector3d::kZAxis},
      {"scaled (2, 2, 1) in XZ", AcGeScale3d(2, 2, 1).getMatrix(), AcGeVector3d::kYAxis, false, std::sqrt(2.0),
       AcGeVector3d::kYAxis},
      {"scaled (2, 1, 1)", AcGeScale3d(2, 1, 1).getMatrix(), AcGeVector3d::kZAxis, false, std::sqrt(2.0),
       AcGeVector3d::kZAxis},
      {"scaled 3 and turned", turn * AcGeMatrix3d::scaling(3), slanted, true, 3, turn * slanted},
      {"mirrored in a line of XY", AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)),
       AcGeVector3d::kZAxis, true, 1, AcGeVector3d::kZAxis},
      {"turned over", AcGeScale3d(1, 1, -1).getMatrix(), AcGeVector3d::kZAxis, true, 1, -AcGeVector3d::kZAxis},
      {"sheared across XY", shear, AcGeVector3d::kZAxis, true, 1, AcGeVector3d::kZAxis},
      {"flattened", AcGeScale3d(1, 0, 1).getMatrix(), AcGeVector3d::kZAxis, false, 0, AcGeVector3d(0, 0, 0)},
      // Judged by its own size, however small.
      {"scaled 0.000001 and turned", turn * AcGeMatrix3d::scaling(1e-6), slanted, true, 1e-6, turn * slanted},
      {"scaled (0.000001, 0.00000100001, 1)", AcGeScale3d(1e-6, 1.00001e-6, 1).getMatrix(), AcGeVector3d::kZAxis,
       false, std::sqrt(1.00001e-12), AcGeVector3d::kZAxis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.xform.isUniScaledOrthoIn(c.normal), c.even);
    EXPECT_NEAR(c.xform.scaleIn(c.normal), c.scale, 1e-12);
    EXPECT_TRUE(c.xform.normalImage(c.normal).isEqualTo(c.image, AcGeTol(1e-12, 1e-12)));
  }
  EXPECT_FALSE(AcGeScale3d(2, 2, 1).getMatrix().isUniScaledOrtho());
  EXPECT_FALSE(AcGeScale3d(1e-6, 1e-6, 1.00001e-6).getMatrix().isUniScaledOrtho());
}

// The normal of the plane a frame's axes go to, along the cross product of
// their images: turned over by a mirror within the plane, and found however
// small the transform's scale; none where the images are parallel.
TEST(Matrix3d, FrameNormalFollowsTheImagesOfTheAxes) {
  const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  EXPECT_TRUE(mirror.frameNormal(AcGeVector3d::kXAxis, AcGeVector3d::kYAxis).isEqualTo(-AcGeVector3d::kZAxis));
  const AcGeMatrix3d tiny = AcGeMatrix3d::scaling(1e-7) * AcGeMatrix3d::rotation(0.5, AcGeVector3d::kXAxis);
  EXPECT_TRUE(tiny.frameNormal(AcGeVector3d::kXAxis, AcGeVector3d::kYAxis)
                  .isEqualTo(AcGeVector3d(0, -std::sin(0.5), std::cos(0.5)), AcGeTol(1e-12, 1e-12)));
  EXPECT_TRUE(AcGeScale3d(1, 0, 1).getMatrix().frameNormal(AcGeVector3d::kXAxis, AcGeVector3d::kYAxis).isZeroLength());
}
