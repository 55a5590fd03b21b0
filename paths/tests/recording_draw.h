/*
 * Captures what an entity draws by being the world draw, its geometry and its traits all in one
 * object: geometry() and subEntityTraits() both hand back this same object through its private
 * bases. Polylines, polygons and bulge polylines all end in polyline(), which adds one run to the
 * list, while circles, arcs and text leave nothing. Colour and lineweight are overwritten at each
 * set, so they are not tied to a run.
 */
#pragma once
// A world draw that keeps every run of points an entity draws, with the
// last colour and lineweight it set.
#include <vector>

#include "db/world_draw.h"

class RecordingDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
 public:
  std::vector<std::vector<AcGePoint3d>> runs;
  Adesk::UInt16 colour = 256;
  AcDb::LineWeight weight = AcDb::kLnWtByLayer;

  AcGiWorldGeometry& geometry() override { return *this; }
  AcGiSubEntityTraits& subEntityTraits() override { return *this; }

 private:
  bool polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d*, Adesk::IntPtr) override {
    // The points are copied, so a run stays valid after the caller's array is gone.
    runs.emplace_back(points, points + count);
    return false;
  }
  bool polygon(Adesk::UInt32 count, const AcGePoint3d* points) override { return polyline(count, points, nullptr, 0); }
  bool circle(const AcGePoint3d&, double, const AcGeVector3d&) override { return false; }
  bool circularArc(const AcGePoint3d&, double, const AcGeVector3d&, const AcGeVector3d&, double,
                   AcGiArcType) override {
    return false;
  }
  bool bulgePolyline(Adesk::UInt32 count, const AcGePoint3d* points, const double*, const double*, const double*,
                     bool) override {
    // The three number arrays are dropped: only the vertices are kept.
    return polyline(count, points, nullptr, 0);
  }
  bool text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, double, double, double,
            const ACHAR*) override {
    return false;
  }
  void setColor(Adesk::UInt16 index) override { colour = index; }
  void setTrueColor(const AcCmColor&) override {}
  void setFillType(AcGiFillType) override {}
  void setLineWeight(AcDb::LineWeight w) override { weight = w; }
  void setLayer(AcDbObjectId) override {}
  Adesk::UInt16 color() const override { return colour; }
  AcCmColor trueColor() const override { return AcCmColor(); }
  AcGiFillType fillType() const override { return kAcGiFillNever; }
  AcDb::LineWeight lineWeight() const override { return weight; }
};
