#pragma once
// CAcDbViewData: the saved views of a drawing, one entity in model space that draws nothing. It keeps each
// view's name (unique without regard to case), the path of its slide and its window's corners (UCS of the
// time, z 0) in four parallel lists, and the number of the next default view name.
#include "db/entity.h"
#include "ge/arrays.h"
#include "ui/array.h"

class CAcDbViewData : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CAcDbViewData);
  CAcDbViewData();

  Acad::ErrorStatus setNextNumber(Adesk::UInt32 number);
  Acad::ErrorStatus getNextNumber(Adesk::UInt32& number) const;
  Acad::ErrorStatus getNames(CStringArray& names) const;
  Acad::ErrorStatus getSlidePaths(CStringArray& paths) const;
  Acad::ErrorStatus getCorners(AcGePoint3dArray& firstCorners, AcGePoint3dArray& secondCorners) const;
  // Appends the view, or replaces the entry of the same name (compared without regard to case).
  Acad::ErrorStatus setView(CString name, CString slidePath, AcGePoint3d corner1, AcGePoint3d corner2);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 protected:
  bool subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  Adesk::UInt32 nextNumber_ = 1;
  CStringArray names_;
  CStringArray slidePaths_;
  AcGePoint3dArray firstCorners_;
  AcGePoint3dArray secondCorners_;
};
