// A polyline whose vertices are objects of their own joins a database with
// all of them, or not at all: near the end of the handles, where the
// polyline would get a handle and its vertices none, it is refused as any
// object is when no handle is left, and a lightweight polyline is not
// turned into one in place.
#include <gtest/gtest.h>

#include <memory>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"

namespace {

constexpr Adesk::UInt64 kLast = ~Adesk::UInt64(0) - 1;  // the last handle given

// A database whose new objects get handles from `first` up to the last.
std::unique_ptr<AcDbDatabase> drawingFrom(Adesk::UInt64 first) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbObjectId taken;
  EXPECT_EQ(db->getAcDbObjectId(taken, true, AcDbHandle(first - 1)), Acad::eOk);
  return db;
}

Acad::ErrorStatus append(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId& id) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  const Acad::ErrorStatus es = space->appendAcDbEntity(id, entity);
  space->close();
  return es;
}

int vertexCount(const AcDb2dPolyline& polyline) {
  std::unique_ptr<AcDbObjectIterator> it(polyline.vertexIterator());
  int count = 0;
  for (; !it->done(); it->step()) ++count;
  return count;
}

// Three vertices and the end take four handles besides the polyline's own.
TEST(VertexPolylineHandles, APolylineJoinsWithAllItsVerticesOrNotAtAll) {
  for (const Adesk::UInt64 left : {5u, 4u}) {
    SCOPED_TRACE(left);
    auto db = drawingFrom(kLast - left + 1);
    auto polyline = std::make_unique<AcDb2dPolyline>(
        AcDb::k2dSimplePoly, AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0)});
    AcDbObjectId id;
    const Acad::ErrorStatus es = append(*db, polyline.get(), id);
    if (left < 5) {
      EXPECT_EQ(es, Acad::eOutOfRange);
      EXPECT_FALSE(polyline->isDatabaseResident());
      EXPECT_EQ(vertexCount(*polyline), 3);
      continue;
    }
    ASSERT_EQ(es, Acad::eOk);
    AcDb2dPolyline* added = polyline.release();
    EXPECT_EQ(vertexCount(*added), 3);
    added->close();
  }
}

// In place, the lightweight polyline's three vertices, the end and the
// lightweight polyline moved aside take five handles.
TEST(VertexPolylineHandles, ALightweightPolylineTurnsInPlaceOnlyWithAllItsVertices) {
  for (const Adesk::UInt64 left : {5u, 4u}) {
    SCOPED_TRACE(left);
    auto db = drawingFrom(kLast - left);
    auto* light = new AcDbPolyline();
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1)})
      light->addVertexAt(light->numVerts(), p);
    AcDbObjectId id;
    ASSERT_EQ(append(*db, light, id), Acad::eOk);
    AcDb2dPolyline* converted = nullptr;
    const Acad::ErrorStatus es = light->convertTo(converted, true);
    if (left < 5) {
      EXPECT_EQ(es, Acad::eOutOfRange);
      EXPECT_EQ(converted, nullptr);
      EXPECT_EQ(light->numVerts(), 3u);
      light->close();
      continue;
    }
    ASSERT_EQ(es, Acad::eOk);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->objectId(), id);
    EXPECT_EQ(vertexCount(*converted), 3);
    converted->close();
    light->close();
  }
}

}  // namespace
