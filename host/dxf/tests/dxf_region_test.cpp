/*
 * Makes a region from a square and a circle, cuts the circle out of the square and sends the
 * result through a save and a read. The loaded region, found by its handle, must have the same
 * area, elevation and number of loops.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/region.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"

namespace {

TEST(DxfRegion, RegionsMadeHereKeepTheirLoops) {
  auto* square = new AcDbPolyline;
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 4), AcGePoint2d(0, 4)})
    square->addVertexAt(square->numVerts(), p);
  square->setClosed(true);
  AcDbCircle hole({2, 2, 3}, AcGeVector3d::kZAxis, 1);
  // Lifts the square into the plane of the circle, whose centre has z = 3, so the two regions can
  // be combined.
  square->setElevation(3);
  AcDbVoidPtrArray curves, made;
  curves.append(square);
  curves.append(&hole);
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, made), Acad::eOk);
  // The curves stay with the caller, and the regions are used after the square is gone.
  delete square;
  ASSERT_EQ(made.length(), 2);
  auto* region = static_cast<AcDbRegion*>(made[0]);
  auto* inner = static_cast<AcDbRegion*>(made[1]);
  ASSERT_EQ(region->booleanOper(AcDb::kBoolSubtract, inner), Acad::eOk);
  // The subtraction leaves the second region with the caller, while the first passes to the
  // drawing below.
  delete inner;

  AcDbDatabase db;
  AcDbObjectId id;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(id, region), Acad::eOk);
    region->close();
  }
  const AcDbHandle handle = id.handle();
  std::string saved;
  korvel::dxf::writeDatabase(db, saved);
  AcDbDatabase back(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(back, saved, error), Acad::eOk);
  AcDbObjectId read;
  ASSERT_EQ(back.getAcDbObjectId(read, false, handle), Acad::eOk);
  AcDbObjectPointer<AcDbRegion> loaded(read);
  ASSERT_TRUE(loaded);
  double area = 0;
  ASSERT_EQ(loaded->getArea(area), Acad::eOk);
  // The 4 by 4 square less a circle of radius 1: 16 - pi, about 12.858.
  EXPECT_NEAR(area, 16 - M_PI, 1e-12);
  EXPECT_DOUBLE_EQ(loaded->elevation(), 3);
  EXPECT_EQ(loaded->planarRegion().loops().size(), 2u);
}

}  // namespace
