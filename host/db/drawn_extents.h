#pragma once
// A world draw that measures what an entity draws: the box of its
// primitives (a curve by what it passes through, a text by its box as the
// host's text metric lays it out) and of the entities drawn as part of it
// (the block reference that shows a dimension's block, by its extents). It
// keeps no model transform, and draws no rays or unbounded lines, which no
// box holds: an entity that draws only those measures nothing.
#include "db/extents.h"
#include "db/world_draw.h"

namespace korvel {

class DrawnExtents : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
 public:
  // The box of what was drawn; empty while nothing was.
  const AcDbExtents& extents() const { return extents_; }

  AcGiWorldGeometry& geometry() override { return *this; }
  AcGiSubEntityTraits& subEntityTraits() override { return *this; }

 private:
  bool polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d* normal,
                Adesk::IntPtr subEntityMarker) override;
  bool polygon(Adesk::UInt32 count, const AcGePoint3d* points) override;
  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) override;
  bool bulgePolyline(Adesk::UInt32 count, const AcGePoint3d* points, const double* bulges, const double* startWidths,
                     const double* endWidths, bool closed) override;
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction, double height,
            double widthFactor, double obliqueAngle, const ACHAR* text) override;
  bool draw(AcDbEntity& entity) override;

  void setColor(Adesk::UInt16 colorIndex) override { color_.setColorIndex(colorIndex); }
  void setTrueColor(const AcCmColor& color) override { color_ = color; }
  void setFillType(AcGiFillType type) override { fill_ = type; }
  void setLineWeight(AcDb::LineWeight weight) override { weight_ = weight; }
  void setLayer(AcDbObjectId) override {}
  Adesk::UInt16 color() const override { return color_.colorIndex(); }
  AcCmColor trueColor() const override { return color_; }
  AcGiFillType fillType() const override { return fill_; }
  AcDb::LineWeight lineWeight() const override { return weight_; }

  bool addPoints(Adesk::UInt32 count, const AcGePoint3d* points);

  AcDbExtents extents_;
  AcCmColor color_;
  AcGiFillType fill_ = kAcGiFillNever;
  AcDb::LineWeight weight_ = AcDb::kLnWtByLayer;
};

}  // namespace korvel
