#pragma once
// A drawing session for the analysis-line tests: a new working drawing with
// the class registered, and a world draw that records what a line draws.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analysisline/AcDbPLOMLine.h"
#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/world_draw.h"
#include "ed/docman.h"
#include "ed/sysvars.h"

class PlomSession : public ::testing::Test {
 protected:
  void SetUp() override {
    korvel::resetSysVars();
    acDocManager->newDocument();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    AcDbPLOMLine::rxInit();
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    acDocManager->closeDocument();
  }
  AcDbDatabase* db() const { return db_.get(); }
  static AcDbObjectId Add(AcDbEntity* entity) {
    AcDbObjectId id;
    ArxEntity::Arx_addToModelSpace(entity, id);
    entity->close();
    return id;
  }

 private:
  std::unique_ptr<AcDbDatabase> db_;
};

// Every primitive drawn: its kind, points, fill type, true colour and width.
struct DrawnPrimitive {
  enum Kind { kBorder, kPolygon } kind;
  std::vector<AcGePoint3d> points;
  AcGiFillType fill;
  AcCmColor color;
  double width = 0.0;
  bool closed = false;
};

class PrimitiveRecorder : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
 public:
  std::vector<DrawnPrimitive> drawn;

  AcGiWorldGeometry& geometry() override { return *this; }
  AcGiSubEntityTraits& subEntityTraits() override { return *this; }
  // The borders (wide closed outlines) with the given vertex count.
  std::vector<DrawnPrimitive> borders(size_t vertices) const {
    std::vector<DrawnPrimitive> found;
    for (const DrawnPrimitive& p : drawn)
      if (p.kind == DrawnPrimitive::kBorder && p.points.size() == vertices) found.push_back(p);
    return found;
  }
  std::vector<DrawnPrimitive> polygonsIn(const AcCmColor& color) const {
    std::vector<DrawnPrimitive> found;
    for (const DrawnPrimitive& p : drawn)
      if (p.kind == DrawnPrimitive::kPolygon && p.color == color) found.push_back(p);
    return found;
  }

 private:
  bool polyline(Adesk::UInt32, const AcGePoint3d*, const AcGeVector3d*, Adesk::IntPtr) override { return false; }
  bool polygon(Adesk::UInt32 count, const AcGePoint3d* points) override {
    drawn.push_back({DrawnPrimitive::kPolygon, {points, points + count}, fill_, color_, 0.0, true});
    return false;
  }
  bool circle(const AcGePoint3d&, double, const AcGeVector3d&) override { return false; }
  bool circularArc(const AcGePoint3d&, double, const AcGeVector3d&, const AcGeVector3d&, double,
                   AcGiArcType) override {
    return false;
  }
  bool bulgePolyline(Adesk::UInt32 count, const AcGePoint3d* points, const double*, const double* widths,
                     const double*, bool closed) override {
    drawn.push_back({DrawnPrimitive::kBorder, {points, points + count}, fill_, color_, widths[0], closed});
    return false;
  }
  bool text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, double, double, double,
            const ACHAR*) override {
    return false;
  }
  void setColor(Adesk::UInt16 index) override { color_ = AcCmColor::fromIndex(index); }
  void setTrueColor(const AcCmColor& color) override { color_ = color; }
  void setFillType(AcGiFillType type) override { fill_ = type; }
  void setLineWeight(AcDb::LineWeight) override {}
  void setLayer(AcDbObjectId) override {}
  Adesk::UInt16 color() const override { return color_.colorIndex(); }
  AcCmColor trueColor() const override { return color_; }
  AcGiFillType fillType() const override { return fill_; }
  AcDb::LineWeight lineWeight() const override { return AcDb::kLnWt000; }

  AcGiFillType fill_ = kAcGiFillNever;
  AcCmColor color_;
};
