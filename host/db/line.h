#pragma once
// AcDbLine: a segment from a start to an end point. Its parameter is the
// distance from the start.
#include "db/extrusion.h"
#include "db/gecurve_entity.h"

class AcDbLine : public AcDbGeCurveEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLine);
  AcDbLine();
  AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);
  ACDB_DXF_FIELDS(AcDbLine)

  AcGePoint3d startPoint() const { return start_; }
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
  AcGePoint3d endPoint() const { return end_; }
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
  double thickness() const { return extrusion_.thickness(); }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return extrusion_.normal(); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  bool isPlanar() const override { return true; }
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                    AcDbVoidPtrArray& offsetCurves) const override;
  using AcDbGeCurveEntity::getSplitCurves;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(bool extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  double paramScale() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  AcGePoint3d start_;
  AcGePoint3d end_;
  AcDbExtrusion extrusion_;
};
