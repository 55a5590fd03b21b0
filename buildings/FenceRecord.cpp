/*
 * Tags wall lines and piers through a string in their xdata and tests for it later; both marks use
 * one application name and differ only in the key, so the public functions just choose a key for
 * one shared writer or reader.
 */
#include "buildings/FenceRecord.h"

#include "buildings/ArchRecord.h"
#include "db/database.h"
#include "db/open.h"
#include "pellmark/app_xdata.h"

namespace {

constexpr const wchar_t* kWall = L"围墙";
constexpr const wchar_t* kPier = L"墙垛";

int WriteMark(AcDbObjectId id, const wchar_t* key) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
  if (!object) return 0;
  ArxDbgAppXdataX record(TarvoArch_XdName::Fence, acdbHostApplicationServices()->workingDatabase());
  record.setString(key, L"是");
  return record.setXdata(object.object()) == Acad::eOk ? 1 : 0;
}

int HasMark(AcDbObjectId id, const wchar_t* key) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
  if (!object) return 0;
  ArxDbgAppXdataX record(TarvoArch_XdName::Fence, acdbHostApplicationServices()->workingDatabase());
  record.getXdata(object.object());
  CString value;
  // Only the presence of the key counts; the value read is not compared with the one WriteMark
  // stores.
  return record.getString(key, value) ? 1 : 0;
}

}  // namespace

int SetFenceMark(AcDbObjectId id) { return WriteMark(id, kWall); }
int IsFence(AcDbObjectId id) { return HasMark(id, kWall); }
int SetFencePierMark(AcDbObjectId id) { return WriteMark(id, kPier); }
int IsFencePier(AcDbObjectId id) { return HasMark(id, kPier); }
