/*
 * Checks ApplyArchThickness on real entities in a temporary database. The fixture makes a document
 * and a working database for each test; the test adds entities through Add, applies one height to
 * all their ids, and reads the results back through ThicknessOf.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/ArxEntity.h"
#include "db/arc.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/text.h"
#include "ed/docman.h"
#include "ed/sysvars.h"
#include "shell/view3d/ArchThickness.h"

namespace {

class ArchThicknessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    korvel::resetSysVars();
    acDocManager->newDocument();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
  }
  void TearDown() override {
    // The host's pointer to the database is cleared before the database is freed, so it never
    // points at a deleted object.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    acDocManager->closeDocument();
  }
  // The entity is closed after it is added because ApplyArchThickness has to open it for writing;
  // from then on the test uses only the id.
  static AcDbObjectId Add(AcDbEntity* entity) {
    AcDbObjectId id;
    ArxEntity::Arx_addToModelSpace(entity, id);
    entity->close();
    return id;
  }
  template <typename T>
  static double ThicknessOf(AcDbObjectId id) {
    AcDbObjectPointer<T> entity(id);
    // -1.0 stands for a failed open and differs from both expected values, 3.0 and 1.5, so such a
    // failure shows up in the comparison.
    return entity ? entity->thickness() : -1.0;
  }

 private:
  std::unique_ptr<AcDbDatabase> db_;
};

AcGePoint3dArray Square() {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(10, 0, 0));
  points.append(AcGePoint3d(10, 10, 0));
  return points;
}

TEST_F(ArchThicknessTest, OutlinesTakeTheHeightAndOtherEntitiesKeepTheirs) {
  auto* lw = new AcDbPolyline();
  lw->addVertexAt(0, AcGePoint2d(0, 0));
  lw->addVertexAt(1, AcGePoint2d(5, 5));
  auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"WALL");
  // Text has a thickness too; starting it at 1.5 makes a wrongly applied 3.0 visible.
  text->setThickness(1.5);
  const struct {
    const char* kind;
    AcDbObjectId id;
    std::function<double(AcDbObjectId)> thickness;
    double expected;
  } cases[] = {
      {"line", Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))), ThicknessOf<AcDbLine>, 3.0},
      {"circle", Add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5)), ThicknessOf<AcDbCircle>, 3.0},
      {"arc", Add(new AcDbArc(AcGePoint3d(0, 0, 0), 5, 0, 1)), ThicknessOf<AcDbArc>, 3.0},
      {"lightweight polyline", Add(lw), ThicknessOf<AcDbPolyline>, 3.0},
      {"2D polyline", Add(new AcDb2dPolyline(AcDb::k2dSimplePoly, Square())), ThicknessOf<AcDb2dPolyline>, 3.0},
      {"text", Add(text), ThicknessOf<AcDbText>, 1.5},
  };
  AcArray<AcDbObjectId> ids;
  for (const auto& c : cases) ids.append(c.id);
  // A 3D polyline has no thickness to read back, so it stays out of the table and only shows that
  // the call gets past such an id.
  ids.append(Add(new AcDb3dPolyline(AcDb::k3dSimplePoly, Square())));
  ApplyArchThickness(ids, 3.0);
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.thickness(c.id), c.expected) << c.kind;
}

}  // namespace
