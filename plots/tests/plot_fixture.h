#pragma once
// A drawing of its own for each test, made the working drawing with the world as the current UCS, with helpers
// that draw outlines and make plots of them.
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/ucs.h"
#include "plots/PlotXdata.h"

class PlotDrawing : public testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    acedSetCurrentUCS(AcGeMatrix3d());
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(entity, id), Acad::eOk);
    entity->close();
    return id;
  }
  // A lightweight polyline through the points, closed when asked.
  AcDbObjectId polyline(std::initializer_list<AcGePoint2d> points, bool closed) {
    auto* outline = new AcDbPolyline;
    unsigned k = 0;
    for (const AcGePoint2d& point : points) outline->addVertexAt(k++, point);
    outline->setClosed(closed);
    return add(outline);
  }
  // A closed rectangle from (x, y) of w by h.
  AcDbObjectId rectangle(double x, double y, double w, double h) {
    return polyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
  }
  // A full plot record: number, class, area, land kind and land status; the other keys as at creation.
  static PlotValues Record(const wchar_t* number, const wchar_t* code, const wchar_t* area = L"1.0000",
                           const wchar_t* kind = L"城市用地", const wchar_t* status = L"规划用地") {
    return {number, code, area, L"0.0", L"0.0", L"35.0", L"40", L"3.0", L"30.0", L"25.0", L"", kind, status};
  }
  // A rectangle made a plot of the number and class.
  AcDbObjectId plot(double x, double y, double w, double h, const wchar_t* number, const wchar_t* code) {
    const AcDbObjectId id = rectangle(x, y, w, h);
    EXPECT_EQ(SetPlotXdata(id, Record(number, code)), 1);
    return id;
  }

  AcDbDatabase db_;
};
