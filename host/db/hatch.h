#pragma once
// AcDbHatch: a pattern or solid fill bounded by loops. A loop is either a
// polyline (vertices with bulges) or a chain of edges (lines, circular arcs,
// elliptic arcs, splines) in the hatch's plane; associative hatches keep the
// ids of their boundary objects. Areas come from the curve library.
#include <string>
#include <vector>

#include "db/entity.h"
#include "ge/curve2d.h"
#include "patterns/pattern_definition_lines.h"

using AcGeVoidPointerArray = AcArray<void*>;

class AcDbHatch : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbHatch);
  AcDbHatch();
  ACDB_DXF_FIELDS(AcDbHatch)

  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10,
                       kNotClosed = 0x20, kSelfIntersecting = 0x40, kTextIsland = 0x80, kDuplicate = 0x100 };
  enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };

  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double elevation() const { return elevation_; }
  Acad::ErrorStatus setElevation(double e);
  bool associative() const { return associative_; }
  Acad::ErrorStatus setAssociative(bool on);
  HatchPatternType patternType() const { return patternType_; }
  const ACHAR* patternName() const { return patternName_.c_str(); }
  // "SOLID" makes a solid fill.
  Acad::ErrorStatus setPattern(HatchPatternType type, const ACHAR* name);
  bool isSolidFill() const { return solid_; }
  double patternAngle() const { return patternAngle_; }
  Acad::ErrorStatus setPatternAngle(double radians);
  double patternScale() const { return patternScale_; }
  Acad::ErrorStatus setPatternScale(double scale);
  double patternSpace() const { return patternSpace_; }
  Acad::ErrorStatus setPatternSpace(double space);
  bool patternDouble() const { return patternDouble_; }
  Acad::ErrorStatus setPatternDouble(bool on);
  // The point the pattern's lines are laid from, in the hatch's plane; the
  // world origin unless set.
  AcGePoint2d originPoint() const;
  Acad::ErrorStatus setOriginPoint(const AcGePoint2d& origin);
  // The pattern's lines as the hatch holds them, as another program's drawing
  // gave them or as a transform not even within its plane made them; none
  // where the pattern file's lines are laid by the pattern's angle, scale
  // and origin.
  const std::vector<gi::PatternDefinitionLine>& ownPatternLines() const { return ownLines_; }
  HatchStyle hatchStyle() const { return style_; }
  Acad::ErrorStatus setHatchStyle(HatchStyle style);

  int numLoops() const { return static_cast<int>(loops_.size()); }
  Adesk::Int32 loopTypeAt(int index) const;
  // A polyline loop (closed; bulges may be empty).
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
  // An edge loop from curves (AcGeLineSeg2d, AcGeCircArc2d, AcGeEllipArc2d,
  // AcGeNurbCurve2d) with their HatchEdgeType; the curves are copied.
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edges, const AcGeIntArray& edgeTypes);
  // A loop from boundary objects, made by the converter the curve library
  // registers; an associative hatch keeps the ids.
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& ids);
  Acad::ErrorStatus getLoopAt(int index, Adesk::Int32& loopType, AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const;
  // New curves the caller deletes.
  Acad::ErrorStatus getLoopAt(int index, Adesk::Int32& loopType, AcGeVoidPointerArray& edges, AcGeIntArray& edgeTypes) const;
  Acad::ErrorStatus removeLoopAt(int index);
  Acad::ErrorStatus getAssocObjIdsAt(int index, AcDbObjectIdArray& ids) const;
  // The boundary objects of a loop made from geometry; an associative hatch
  // in the drawing is told of their changes.
  Acad::ErrorStatus setAssocObjIdsAt(int index, const AcDbObjectIdArray& ids);
  Acad::ErrorStatus getAssocObjIds(AcDbObjectIdArray& ids) const;

  // Points inside the area the hatch was picked from, in its plane's coordinates.
  int numSeedPoints() const { return seeds_.length(); }
  Acad::ErrorStatus getSeedPointAt(int index, AcGePoint2d& point) const;
  Acad::ErrorStatus appendSeedPoint(const AcGePoint2d& point);

  // Whether the fill can be drawn: eOk for a solid fill or a pattern that is
  // found and not too dense for the loops (eHatchTooDense otherwise, and
  // eKeyNotFound for a pattern no pattern file defines); eDegenerateGeometry
  // without loops.
  Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);
  // The filled area: loops nested in an odd number of others are holes.
  Acad::ErrorStatus getArea(double& area) const;

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Moves the loops, the plane and the pattern, under any transform that
  // does not flatten the plane (eDegenerateGeometry, the hatch left as it
  // was): one not even within the plane makes its arcs elliptic and its
  // pattern the lines it maps the pattern's lines to.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  struct Edge {
    int type = kLine;
    AcGePoint2d a, b;  // line start and end; arc or ellipse centre and major axis end point
    double radius = 0.0;  // circle radius; ellipse minor-to-major ratio
    double start = 0.0, end = 0.0;
    bool ccw = true;
    Adesk::Int32 degree = 3;
    bool rational = false, periodic = false;
    AcGeDoubleArray knots, weights;
    AcGePoint2dArray controlPoints;
  };
  struct Loop {
    Adesk::Int32 type = 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    std::vector<Edge> edges;
    AcDbObjectIdArray sources;
  };
  static void fileEdge(AcDbDxfFiler& f, Edge& e);
  static bool elevationGiven(const AcDbDxfFiler& f);
  void fileLoops(AcDbDxfFiler& f);
  static size_t loopsEnd(const AcDbDxfFiler& f);
  void fileLoop(AcDbDxfFiler& f, Loop& loop);
  void filePatternLines(AcDbDxfFiler& f);
  void attachSources(Loop& loop, const AcDbObjectIdArray& ids);
  static bool edgeFrom(const AcGeCurve2d* curve, int type, Edge& e);
  static AcGeCurve2d* curveOf(const Edge& e);
  AcGePoint3d toWorld(const AcGePoint2d& p) const;
  struct PlaneMap;
  static void transformEdge(const PlaneMap& map, Edge& e);
  static void mapArcUnevenly(const PlaneMap& map, Edge& e);
  static void spellOutEdges(Loop& loop);
  static bool hasArcs(const Loop& loop);
  // The pattern's definition lines as another program's drawing gave them,
  // or as a transform not even within the plane made them: moved with the
  // hatch, and laid anew from them when the scale, angle or origin changes
  // and no pattern file here defines the pattern.
  template <typename Map, typename Stretch>
  void mapOwnLines(const Map& map, const Stretch& stretch);
  template <typename Map>
  void relayOwnLines(const Map& map, double scale);
  // The pattern as the pattern files define it; false when none does.
  bool findPattern(gi::HatchPattern& pattern) const;

  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  double elevation_ = 0.0;
  std::wstring patternName_ = L"SOLID";
  HatchPatternType patternType_ = kPreDefined;
  bool solid_ = true;
  // A solid fill whose file gave it pattern data (angle, scale, lines): kept and written back.
  bool solidWithPattern_ = false;
  bool associative_ = false;
  bool patternDouble_ = false;
  double patternAngle_ = 0.0;
  double patternScale_ = 1.0;
  double patternSpace_ = 1.0;
  // Read from a file, the origin is found from the first line's base point
  // when first asked for, so that reading looks up no pattern.
  mutable AcGePoint2d origin_;
  mutable bool originFromLines_ = false;
  std::vector<gi::PatternDefinitionLine> ownLines_;
  HatchStyle style_ = kNormal;
  // The pixel size that other programs' hatch computations use (group 47),
  // kept as filed; not used here.
  double pixelSize_ = 1.0;
  std::vector<Loop> loops_;
  AcGePoint2dArray seeds_;
};
