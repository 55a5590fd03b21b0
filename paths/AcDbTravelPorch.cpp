/*
 * Stores a porch as a course of vertices plus a justification and two widths, and derives its
 * drawn bands from them on request. The setters change fields only, so getBands works out the
 * geometry afresh at each call and no cached outline can go stale. Filing writes the base class
 * head, the scalar fields and the vertices, and reading takes them back in the same sequence.
 */
#include "paths/AcDbTravelPorch.h"

#include "paths/path_class.h"
#include "paths/path_outline.h"

PATH_ENTITY_DEFINE_MEMBERS(AcDbTravelPorch)

AcDbTravelPorch::AcDbTravelPorch() : AcDbPathEntity(7, 0) {}

int AcDbTravelPorch::justification() const {
  assertReadEnabled();
  return justification_;
}

double AcDbTravelPorch::porchWidth() const {
  assertReadEnabled();
  return porchWidth_;
}

double AcDbTravelPorch::handrailWidth() const {
  assertReadEnabled();
  return handrailWidth_;
}

Acad::ErrorStatus AcDbTravelPorch::setJustification(int justification) {
  assertWriteEnabled();
  justification_ = justification;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTravelPorch::setPorchWidth(double width) {
  assertWriteEnabled();
  porchWidth_ = width;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTravelPorch::setHandrailWidth(double width) {
  assertWriteEnabled();
  handrailWidth_ = width;
  return Acad::eOk;
}

// Works in two stages: the course becomes two side lines placed by the justification and porch
// width, then each side line gets its own band of handrail width.
void AcDbTravelPorch::getBands(AcGePoint3dArray& left, AcGePoint3dArray& right) const {
  assertReadEnabled();
  AcGePoint3dArray leftSide, rightSide;
  BuildSideLines(vertices_, justification_, porchWidth_, leftSide, rightSide);
  BuildHandrailBand(leftSide, handrailWidth_, left);
  BuildHandrailBand(rightSide, handrailWidth_, right);
}

// The order of these writes is the file format: a field added or moved here needs the same change
// in dwgInFields, or every later value is read from the wrong place.
Acad::ErrorStatus AcDbTravelPorch::dwgOutFields(AcDbDwgFiler* filer) const {
  Adesk::Int16 maintenance = 0;
  if (Acad::ErrorStatus es = dwgOutHead(filer, maintenance); es != Acad::eOk) return es;
  filer->writeInt32(colorIndex_);
  filer->writeInt32(lineWeight_);
  filer->writeInt32(justification_);
  filer->writeDouble(porchWidth_);
  filer->writeDouble(handrailWidth_);
  dwgOutVertices(filer);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTravelPorch::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::Int16 maintenance = 0;
  if (Acad::ErrorStatus es = dwgInHead(filer, maintenance); es != Acad::eOk) return es;
  // The locals start from the present values, so a read that stores nothing leaves the field as it
  // was.
  Adesk::Int32 color = colorIndex_, weight = lineWeight_, justification = justification_;
  filer->readInt32(&color);
  filer->readInt32(&weight);
  filer->readInt32(&justification);
  filer->readDouble(&porchWidth_);
  filer->readDouble(&handrailWidth_);
  dwgInVertices(filer);
  colorIndex_ = color;
  lineWeight_ = weight;
  justification_ = justification;
  return Acad::eOk;
}
