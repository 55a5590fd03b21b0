/*
 * Stores a width and a justification beside the inherited vertices and computes both edges from
 * them on request through BuildSideLines, so no edge is kept that could go stale. The base class
 * draws, measures and explodes those edges. The two filing methods must handle their items in the
 * same order, since the stream holds values without names.
 */
#include "paths/AcDbLineRoad.h"

#include "paths/path_class.h"
#include "paths/path_outline.h"

PATH_ENTITY_DEFINE_MEMBERS(AcDbLineRoad)

AcDbLineRoad::AcDbLineRoad() : AcDbPathEntity(7, 35) {}

double AcDbLineRoad::width() const {
  assertReadEnabled();
  return width_;
}

int AcDbLineRoad::justification() const {
  assertReadEnabled();
  return justification_;
}

Acad::ErrorStatus AcDbLineRoad::setWidth(double width) {
  assertWriteEnabled();
  width_ = width;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLineRoad::setJustification(int justification) {
  assertWriteEnabled();
  justification_ = justification;
  return Acad::eOk;
}

void AcDbLineRoad::getOutline(AcGePoint3dArray& left, AcGePoint3dArray& right) const {
  assertReadEnabled();
  BuildSideLines(vertices_, justification_, width_, left, right);
}

// The justification came with maintenance release 2: older records lack it.
Acad::ErrorStatus AcDbLineRoad::dwgOutFields(AcDbDwgFiler* filer) const {
  Adesk::Int16 maintenance = 0;
  if (Acad::ErrorStatus es = dwgOutHead(filer, maintenance); es != Acad::eOk) return es;
  filer->writeInt32(colorIndex_);
  filer->writeInt32(lineWeight_);
  filer->writeDouble(width_);
  dwgOutVertices(filer);
  if (maintenance > 1) filer->writeInt32(justification_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLineRoad::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::Int16 maintenance = 0;
  if (Acad::ErrorStatus es = dwgInHead(filer, maintenance); es != Acad::eOk) return es;
  // The locals start from the current members, so a record without a justification leaves that
  // value as it was, which is the centre line for a new road.
  Adesk::Int32 color = colorIndex_, weight = lineWeight_, justification = justification_;
  filer->readInt32(&color);
  filer->readInt32(&weight);
  filer->readDouble(&width_);
  dwgInVertices(filer);
  if (maintenance > 1) filer->readInt32(&justification);
  colorIndex_ = color;
  lineWeight_ = weight;
  justification_ = justification;
  return Acad::eOk;
}
