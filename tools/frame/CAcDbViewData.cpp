/*
 * Keeps the saved views in four lists in which one index stands for one view, and carries them to
 * and from the drawing file. setView adds or replaces an entry across all four lists, and the
 * getters hand out copies of them. dwgOutFields and dwgInFields must handle the same fields in the
 * same order, since the stream has no field names; the Write and Read helpers are pairs for the
 * same reason.
 */
#include "tools/frame/CAcDbViewData.h"

#include <string>

#include "base/ArkFind.h"
#include "db/dwgfiler.h"
#include "rx/class_life.h"

KORVEL_MODULE_CLASS_DESC(CAcDbViewData, AcDbEntity, L"CAcDbViewData", L"CAcDbViewData", 0xBFF)
AcRxClass* CAcDbViewData::isA() const { return CAcDbViewData::desc(); }
void CAcDbViewData::rxInit() { acrxRegisterClass(CAcDbViewData::desc()); }

namespace {

void WriteStrings(AcDbDwgFiler* filer, const CStringArray& texts) {
  // The count goes first as 16 bits, because ReadStrings needs it to know where the list ends.
  filer->writeUInt16(static_cast<Adesk::UInt16>(texts.GetSize()));
  for (INT_PTR k = 0; k < texts.GetSize(); ++k) filer->writeString(texts[k]);
}

void ReadStrings(AcDbDwgFiler* filer, CStringArray& texts) {
  // Reading replaces the list, so an object that already holds views does not end up with both
  // sets.
  texts.RemoveAll();
  Adesk::UInt16 count = 0;
  filer->readUInt16(&count);
  // The status is tested before each item, so a stream that breaks off does not fill the list with
  // empty texts up to the stored count.
  for (Adesk::UInt16 k = 0; k < count && filer->filerStatus() == Acad::eOk; ++k) {
    std::wstring text;
    filer->readString(text);
    texts.Add(text.c_str());
  }
}

void WritePoints(AcDbDwgFiler* filer, const AcGePoint3dArray& points) {
  filer->writeUInt16(static_cast<Adesk::UInt16>(points.length()));
  for (int k = 0; k < points.length(); ++k) filer->writePoint3d(points[k]);
}

void ReadPoints(AcDbDwgFiler* filer, AcGePoint3dArray& points) {
  points.removeAll();
  // Starts at 0 so that a count that cannot be read leaves the list empty.
  Adesk::UInt16 count = 0;
  filer->readUInt16(&count);
  for (Adesk::UInt16 k = 0; k < count && filer->filerStatus() == Acad::eOk; ++k) {
    AcGePoint3d point;
    filer->readPoint3d(&point);
    points.append(point);
  }
}

}  // namespace

CAcDbViewData::CAcDbViewData() = default;

Acad::ErrorStatus CAcDbViewData::setNextNumber(Adesk::UInt32 number) {
  // The object must be open for write; in ObjectARX this call also records its state for undo.
  assertWriteEnabled();
  nextNumber_ = number;
  return Acad::eOk;
}

Acad::ErrorStatus CAcDbViewData::getNextNumber(Adesk::UInt32& number) const {
  assertReadEnabled();
  number = nextNumber_;
  return Acad::eOk;
}

Acad::ErrorStatus CAcDbViewData::getNames(CStringArray& names) const {
  assertReadEnabled();
  // Whatever the caller's array held is dropped, so its indices match those of the paths and
  // corners.
  names.RemoveAll();
  names.Append(names_);
  return Acad::eOk;
}

Acad::ErrorStatus CAcDbViewData::getSlidePaths(CStringArray& paths) const {
  assertReadEnabled();
  paths.RemoveAll();
  paths.Append(slidePaths_);
  return Acad::eOk;
}

Acad::ErrorStatus CAcDbViewData::getCorners(AcGePoint3dArray& firstCorners, AcGePoint3dArray& secondCorners) const {
  assertReadEnabled();
  firstCorners = firstCorners_;
  secondCorners = secondCorners_;
  return Acad::eOk;
}

Acad::ErrorStatus CAcDbViewData::setView(CString name, CString slidePath, AcGePoint3d corner1,
                                         AcGePoint3d corner2) {
  assertWriteEnabled();
  const long found = ArkFind::Arx_FindstrInstrArr(name, names_);
  // No entry has this name yet. All four lists grow together, which gives the new view the same
  // index in each.
  if (found < 0) {
    names_.Add(name);
    slidePaths_.Add(slidePath);
    firstCorners_.append(corner1);
    secondCorners_.append(corner2);
    return Acad::eOk;
  }
  const int i = static_cast<int>(found);
  // Each list is tested on its own, since dwgInFields reads a separate count for each and their
  // lengths may differ. The name is stored again so that it takes the new spelling.
  if (i < names_.GetSize()) names_[i] = name;
  if (i < slidePaths_.GetSize()) slidePaths_[i] = slidePath;
  if (i < firstCorners_.length()) firstCorners_[i] = corner1;
  if (i < secondCorners_.length()) secondCorners_[i] = corner2;
  return Acad::eOk;
}

Acad::ErrorStatus CAcDbViewData::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The base class's data comes first, and dwgInFields has to begin with it too.
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  AcDb::AcDbDwgVersion version;
  AcDb::MaintenanceReleaseVersion release;
  getObjectBirthVersion(version, release);
  filer->writeInt16(static_cast<Adesk::Int16>(release));
  filer->writeUInt32(nextNumber_);
  WriteStrings(filer, names_);
  WriteStrings(filer, slidePaths_);
  WritePoints(filer, firstCorners_);
  WritePoints(filer, secondCorners_);
  return filer->filerStatus();
}

Acad::ErrorStatus CAcDbViewData::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  // Read only to move past the value that dwgOutFields writes here; without this read every later
  // field would be taken from the wrong place.
  Adesk::Int16 release = 0;
  filer->readInt16(&release);
  filer->readUInt32(&nextNumber_);
  ReadStrings(filer, names_);
  ReadStrings(filer, slidePaths_);
  ReadPoints(filer, firstCorners_);
  ReadPoints(filer, secondCorners_);
  return filer->filerStatus();
}

Acad::ErrorStatus CAcDbViewData::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  return AcDbEntity::dxfOutFields(filer);
}

Acad::ErrorStatus CAcDbViewData::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  return AcDbEntity::dxfInFields(filer);
}

// In ObjectARX, returning true means that no separate drawing for each viewport is wanted.
bool CAcDbViewData::subWorldDraw(AcGiWorldDraw*) { return true; }
