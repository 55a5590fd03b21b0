#include "db/layout.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLayout, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, LAYOUT, AcDb);
ACDB_REGISTER_CLASS(AcDbLayout)

AcDbLayout::AcDbLayout() = default;

Acad::ErrorStatus AcDbLayout::dxfFields(AcDbDxfFiler& f) {
  f.subclass(L"AcDbPlotSettings");
  std::wstring pageSetup, printer = L"none_device", paper, view;
  f.text(1, pageSetup);
  f.text(2, printer);
  f.text(4, paper);
  f.text(6, view);
  double margins[10] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
  for (int k = 0; k < 10; ++k) f.real(40 + k, margins[k]);
  double window[4] = {0, 0, 0, 0};
  f.real(140, window[0]);
  f.real(141, window[1]);
  f.real(142, window[2]);
  f.real(143, window[3]);
  Adesk::Int16 plotFlags = 688, units = 0, rotation = 0, type = 5, scaleType = 0;
  f.integer(70, plotFlags);
  f.integer(72, units);
  f.integer(73, rotation);
  f.integer(74, type);
  std::wstring styleSheet;
  f.text(7, styleSheet);
  f.integer(75, scaleType);
  Adesk::Int16 shadePlot = 0, shadeLevel = 2, shadeDpi = 300;
  f.integer(76, shadePlot);
  f.integer(77, shadeLevel);
  f.integer(78, shadeDpi);
  double scale = 1.0, imageOriginX = 0.0, imageOriginY = 0.0;
  f.real(147, scale);
  f.real(148, imageOriginX);
  f.real(149, imageOriginY);
  f.subclass(L"AcDbLayout");
  f.text(1, name_);
  Adesk::Int16 layoutFlags = 1;
  f.integer(70, layoutFlags);
  f.integer(71, tabOrder_);
  AcGePoint2d limMin(0, 0), limMax(420, 297);
  AcGePoint3d insBase, extMin(1e20, 1e20, 1e20), extMax(-1e20, -1e20, -1e20);
  f.point2d(10, limMin);
  f.point2d(11, limMax);
  f.point(12, insBase);
  f.point(14, extMin);
  f.point(15, extMax);
  double elevation = 0.0;
  f.real(146, elevation);
  AcGePoint3d ucsOrigin;
  AcGeVector3d ucsX = AcGeVector3d::kXAxis, ucsY = AcGeVector3d::kYAxis;
  f.point(13, ucsOrigin);
  f.vector(16, ucsX);
  f.vector(17, ucsY);
  Adesk::Int16 ucsType = 1;
  f.integer(76, ucsType);
  f.id(330, blockId_);
  AcDbObjectId lastViewport;
  f.id(331, lastViewport, AcDbDxfFiler::kRequired);
  return f.filerStatus();
}

Acad::ErrorStatus AcDbLayout::setLayoutName(const ACHAR* name) {
  if (!name || !*name) return Acad::eInvalidInput;
  name_ = name;
  return Acad::eOk;
}
