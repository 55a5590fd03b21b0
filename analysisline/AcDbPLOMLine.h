#pragma once
// AcDbPLOMLine: the landscape analysis line, a band of width w along a path of
// vertices and bulges, drawn as long and short dashes with gaps between them,
// a corner piece where the path turns, arrowheads at both ends, and per piece
// a border, a cast shadow and a solid fill. Its whole data travels in the dwg
// stream; explode gives one outline polyline per piece.
#include <vector>

#include "db/color.h"
#include "db/entity.h"
#include "ge/arrays.h"
#include "ge/point2d.h"

class AcGiWorldDraw;

class AcDbPLOMLine : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPLOMLine);
  AcDbPLOMLine();

  // A piece outline: its points, the last repeating the first.
  using Outline = std::vector<AcGePoint2d>;

  Acad::ErrorStatus setEntityWidth(double width);
  Acad::ErrorStatus entityWidth(double& width) const;
  Acad::ErrorStatus setLongDash(double factor);
  Acad::ErrorStatus longDash(double& factor) const;
  Acad::ErrorStatus setGap(double factor);
  Acad::ErrorStatus gap(double& factor) const;
  Acad::ErrorStatus setShortDash(double factor);
  Acad::ErrorStatus shortDash(double& factor) const;
  Acad::ErrorStatus setLineWidth(double factor);
  Acad::ErrorStatus lineWidth(double& factor) const;
  Acad::ErrorStatus setShadowLength(double length);
  Acad::ErrorStatus shadowLength(double& length) const;
  Acad::ErrorStatus setShadowDirection(int degrees);
  Acad::ErrorStatus shadowDirection(unsigned int& degrees) const;
  Acad::ErrorStatus setArrowShow(int flag);
  Acad::ErrorStatus arrowShow(int& flag) const;
  Acad::ErrorStatus setFillColor(const AcCmColor& color);
  Acad::ErrorStatus fillColor(AcCmColor& color) const;
  Acad::ErrorStatus setFillSolid(int flag);
  Acad::ErrorStatus fillSolid(int& flag) const;
  Acad::ErrorStatus setShadowShow(int flag);
  Acad::ErrorStatus shadowShow(int& flag) const;
  Acad::ErrorStatus setBorderShow(int flag);
  Acad::ErrorStatus borderShow(int& flag) const;
  // The counts are filed in 16 bits: a list of more than 65,535 entries is
  // refused (eInvalidInput) rather than saved cut short.
  Acad::ErrorStatus setVertices(const AcGePoint3dArray& vertices);
  Acad::ErrorStatus setBulges(const AcGeDoubleArray& bulges);
  const AcGePoint3dArray& vertices() const;
  const AcGeDoubleArray& bulges() const;
  AcCmColor shadowColor() const;
  AcCmColor outlineColor() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  // Band drawing: the pieces in the order the line draws them.
  void drawArrows(AcGiWorldDraw* wd) const;
  // The joint at vertex B between the segment from A (bulge bi) and the one to
  // N (bulge bo): where the run before it ends, where the next one starts and
  // the bulge the next one would take.
  void drawJoint(AcGiWorldDraw* wd, const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& n, double bi,
                 double bo, AcGePoint2d& runEnd, AcGePoint2d& nextStart, double& nextBulge) const;
  void drawDashedSegment(AcGiWorldDraw* wd, double startOffset, const AcGePoint2d& a, const AcGePoint2d& b,
                         double bulge) const;
  void drawPiece(AcGiWorldDraw* wd, const AcGePoint2d& anchor, double angle, double length) const;
  static Outline pieceRectangle(const AcGePoint2d& anchor, double angle, double across, double length);
  // 1 with the corner triangle M, the end E of the incoming run and the exit
  // point X of the outgoing one; 0 where no corner can be built.
  int cornerOutline(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& n, double bi, double bo,
                    Outline& outline, AcGePoint2d& runEnd, AcGePoint2d& exitPoint) const;
  static double mergedArcBulge(const AcGePoint2d& p, const AcGePoint2d& b, const AcGePoint2d& e);
  Outline arrowOutline(const AcGePoint2d& anchor, double angle, double size) const;
  Outline arrowFillOutline(const AcGePoint2d& anchor, double angle, double size) const;

  // The piece's shadow: the moved outline's sweep outside the piece.
  void drawPieceShadow(AcGiWorldDraw* wd, Outline outline) const;
  static std::vector<AcGePoint2d> segmentCrossings(const AcGePoint2d& s, const AcGePoint2d& t, const Outline& outline);
  static int isInsideOutline(const AcGePoint2d& q, const Outline& outline);
  static int segmentMeetsOutline(const AcGePoint2d& s, const AcGePoint2d& t, const Outline& outline);
  // The polygons drawPieceShadow fills for one outline and shadow vector.
  static std::vector<Outline> shadowPolygons(const Outline& outline, const AcGeVector2d& shift);

  // Explode: one polyline per piece, collected per step.
  void explodeArrows(AcDbVoidPtrArray& pieces) const;
  void explodeJoint(AcDbVoidPtrArray& pieces, const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& n,
                    double bi, double bo, AcGePoint2d& runEnd, AcGePoint2d& nextStart, double& nextBulge) const;
  void explodeDashedSegment(AcDbVoidPtrArray& pieces, const AcGePoint2d& a, const AcGePoint2d& b, double bulge) const;
  void explodePiece(AcDbVoidPtrArray& pieces, const AcGePoint2d& anchor, double angle, double length) const;

 protected:
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  // What a joint decides, shared by the display and explode.
  struct JointCut {
    bool corner = false;
    Outline outline;
    AcGePoint2d runEnd, nextStart, cornerRunEnd;
    double nextBulge = 0.0;
  };
  JointCut cutJoint(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& n, double bi, double bo) const;
  // One dash piece of a segment: its anchor, direction and (chord) length.
  struct DashPiece {
    AcGePoint2d anchor;
    double angle = 0.0;
    double length = 0.0;
  };
  std::vector<DashPiece> dashPieces(double startOffset, const AcGePoint2d& a, const AcGePoint2d& b,
                                    double bulge) const;
  // The two arrowheads' anchors and angles (start, then end).
  struct ArrowPlace {
    AcGePoint2d anchor;
    double angle = 0.0;
  };
  std::vector<ArrowPlace> arrowPlaces() const;
  // Whether the dash pattern advances (PatternAdvances of the line's values).
  bool canLayPieces() const;
  void drawBorder(AcGiWorldDraw* wd, const Outline& outline) const;
  void drawFill(AcGiWorldDraw* wd, const Outline& outline) const;
  AcDbEntity* outlinePolyline(const Outline& outline, int vertexCount, bool closed) const;

  double entityWidth_ = 6.0;
  double longDash_ = 0.5;
  double gap_ = 0.5;
  double shortDash_ = 0.5;
  double lineWidth_ = 0.05;
  double shadowLength_ = 0.8;
  Adesk::UInt16 shadowDirection_ = 145;
  AcCmColor fillColor_ = AcCmColor::fromIndex(2);
  AcCmColor shadowColor_ = AcCmColor::fromIndex(8);
  AcCmColor outlineColor_ = AcCmColor::fromIndex(255);
  Adesk::UInt16 arrowShow_ = 1;
  Adesk::UInt16 fillSolid_ = 1;
  Adesk::UInt16 shadowShow_ = 1;
  Adesk::UInt16 borderShow_ = 1;
  AcGePoint3dArray vertices_;
  AcGeDoubleArray bulges_;
};

// 1 when the object is an analysis line (or derived from one), else 0; 0 too
// when it cannot be opened.
int IsAnalysisLine(AcDbObjectId id);
