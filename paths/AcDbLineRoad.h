#pragma once
// AcDbLineRoad: a path of constant width along straight segments, shown
// while DRAWLINEROAD drags it and exploded into its two edge polylines.
#include "paths/AcDbPathEntity.h"

class AcDbLineRoad : public AcDbPathEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLineRoad);
  AcDbLineRoad();

  double width() const;
  int justification() const;
  Acad::ErrorStatus setWidth(double width);
  // 0 the vertices form the left edge, 1 the centre line, 2 the right edge.
  Acad::ErrorStatus setJustification(int justification);

  // The left and right edges, one point per vertex (none below two vertices).
  void getOutline(AcGePoint3dArray& left, AcGePoint3dArray& right) const;
  void getEdgeRuns(AcGePoint3dArray& left, AcGePoint3dArray& right) const override { getOutline(left, right); }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 protected:
  double edgeWidth() const override { return 0.35; }

 private:
  double width_ = 0.0;
  int justification_ = 1;
};
