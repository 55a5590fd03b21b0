/*
 * Holds, files and edits the state of the analysis line: its measures, flags and colours, and its
 * path as vertices plus bulges. Accessors guard that state with the open entity's read and write
 * assertions, and the drawing and explode code work from the same members. dwgOutFields and
 * dwgInFields carry it as one untagged sequence, so a change to the order or type of an item in
 * one must be made in the other too. The path setters bound the lists to what the filed counts can
 * express. Grip edits and transforms change the vertices in place, while the extents are worked
 * out afresh on each request.
 */
#include "analysisline/AcDbPLOMLine.h"

#include <vector>

#include "base/PathLists.h"
#include "db/dwgfiler.h"
#include "db/open.h"
#include "ge/bulge.h"
#include "rx/class_life.h"

namespace {
constexpr int kProxyFlags = 0xBFF;
// The largest count a UInt16 can hold. With 65,536 entries the cast in dwgOutFields would file a
// count of 0 and still write every entry, so a reader would take the first of them for the next
// field.
constexpr int kMaxFiledCount = 0xFFFF;
}  // namespace

KORVEL_MODULE_CLASS_DESC(AcDbPLOMLine, AcDbEntity, L"AcDbPLOMLine", L"AcDbPLOMLine", kProxyFlags)

AcRxClass* AcDbPLOMLine::isA() const { return AcDbPLOMLine::desc(); }

// Registers the class when the class dictionary has none of its name, does
// nothing when it holds this class, and stops the program when it holds
// another class of that name.
void AcDbPLOMLine::rxInit() {
  AcRxClass* known = acrxFindClass(L"AcDbPLOMLine");
  if (known == desc()) return;
  if (known) acrx_abort(L"Class mismatch");
  acrxRegisterClass(desc());
}

// The starting values are the member initialisers in the header. The path starts empty, so nothing
// is drawn until setVertices supplies at least two points.
AcDbPLOMLine::AcDbPLOMLine() = default;

// The setters store what they are given without a range check; zero and negative measures are
// dealt with where the geometry is built.
#define PLOM_NUMBER_ACCESSORS(SETTER, GETTER, MEMBER) \
  Acad::ErrorStatus AcDbPLOMLine::SETTER(double value) { \
    assertWriteEnabled();                                 \
    MEMBER = value;                                       \
    return Acad::eOk;                                     \
  }                                                       \
  Acad::ErrorStatus AcDbPLOMLine::GETTER(double& value) const { \
    assertReadEnabled();                                  \
    value = MEMBER;                                       \
    return Acad::eOk;                                     \
  }

PLOM_NUMBER_ACCESSORS(setEntityWidth, entityWidth, entityWidth_)
PLOM_NUMBER_ACCESSORS(setLongDash, longDash, longDash_)
PLOM_NUMBER_ACCESSORS(setGap, gap, gap_)
PLOM_NUMBER_ACCESSORS(setShortDash, shortDash, shortDash_)
PLOM_NUMBER_ACCESSORS(setLineWidth, lineWidth, lineWidth_)
PLOM_NUMBER_ACCESSORS(setShadowLength, shadowLength, shadowLength_)
#undef PLOM_NUMBER_ACCESSORS

// The flags and the direction keep their low 16 bits; the getters widen
// them without sign.
#define PLOM_FLAG_ACCESSORS(SETTER, GETTER, MEMBER)  \
  Acad::ErrorStatus AcDbPLOMLine::SETTER(int value) { \
    assertWriteEnabled();                              \
    MEMBER = static_cast<Adesk::UInt16>(value);        \
    return Acad::eOk;                                  \
  }                                                    \
  Acad::ErrorStatus AcDbPLOMLine::GETTER(int& value) const { \
    assertReadEnabled();                               \
    value = MEMBER;                                    \
    return Acad::eOk;                                  \
  }

PLOM_FLAG_ACCESSORS(setArrowShow, arrowShow, arrowShow_)
PLOM_FLAG_ACCESSORS(setFillSolid, fillSolid, fillSolid_)
PLOM_FLAG_ACCESSORS(setShadowShow, shadowShow, shadowShow_)
PLOM_FLAG_ACCESSORS(setBorderShow, borderShow, borderShow_)
#undef PLOM_FLAG_ACCESSORS

Acad::ErrorStatus AcDbPLOMLine::setShadowDirection(int degrees) {
  assertWriteEnabled();
  // The angle is not reduced to one turn: 505 is stored as 505, not as 145.
  shadowDirection_ = static_cast<Adesk::UInt16>(degrees);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPLOMLine::shadowDirection(unsigned int& degrees) const {
  assertReadEnabled();
  degrees = shadowDirection_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPLOMLine::setFillColor(const AcCmColor& color) {
  assertWriteEnabled();
  fillColor_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPLOMLine::fillColor(AcCmColor& color) const {
  assertReadEnabled();
  color = fillColor_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPLOMLine::setVertices(const AcGePoint3dArray& vertices) {
  // Tested before assertWriteEnabled, so a refused list leaves the entity unmodified and the old
  // path in place.
  if (vertices.length() > kMaxFiledCount) return Acad::eInvalidInput;
  assertWriteEnabled();
  vertices_ = vertices;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPLOMLine::setBulges(const AcGeDoubleArray& bulges) {
  if (bulges.length() > kMaxFiledCount) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The length is not compared with that of the vertices, and the two lists may be set in either
  // order. Code that needs a segment's bulge asks ArxPath::bulgeAt for it by index.
  bulges_ = bulges;
  return Acad::eOk;
}

const AcGePoint3dArray& AcDbPLOMLine::vertices() const {
  assertReadEnabled();
  // A reference to the member itself, so a caller that needs the path after closing the entity
  // must copy it.
  return vertices_;
}

const AcGeDoubleArray& AcDbPLOMLine::bulges() const {
  assertReadEnabled();
  return bulges_;
}

AcCmColor AcDbPLOMLine::shadowColor() const {
  assertReadEnabled();
  // This colour has no setter: it is the header's default until dwgInFields replaces it.
  return shadowColor_;
}

AcCmColor AcDbPLOMLine::outlineColor() const {
  assertReadEnabled();
  return outlineColor_;
}

// The record: the birth maintenance release, the six numbers, the direction,
// the three packed colours, the four flags, then the vertices and the bulges
// each after a 16-bit count. The single items' statuses are not checked: a
// record is as good as its entity part.
Acad::ErrorStatus AcDbPLOMLine::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The entity part comes first in the stream and its failure ends the record before any item of
  // this class is written.
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  AcDb::AcDbDwgVersion version;
  AcDb::MaintenanceReleaseVersion release;
  getObjectBirthVersion(version, release);
  filer->writeInt16(static_cast<Adesk::Int16>(release));
  for (double value : {entityWidth_, longDash_, gap_, shortDash_, lineWidth_, shadowLength_}) filer->writeDouble(value);
  filer->writeUInt16(shadowDirection_);
  for (const AcCmColor* color : {&fillColor_, &shadowColor_, &outlineColor_}) filer->writeUInt32(color->color());
  for (Adesk::UInt16 flag : {arrowShow_, fillSolid_, shadowShow_, borderShow_}) filer->writeUInt16(flag);
  // The cast loses nothing, because setVertices and the 16-bit count read in dwgInFields both keep
  // the list within 65,535 entries.
  filer->writeUInt16(static_cast<Adesk::UInt16>(vertices_.length()));
  for (int i = 0; i < vertices_.length(); ++i) filer->writePoint3d(vertices_[i]);
  filer->writeUInt16(static_cast<Adesk::UInt16>(bulges_.length()));
  for (int i = 0; i < bulges_.length(); ++i) filer->writeDouble(bulges_[i]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPLOMLine::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 release = 0;
  // Read only to step over the item; the value is not used, and without this read each later field
  // would be taken from the wrong place.
  filer->readInt16(&release);
  for (double* value : {&entityWidth_, &longDash_, &gap_, &shortDash_, &lineWidth_, &shadowLength_})
    filer->readDouble(value);
  filer->readUInt16(&shadowDirection_);
  for (AcCmColor* color : {&fillColor_, &shadowColor_, &outlineColor_}) {
    // Starts from the present colour, so a read that delivers nothing puts the same colour back.
    Adesk::UInt32 packed = color->color();
    filer->readUInt32(&packed);
    color->setColor(packed);
  }
  for (Adesk::UInt16* flag : {&arrowShow_, &fillSolid_, &shadowShow_, &borderShow_}) filer->readUInt16(flag);
  Adesk::UInt16 count = 0;
  // Undo also reads into an object that already has a path, so the list is emptied before points
  // are appended.
  vertices_.removeAll();
  filer->readUInt16(&count);
  // The filer's status is tested before each point, so a stream that ends early stops the loop
  // instead of adding points up to the filed count.
  for (int i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d point;
    filer->readPoint3d(&point);
    vertices_.append(point);
  }
  // Cleared so that the vertex count cannot stand in for the bulge count if the next read delivers
  // nothing.
  count = 0;
  bulges_.removeAll();
  filer->readUInt16(&count);
  for (int i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    double bulge = 0.0;
    filer->readDouble(&bulge);
    bulges_.append(bulge);
  }
  return Acad::eOk;
}

// Only the entity part goes through the DXF filer; the class's own data
// travels in its dwg stream, which the drawing file keeps.
Acad::ErrorStatus AcDbPLOMLine::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  AcDbEntity::dxfOutFields(filer);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPLOMLine::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  AcDbEntity::dxfInFields(filer);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPLOMLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (int i = 0; i < vertices_.length(); ++i) vertices_[i].transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPLOMLine::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  // One grip per vertex, in path order: subMoveGripPointsAt takes its indices directly as vertex
  // indices, so both must change together.
  points.append(vertices_);
  return Acad::eOk;
}

// Every listed vertex moves once, however often it is listed; indices past
// the vertices are passed over.
Acad::ErrorStatus AcDbPLOMLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // Marking first and moving afterwards makes repeats harmless: with four vertices, the indices 2,
  // 2, 9 move vertex 2 by one offset and nothing else.
  std::vector<bool> moves(static_cast<size_t>(vertices_.length()), false);
  for (int k = 0; k < indices.length(); ++k)
    if (indices[k] >= 0 && indices[k] < vertices_.length()) moves[static_cast<size_t>(indices[k])] = true;
  for (int i = 0; i < vertices_.length(); ++i)
    if (moves[static_cast<size_t>(i)]) vertices_[i] += offset;
  return Acad::eOk;
}

// The path's box grown by half the band, the arrowheads' reach and the shadow.
Acad::ErrorStatus AcDbPLOMLine::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (vertices_.length() < 2) return Acad::eInvalidExtents;
  AcDbExtents box;
  for (int i = 0; i + 1 < vertices_.length(); ++i) {
    // The box is taken per segment with its bulge, since an arc can swell beyond the box of its
    // two end points.
    const AcGeExtents2d segment = AcGeBulge::extents(AcGePoint2d(vertices_[i].x, vertices_[i].y),
                                                     AcGePoint2d(vertices_[i + 1].x, vertices_[i + 1].y),
                                                     ArxPath::bulgeAt(bulges_, i));
    box.addPoint(AcGePoint3d(segment.minPoint().x, segment.minPoint().y, 0.0));
    box.addPoint(AcGePoint3d(segment.maxPoint().x, segment.maxPoint().y, 0.0));
  }
  // An arrow tip lies two long dashes from its vertex. With the defaults this gives 6 * (0.5 +
  // 1.0) + 0.8 = 9.8. A negative dash factor counts as zero so that it cannot shrink the box.
  const double reach = entityWidth_ * (0.5 + 2.0 * (longDash_ > 0 ? longDash_ : 0.0)) + shadowLength_;
  // expandBy stretches the box only in the direction of its vector, so a second call with the
  // opposite vector is needed: a side from 0 to 10 becomes -9.8 to 19.8.
  box.expandBy(AcGeVector3d(reach, reach, 0.0));
  box.expandBy(AcGeVector3d(-reach, -reach, 0.0));
  extents = box;
  return Acad::eOk;
}

int IsAnalysisLine(AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  // The status must be tested before the pointer is used. The smart pointer closes the entity on
  // either return.
  if (entity.openStatus() != Acad::eOk) return 0;
  return entity->isKindOf(AcDbPLOMLine::desc()) ? 1 : 0;
}
