#include "db/viewrecord.h"

#include <cmath>
#include <limits>
#include <utility>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord);
ACRX_DXF_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        0, VIEW, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbViewTable, AcDbSymbolTable, 0);
ACRX_DXF_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, AcDb::kDHL_CURRENT,
                        AcDb::kMReleaseCurrent, 0, VPORT, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbViewportTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbViewTableRecord)
ACDB_REGISTER_CLASS(AcDbViewTable)
ACDB_REGISTER_CLASS(AcDbViewportTableRecord)
ACDB_REGISTER_CLASS(AcDbViewportTable)

AcDbAbstractViewTableRecord::AcDbAbstractViewTableRecord() = default;

Acad::ErrorStatus AcDbAbstractViewTableRecord::dxfFields(AcDbDxfFiler& f) { return AcDbSymbolTableRecord::dxfFields(f); }

void AcDbAbstractViewTableRecord::setViewModeBits(Adesk::Int16 mode) {
  setPerspectiveEnabled(mode & 1);
  setFrontClipEnabled(mode & 2);
  setBackClipEnabled(mode & 4);
  setFrontClipAtEye(!(mode & 16));
}

AcDbViewTableRecord::AcDbViewTableRecord() = default;

Acad::ErrorStatus AcDbViewTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbAbstractViewTableRecord::dxfFields(f);
  f.subclass(L"AcDbViewTableRecord");
  fileName(f);
  Adesk::Int16 flagBits = flags();
  f.integer(70, flagBits);
  if (f.isReading()) paperspace_ = (flagBits & 1) != 0;
  double h = height(), w = width(), lens = lensLength(), front = frontClipDistance(), back = backClipDistance();
  double twist = viewTwist();
  AcGePoint2d c = centerPoint();
  AcGeVector3d dir = viewDirection();
  AcGePoint3d tgt = target();
  Adesk::Int16 mode = viewMode();
  f.real(40, h);
  f.point2d(10, c);
  f.real(41, w);
  f.vector(11, dir);
  f.point(12, tgt);
  f.real(42, lens);
  f.real(43, front);
  f.real(44, back);
  f.angle(50, twist, 0.0, AcDbDxfFiler::kRequired);
  f.integer(71, mode);
  Adesk::Int16 renderMode = 0, hasUcs = 0;
  f.integer(281, renderMode);
  f.integer(72, hasUcs);
  if (f.isReading()) {
    setHeight(h);
    setCenterPoint(c);
    setWidth(w);
    setViewDirection(dir);
    setTarget(tgt);
    setLensLength(lens);
    setFrontClipDistance(front);
    setBackClipDistance(back);
    setViewTwist(twist);
    setViewModeBits(mode);
  }
  return f.filerStatus();
}

AcDbViewportTableRecord::AcDbViewportTableRecord() = default;

namespace {

// The settings of a viewport that the host does not use (zoom, icon, snap,
// grid, UCS, lighting): written as a new drawing has them, not kept.
void fileViewportSettings(AcDbDxfFiler& f) {
  static const std::pair<int, Adesk::Int16> kIntegers[] = {
      {72, 1000}, {73, 1}, {74, 3}, {75, 0}, {76, 0}, {77, 0}, {78, 0}, {281, 0},
      {65, 1},    {79, 0}, {170, 0}, {61, 5}, {292, 1}, {282, 1}};
  for (const auto& [code, fallback] : kIntegers) {
    Adesk::Int16 value = fallback;
    f.integer(code, value);
  }
  AcGePoint3d ucsOrigin;
  AcGeVector3d ucsX = AcGeVector3d::kXAxis, ucsY = AcGeVector3d::kYAxis;
  f.point(110, ucsOrigin);
  f.vector(111, ucsX);
  f.vector(112, ucsY);
  for (int code : {146, 141, 142}) {
    double value = 0.0;
    f.real(code, value);
  }
}

// The width of a view given by its height and aspect ratio. One beyond the
// largest number is the largest, so that the ratio written back is a number.
double widthOf(double height, double aspect) {
  const double width = height * aspect;
  return std::isfinite(width) ? width : std::copysign(std::numeric_limits<double>::max(), width);
}

}  // namespace

Acad::ErrorStatus AcDbViewportTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbAbstractViewTableRecord::dxfFields(f);
  f.subclass(L"AcDbViewportTableRecord");
  fileName(f);
  Adesk::Int16 flagBits = 0;
  f.integer(70, flagBits);
  AcGePoint2d lowerLeft(0, 0), upperRight(1, 1), snapBase(0, 0), snap(0.5, 0.5), grid(10, 10);
  f.point2d(10, lowerLeft);
  f.point2d(11, upperRight);
  AcGePoint2d c = centerPoint();
  f.point2d(12, c);
  f.point2d(13, snapBase);
  f.point2d(14, snap);
  f.point2d(15, grid);
  AcGeVector3d dir = viewDirection();
  AcGePoint3d tgt = target();
  f.vector(16, dir);
  f.point(17, tgt);
  double h = height(), aspect = height() > 0 ? width() / height() : 1.0, lens = lensLength();
  double front = frontClipDistance(), back = backClipDistance(), twist = viewTwist();
  f.real(40, h);
  f.real(41, aspect);
  f.real(42, lens);
  f.real(43, front);
  f.real(44, back);
  double snapAngle = 0.0;
  f.real(50, snapAngle);
  f.angle(51, twist, 0.0, AcDbDxfFiler::kRequired);
  Adesk::Int16 mode = viewMode();
  f.integer(71, mode);
  fileViewportSettings(f);
  if (f.isReading()) {
    setCenterPoint(c);
    setViewDirection(dir);
    setTarget(tgt);
    setHeight(h);
    setWidth(widthOf(h, aspect));
    setLensLength(lens);
    setFrontClipDistance(front);
    setBackClipDistance(back);
    setViewTwist(twist);
    setViewModeBits(mode);
  }
  return f.filerStatus();
}
