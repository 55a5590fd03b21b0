/*
 * Gives a test its own working drawing and short ways to fill and inspect it. The add helpers
 * return object ids, nameOf turns such an id into the ads_name that command calls take, and
 * lastEntity goes the other way for whatever was drawn last. They act on the working database, so
 * DrawingSession's SetUp, or its like, must have run first.
 */
#pragma once
// Entities drawn straight into the working drawing for the host-command
// tests, and the drawing's newest entity.
#include <initializer_list>
#include <memory>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/layer.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/command_support.h"
#include "session.h"

// A session with a new drawing as the working database.
class DrawingSession : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
  }
  void TearDown() override {
    // The host lets go of the drawing before it is destroyed, so it never holds a dangling
    // pointer.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    Session::TearDown();
  }

 private:
  std::unique_ptr<AcDbDatabase> db_;
};

struct Vertex {
  double x, y, bulge;
};

inline AcDbObjectId addPolyline(std::initializer_list<Vertex> vertices, bool closed) {
  auto* pline = new AcDbPolyline();
  for (const Vertex& v : vertices) pline->addVertexAt(pline->numVerts(), {v.x, v.y}, v.bulge);
  pline->setClosed(closed);
  return korvel::appendEntity(pline);
}

inline AcDbObjectId addLine(const AcGePoint3d& a, const AcGePoint3d& b) {
  return korvel::appendEntity(new AcDbLine(a, b));
}

inline AcDbObjectId lastEntity() {
  ads_name last;
  AcDbObjectId id;
  // If there is no last entity, the id stays null.
  if (acdbEntLast(last) == RTNORM) acdbGetObjectId(id, last);
  return id;
}

inline void nameOf(AcDbObjectId id, ads_name name) { acdbGetAdsName(name, id); }

// Puts the entities on a new layer of that name, then locks it.
inline void putOnLockedLayer(std::initializer_list<AcDbObjectId> entities, const wchar_t* name) {
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(name);
  AcDbObjectId id;
  ASSERT_EQ(table->add(id, layer), Acad::eOk);
  table->close();
  for (AcDbObjectId entity : entities) {
    AcDbObjectPointer<AcDbEntity> placed(entity, AcDb::kForWrite);
    ASSERT_EQ(placed.openStatus(), Acad::eOk);
    ASSERT_EQ(placed->setLayer(id), Acad::eOk);
  }
  // Closing the table left this record open for write. Locking waits until the entities are
  // placed, since an entity on a locked layer refuses to open for write.
  layer->setIsLocked(true);
  layer->close();
}
