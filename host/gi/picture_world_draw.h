#pragma once
// A world draw that records what an entity draws into a Picture, seen from
// above (world XY). Curves are kept as runs of points whose chords stray no
// further from them than the picture asks (Picture::chordDeviation).
// It keeps a model transform: what is drawn while one is pushed is placed
// point by point, curves sampled in their own plane, so that a piece of a
// block shows where the reference places it whatever its scale.
#include <functional>
#include <utility>
#include <vector>

#include "gi/picture.h"
#include "gi/picture_look.h"
#include "db/world_draw.h"

namespace gi {

// The linetype an entity draws its lines with: its pattern in the entity's
// own coordinates, scaled (empty for a continuous line; the transform in
// force stretches it as it stretches the plan), whether the pattern starts
// again at each vertex of a polyline, as it does of a polyline whose
// linetype generation is off, and the scale the pattern of a linetype the
// entity names for a part of it takes (LTSCALE times the entity's own).
struct PictureLinetype {
  std::vector<double> dashes;
  bool bySegment = false;
  double scale = 1.0;
};

// The dash pattern of a linetype, each length times `scale`; empty for a
// continuous line: CONTINUOUS, a linetype without dashes, a missing one, and
// a scale that is not a positive number.
std::vector<double> linetypePattern(AcDbObjectId linetype, double scale);

class PictureWorldDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
 public:
  // The most steps of work one picture takes. An entity asks regenAbort
  // between the steps of a long drawing (a block reference before each entry
  // of its blocks' lists it walks to); each asking is a step, and past the
  // budget every answer is to stop. Blocks nested a few dozen deep may show
  // more copies than any picture can hold, and the picture says what it left
  // out instead of running on for ever.
  static constexpr long kMaxSteps = 1000000;

  explicit PictureWorldDraw(Picture& picture, long maxSteps = kMaxSteps);

  // The look of the entity that draws next: its colour is what index 0 (by
  // block) and 256 (by layer) stand for, and its pen what it draws with
  // until it sets a lineweight of its own.
  void setLook(const PictureLook& look);
  const PictureLook& look() const { return look_; }
  // How an entity that another draws as part of it is drawn (draw): as the
  // picture draws its own entities. Without one, draw refuses.
  void setNestedDrawing(std::function<void(AcDbEntity& entity)> drawNested) { drawNested_ = std::move(drawNested); }
  // The transform in force: those pushed, composed; the identity with none.
  AcGeMatrix3d modelTransform() const { return transforms_.empty() ? AcGeMatrix3d::kIdentity : transforms_.back(); }
  // The linetype the entity that draws next draws its lines with (see
  // PictureLinetype), until it names another for a part of it.
  void setLinetype(PictureLinetype linetype) { linetype_ = entityLinetype_ = std::move(linetype); }
  const PictureLinetype& linetype() const { return entityLinetype_; }

  AcGiWorldGeometry& geometry() override { return *this; }
  AcGiSubEntityTraits& subEntityTraits() override { return *this; }
  // In the coordinates of the transform in force: the picture's chord
  // deviation as it stands over the most any direction is stretched; none
  // (0) while nothing frames the picture yet.
  double deviation() const override;
  bool regenAbort() const override;

  // Whether a drawing was told to stop since the last call: the entity drawn
  // meanwhile left out what it had still to draw.
  bool takeStopped();

 private:
  bool polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d* normal,
                Adesk::IntPtr subEntityMarker) override;
  bool polygon(Adesk::UInt32 count, const AcGePoint3d* points) override;
  bool backgroundPolygon(Adesk::UInt32 count, const AcGePoint3d* points) override;
  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) override;
  bool bulgePolyline(Adesk::UInt32 count, const AcGePoint3d* points, const double* bulges, const double* startWidths,
                     const double* endWidths, bool closed) override;
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction, double height,
            double widthFactor, double obliqueAngle, const ACHAR* text) override;
  bool formattedText(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                     double height, const AcGiTextFormat& format, const ACHAR* text) override;
  bool xline(const AcGePoint3d& one, const AcGePoint3d& two) override;
  bool ray(const AcGePoint3d& start, const AcGePoint3d& through) override;
  bool curve(const AcGeCurve3d& curve) override;
  // A shape of its own (PictureShape::Kind::kPoint), drawn as the picture's
  // point style says.
  bool point(const AcGePoint3d& position, const AcGeVector3d& normal, double rotation) override;
  bool pushModelTransform(const AcGeMatrix3d& xform) override;
  bool popModelTransform() override;
  bool draw(AcDbEntity& entity) override;

  void setColor(Adesk::UInt16 colorIndex) override;
  void setTrueColor(const AcCmColor& color) override;
  void setFillType(AcGiFillType type) override { fill_ = type; }
  void setLineWeight(AcDb::LineWeight weight) override { lineWeight_ = weight; }
  void setLayer(AcDbObjectId) override {}
  void setLineType(AcDbObjectId linetype) override;
  Adesk::UInt16 color() const override { return colorIndex_; }
  AcCmColor trueColor() const override;
  AcGiFillType fillType() const override { return fill_; }
  AcDb::LineWeight lineWeight() const override { return lineWeight_; }

  std::string rgb() const;
  double penWeight() const;
  // A run of points placed: a stroke `width` wide, or a filled outline, in
  // the colour in force or, for a background fill, the picture's background.
  void addRun(std::vector<AcGePoint2d> points, double width, bool filled, bool background = false);
  // The points placed.
  std::vector<AcGePoint2d> placedPoints(Adesk::UInt32 count, const AcGePoint3d* points) const;
  // A ray or an unbounded line through the two points, placed.
  bool addUnbounded(PictureShape::Kind kind, const AcGePoint3d& start, const AcGePoint3d& through);
  // Where a point drawn shows on the picture: through the transform in
  // force, seen from above.
  AcGePoint2d placed(const AcGePoint3d& p) const;
  // How much the transform in force stretches a vector of the plane of `u`
  // and `v` (unit vectors at right angles) at most; 1 with none.
  double stretchIn(const AcGeVector3d& u, const AcGeVector3d& v) const;
  // How much the transform in force stretches lengths of the plan: the root
  // of how much it stretches areas of its XY plane; 1 with none.
  double planStretch() const;
  // At least the most the transform in force stretches any vector: the root
  // of the sum of the squares of its linear part; 1 with none.
  double mostStretch() const;
  // The filled outline a segment of the plane z (from, to and its bulge)
  // covers as it runs from one width to another, placed, its arc in chords
  // within `deviation` on the picture.
  void addBand(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, double startWidth, double endWidth,
               double z, double deviation);
  // How many equal pieces an arc is drawn in so that none strays more than
  // `deviation` from it on the picture, wherever the transform in force
  // places it.
  int arcPieces(double radius, const AcGeVector3d& startVector, const AcGeVector3d& normal, double sweep,
                double deviation) const;
  // The ends and quarter points of an arc, placed, added to `framing`: they
  // frame the picture for its chords.
  void addArcFraming(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                     const AcGeVector3d& startVector, double sweep, std::vector<AcGePoint2d>& framing) const;
  // The chord deviation on the picture for the arcs of a polyline: framed by
  // its vertices and its arcs' ends and quarter points, as an arc of a great
  // bulge reaches far beyond its vertices.
  double bulgeDeviation(Adesk::UInt32 count, const AcGePoint3d* points, const double* bulges, bool closed) const;
  // Points along an arc, placed, in its arcPieces: for the picture's chord
  // deviation over the arc (or `deviation` on the picture, where given).
  std::vector<AcGePoint2d> arcPoints(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                     const AcGeVector3d& startVector, double sweep, double deviation = 0.0) const;

  Picture& picture_;
  long maxSteps_;
  mutable long steps_ = 0;
  mutable bool stopped_ = false;
  PictureLook look_;
  Adesk::UInt16 colorIndex_ = 256;
  AcCmColor trueColor_;
  bool useTrueColor_ = false;
  AcGiFillType fill_ = kAcGiFillNever;
  AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLayer;
  // The transforms pushed, each composed with those before it.
  std::vector<AcGeMatrix3d> transforms_;
  std::function<void(AcDbEntity& entity)> drawNested_;
  // The linetype in force, and the entity's own.
  PictureLinetype linetype_, entityLinetype_;
};

}  // namespace gi
