#pragma once
// A world draw that records what an entity draws into a Picture, seen from
// above (world XY). Curves are kept as runs of points within the deviation.
#include <vector>

#include "gi/picture.h"
#include "db/world_draw.h"

namespace gi {

class PictureWorldDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
 public:
  // The most steps of work one picture takes. An entity asks regenAbort
  // between the steps of a long drawing (a block reference before each entry
  // of its blocks' lists it walks to); each asking is a step, and past the
  // budget every answer is to stop. Blocks nested a few dozen deep may show
  // more copies than any picture can hold, and the picture says what it left
  // out instead of running on for ever.
  static constexpr long kMaxSteps = 1000000;

  explicit PictureWorldDraw(Picture& picture, double deviation = 0.0, long maxSteps = kMaxSteps);

  // The colour that index 0 (by block) and 256 (by layer) stand for while
  // the current entity draws.
  void setEntityColour(const std::string& rgb);
  // The pen the current entity draws with, in millimetres (its lineweight, 0
  // for a hairline), until it sets a lineweight of its own.
  void setEntityLineWeight(double millimetres);
  // The linetype the current entity draws its lines with: its pattern in
  // drawing units, scaled (empty for a continuous line), and whether the
  // pattern starts again at each vertex of a polyline, as it does of a
  // polyline whose linetype generation is off.
  void setEntityLinetype(std::vector<double> dashes, bool bySegment);

  AcGiWorldGeometry& geometry() override { return *this; }
  AcGiSubEntityTraits& subEntityTraits() override { return *this; }
  double deviation() const override { return deviation_; }
  bool regenAbort() const override;

  // Whether a drawing was told to stop since the last call: the entity drawn
  // meanwhile left out what it had still to draw.
  bool takeStopped();

 private:
  bool polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d* normal,
                Adesk::IntPtr subEntityMarker) override;
  bool polygon(Adesk::UInt32 count, const AcGePoint3d* points) override;
  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) override;
  bool bulgePolyline(Adesk::UInt32 count, const AcGePoint3d* points, const double* bulges, const double* widths,
                     bool closed) override;
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction, double height,
            double widthFactor, double obliqueAngle, const ACHAR* text) override;

  void setColor(Adesk::UInt16 colorIndex) override;
  void setTrueColor(const AcCmColor& color) override;
  void setFillType(AcGiFillType type) override { fill_ = type; }
  void setLineWeight(AcDb::LineWeight weight) override { lineWeight_ = weight; }
  void setLayer(AcDbObjectId) override {}
  Adesk::UInt16 color() const override { return colorIndex_; }
  AcCmColor trueColor() const override { return trueColor_; }
  AcGiFillType fillType() const override { return fill_; }
  AcDb::LineWeight lineWeight() const override { return lineWeight_; }

  std::string rgb() const;
  double penWeight() const;
  void addRun(std::vector<AcGePoint2d> points, double width, bool filled);
  // Points along an arc, within the deviation (at least every 5 degrees).
  std::vector<AcGePoint2d> arcPoints(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                     const AcGeVector3d& startVector, double sweep) const;

  Picture& picture_;
  double deviation_;
  long maxSteps_;
  mutable long steps_ = 0;
  mutable bool stopped_ = false;
  std::string entityRgb_ = "#ffffff";
  Adesk::UInt16 colorIndex_ = 256;
  AcCmColor trueColor_;
  bool useTrueColor_ = false;
  AcGiFillType fill_ = kAcGiFillNever;
  AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLayer;
  double entityWeight_ = 0.0;
  std::vector<double> dashes_;
  bool bySegment_ = false;
};

}  // namespace gi
