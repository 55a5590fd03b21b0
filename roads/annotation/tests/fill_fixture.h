#pragma once
// A drawing of its own for each fill test, with the install image's support files reachable, whole roads made
// from centre lines, and readers of what the fills left.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxPolyline.h"
#include "base/tests/drawing_fixture.h"
#include "db/blocktable.h"
#include "db/open.h"
#include "db/sortents.h"
#include "roads/model/CreateRoad.h"
#include "win/module.h"

class FillFixture : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    korvelSetInstallFolder(std::filesystem::path(KORVEL_INSTALL_IMAGE).wstring());
  }
  // A centre line from (x0, y0) to (x1, y1), its segment bulged by `bulge`, made a road of the grade with
  // carriageways and sidewalks of these widths on both sides.
  static AcDbObjectId Road(double x0, double y0, double x1, double y1, double carriageway, double sidewalk,
                           double bulge = 0.0, const wchar_t* grade = L"支路") {
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(x0, y0, 0));
    points.append(AcGePoint3d(x1, y1, 0));
    AcArray<double> bulges;
    bulges.append(bulge);
    bulges.append(0.0);
    const AcDbObjectId centre = ArxPolyline::Arx_CreatePolyine(points, bulges);
    EXPECT_EQ(CreateRoadFromCenterLine(centre, L"近期", grade, 2 * (carriageway + sidewalk), carriageway, carriageway,
                                       sidewalk, sidewalk),
              1);
    return centre;
  }
  static double Area(AcDbObjectId hatch) {
    double area = -1;
    EXPECT_EQ(ArxHatch::Arx_CalAreaOfHatch(hatch, area), 1);
    return area;
  }
  static CString Layer(AcDbObjectId id) {
    CString layer;
    ArxEntity::Arx_GetEntLayer(id, layer);
    return layer;
  }
  // Model space's entities, first drawn first.
  AcDbObjectIdArray DrawOrder() {
    AcDbObjectIdArray order;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    AcDbSortentsTable* table = nullptr;
    if (space->getSortentsTable(table, AcDb::kForWrite, true) != Acad::eOk) return order;
    table->getFullDrawOrder(order);
    table->close();
    return order;
  }
};

#include <memory>
#include <vector>

#include "db/dictionary.h"
#include "db/group.h"

// The groups of the drawing, each as its entity ids in order.
inline std::vector<AcDbObjectIdArray> Groups(AcDbDatabase& db) {
  std::vector<AcDbObjectIdArray> groups;
  AcDbDictionary* dict = nullptr;
  if (db.getGroupDictionary(dict, AcDb::kForRead) != Acad::eOk) return groups;
  std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
  for (; !it->done(); it->next()) {
    AcDbObjectPointer<AcDbGroup> group(it->objectId(), AcDb::kForRead);
    if (group.openStatus() != Acad::eOk) continue;
    AcDbObjectIdArray ids;
    group->allEntityIds(ids);
    groups.push_back(ids);
  }
  dict->close();
  return groups;
}
