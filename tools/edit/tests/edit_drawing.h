#pragma once
// A drawing of its own for each test, made the working drawing with the world as the current UCS, with what
// the commands print collected, and the readers the edit tests check their results with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/printf.h"
#include "ed/ucs.h"

class EditDrawing : public testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    acedSetCurrentUCS(AcGeMatrix3d());
    previousSink_ = korvel::setOutputSink([this](const std::wstring& text) { output_ += text; });
  }
  void TearDown() override {
    korvel::setOutputSink(previousSink_);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(entity, id), Acad::eOk);
    entity->close();
    return id;
  }
  AcDbObjectId line(AcGePoint3d start, AcGePoint3d end) { return add(new AcDbLine(start, end)); }
  // A lightweight polyline through the points, with one constant width.
  AcDbObjectId polyline(std::vector<AcGePoint2d> points, bool closed = false, double width = 0.0) {
    auto* made = new AcDbPolyline;
    for (size_t k = 0; k < points.size(); ++k)
      made->addVertexAt(static_cast<unsigned>(k), points[k], 0.0, width, width);
    made->setClosed(closed);
    return add(made);
  }

  // The vertices (x, y) and bulges of a lightweight polyline, and whether it is closed.
  struct Outline {
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    bool closed = false;
    double elevation = 0.0;
  };
  Outline outlineOf(AcDbObjectId id) {
    Outline outline;
    AcDbObjectPointer<AcDbPolyline> read(id, AcDb::kForRead);
    EXPECT_TRUE(read);
    if (!read) return outline;
    for (unsigned i = 0; i < read->numVerts(); ++i) {
      AcGePoint2d point;
      double bulge = 0;
      read->getPointAt(i, point);
      read->getBulgeAt(i, bulge);
      outline.points.push_back(point);
      outline.bulges.push_back(bulge);
    }
    outline.closed = read->isClosed();
    outline.elevation = read->elevation();
    return outline;
  }
  void expectOutline(AcDbObjectId id, std::vector<AcGePoint2d> points, std::vector<double> bulges, bool closed) {
    const Outline outline = outlineOf(id);
    ASSERT_EQ(outline.points.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(outline.points[i].x, points[i].x, 1e-7) << "vertex " << i;
      EXPECT_NEAR(outline.points[i].y, points[i].y, 1e-7) << "vertex " << i;
      EXPECT_NEAR(outline.bulges[i], bulges[i], 1e-7) << "bulge " << i;
    }
    EXPECT_EQ(outline.closed, closed);
    EXPECT_EQ(outline.elevation, 0.0);
  }
  void expectLine(AcDbObjectId id, AcGePoint3d start, AcGePoint3d end) {
    AcDbObjectPointer<AcDbLine> read(id, AcDb::kForRead);
    ASSERT_TRUE(read);
    EXPECT_NEAR(read->startPoint().distanceTo(start), 0.0, 1e-7) << "start";
    EXPECT_NEAR(read->endPoint().distanceTo(end), 0.0, 1e-7) << "end";
  }
  // The ids of model space's entities of one kind, in drawing order.
  template <typename Kind>
  std::vector<AcDbObjectId> entitiesOf() {
    std::vector<AcDbObjectId> ids;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForRead);
    std::unique_ptr<AcDbBlockTableRecordIterator> it;
    {
      AcDbBlockTableRecordIterator* raw = nullptr;
      space->newIterator(raw);
      it.reset(raw);
    }
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      AcDbObjectPointer<Kind> entity(id, AcDb::kForRead);
      if (entity) ids.push_back(id);
    }
    return ids;
  }

  AcDbDatabase db_;
  std::wstring output_;
  korvel::OutputSink previousSink_;
};
