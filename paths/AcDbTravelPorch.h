#pragma once
// AcDbTravelPorch: a covered walkway in plan, two side lines along a course
// of straight segments, each drawn as a narrow closed band (the handrail).
// DRAWTRAVELPORCH drags it and explodes it into the two band polylines.
#include "paths/AcDbPathEntity.h"

class AcDbTravelPorch : public AcDbPathEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbTravelPorch);
  AcDbTravelPorch();

  int justification() const;
  double porchWidth() const;
  double handrailWidth() const;
  // 0 the course is the left side, 1 the centre line, 2 the right side.
  Acad::ErrorStatus setJustification(int justification);
  Acad::ErrorStatus setPorchWidth(double width);
  Acad::ErrorStatus setHandrailWidth(double width);

  // The closed handrail bands around the left and the right side line.
  void getBands(AcGePoint3dArray& left, AcGePoint3dArray& right) const;
  void getEdgeRuns(AcGePoint3dArray& left, AcGePoint3dArray& right) const override { getBands(left, right); }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 protected:
  double edgeWidth() const override { return 0.0; }

 private:
  int justification_ = 1;
  double porchWidth_ = 0.0;
  double handrailWidth_ = 0.0;
};
