#pragma once
// AcDbPolyline: the lightweight polyline. Its vertices are 2D points in its
// object coordinate system (normal and elevation), each with the bulge of
// the segment that starts there and that segment's start and end widths.
// Vertex i sits at parameter i; a closed polyline's last segment runs back
// to vertex 0.
#include <vector>

#include "db/extrusion.h"
#include "db/gecurve_entity.h"
#include "ge/circarc2d.h"
#include "ge/circarc3d.h"
#include "ge/lineseg2d.h"
#include "ge/lineseg3d.h"
#include "ge/polyVertex2d.h"

class AcDb2dPolyline;

class AcDbPolyline : public AcDbGeCurveEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolyline);
  enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

  explicit AcDbPolyline(unsigned int numVerts = 0);
  ACDB_DXF_FIELDS(AcDbPolyline)

  // ---- Vertices ----
  unsigned int numVerts() const { return static_cast<unsigned int>(verts_.size()); }
  // A negative width takes the polyline's constant width.
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                double startWidth = -1.0, double endWidth = -1.0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;  // world
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;  // object coordinates
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  // eNotApplicable when the widths differ.
  Acad::ErrorStatus getConstantWidth(double& width) const;
  Acad::ErrorStatus setConstantWidth(double width);
  bool hasBulges() const;
  bool hasWidth() const;
  bool isOnlyLines() const { return !hasBulges(); }
  // Drops the vertices from numVerts on (all of them unless reuse).
  void reset(bool reuse, unsigned int numVerts);

  // ---- Segments ----
  SegType segType(unsigned int index) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& seg) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& seg) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;
  // Whether the point (object coordinates) lies on segment `index`, with
  // its polyline parameter there.
  bool onSegAt(unsigned int index, const AcGePoint2d& point, double& param) const;

  // ---- Properties ----
  void setClosed(bool closed) { closed_ = closed; }
  bool isClosed() const override { return closed_; }
  double elevation() const { return elevation_; }
  void setElevation(double elevation) { elevation_ = elevation; }
  AcGeVector3d normal() const { return extrusion_.normal(); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return extrusion_.thickness(); }
  Acad::ErrorStatus setThickness(double thickness);
  bool hasPlinegen() const { return plinegen_; }
  void setPlinegen(bool on) { plinegen_ = on; }

  // ---- Conversion ----
  // An equivalent old-style 2D polyline. With transferId (and this polyline
  // in a database), the new polyline takes over this one's id, handle,
  // owner, xdata, extension dictionary and reactors, and is left open for
  // write; this object leaves the drawing (the caller still closes it).
  Acad::ErrorStatus convertTo(AcDb2dPolyline*& polyline, bool transferId = true);

  const std::vector<AcGePolyVertex2d>& vertices2d() const { return verts_; }
  AcGePolyVertex2dArray outline() const;
  AcGePlane plane() const { return acdbOcsPlane(extrusion_.normal(), elevation_); }

  // ---- Curve protocol ----
  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  void getShape(bool extend, AcDbCurveShape& shape) const override;
  bool isPlanar() const override { return true; }
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  using AcDbGeCurveEntity::getSplitCurves;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(bool extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  // A transform not even within the plane is refused where the polyline has
  // arcs, which it would make elliptical.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Where the transform is refused, the copy is the spline of the outline's
  // image (acdbOutlineSpline).
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const override;
  // Draws the outline with its arcs and widths.
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  struct Widths {
    double start = 0.0, end = 0.0;
    bool isZero() const { return start == 0.0 && end == 0.0; }
  };
  // The widths of a vertex. Most polylines have none: their widths_ stays
  // empty, and is made one a vertex when a vertex gets a width.
  Widths widthsAt(size_t index) const { return widths_.empty() ? Widths{} : widths_[index]; }
  void spellOutWidths() {
    if (widths_.empty()) widths_.assign(verts_.size(), Widths{});
  }
  bool valid(unsigned int index) const { return index < verts_.size(); }
  unsigned int numSegs() const;
  // The polyline from parameter a to b (b beyond the last vertex wraps
  // round a closed polyline).
  AcDbPolyline* piece(double a, double b) const;

  std::vector<AcGePolyVertex2d> verts_;
  std::vector<Widths> widths_;  // empty, or one a vertex
  bool closed_ = false;
  bool plinegen_ = false;
  double constantWidth_ = 0.0;
  double elevation_ = 0.0;
  AcDbExtrusion extrusion_;
};

// The pieces of an outline (object coordinates, in `plane`) extended at
// its ends for intersections, as curve_intersect.h describes; vertex i of
// the outline is at parameter i.
void acdbOutlineShape(const AcGePolyVertex2dArray& outline, bool closed, const AcGePlane& plane, bool extend,
                      AcDbCurveShape& shape);
// The area of an outline (bulges counted) without its sign, closed by its
// closing segment when `closed`, else by a straight chord.
double acdbOutlineArea(const AcGePolyVertex2dArray& outline, bool closed);
// Draws an outline with its widths (startWidths[i] and endWidths[i] those
// of the segment that starts at vertex i; none when empty) in its plane: in
// the world's XY plane where its vertices stand, in any other in the plane's
// coordinates under the plane's transform, so that its arcs and widths lie
// in it; by a drawer that keeps no transform, as its curve without widths.
void acdbDrawOutline(AcGiWorldDraw* wd, const AcGePolyVertex2dArray& outline, const std::vector<double>& startWidths,
                     const std::vector<double>& endWidths, bool closed, const AcGePlane& plane);
// The lines and arcs of an outline, with the properties of `from`.
void acdbExplodeOutline(const AcGePolyVertex2dArray& outline, bool closed, const AcGePlane& plane,
                        const AcDbEntity* from, AcDbVoidPtrArray& entities);
// The image of an outline under a transform that makes its arcs elliptical,
// as the kind that holds that shape: a rational spline of degree 2 through
// the images of its lines and arcs (AcGeBulge::nurbs), closed where the
// outline is, with the properties of `from`; widths have no place in it.
// eDegenerateGeometry for an outline of no length or a transform that
// flattens its plane.
Acad::ErrorStatus acdbOutlineSpline(const AcGePolyVertex2dArray& outline, bool closed, const AcGePlane& plane,
                                    const AcGeMatrix3d& xform, const AcDbEntity* from, AcDbEntity*& spline);
