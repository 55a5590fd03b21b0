#include "db/open.h"

#include "db/database.h"
#include "db/layer.h"

namespace {

constexpr Adesk::UInt16 kMaxReaders = 256;

}  // namespace

bool korvel::onLockedLayer(const AcDbObject* obj) {
  const auto* ent = AcDbEntity::cast(obj);
  if (!ent || ent->layerId().isNull() || !ent->layerId().isValid()) return false;
  const auto* layer = AcDbLayerTableRecord::cast(ent->layerId().stub()->object);
  return layer && layer->isLocked();
}

bool korvel::writeLockedOut(const AcDbObject* obj) {
  if (!onLockedLayer(obj)) return false;
  const AcDbObjectId owner = obj->ownerId();
  const auto* ownerEntity = owner.isValid() ? AcDbEntity::cast(owner.stub()->object) : nullptr;
  return !ownerEntity || !ownerEntity->isOpenForWrite();
}

Acad::ErrorStatus acdbOpenObjectOfClass(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                        const AcRxClass* cls) {
  obj = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  AcDbStub* stub = id.stub();
  AcDbObject* target = stub->object;
  if (!target) return Acad::ePermanentlyErased;
  if (stub->erased && !openErased) return Acad::eWasErased;
  if (cls && !target->isKindOf(cls)) return Acad::eNotThatKindOfClass;
  if (mode == AcDb::kForWrite) {
    if (target->isOpenForWrite()) return Acad::eWasOpenForWrite;
    if (target->readerCount() > 0) return Acad::eWasOpenForRead;
    if (Acad::ErrorStatus es = stub->database->beforeWriteOpen(stub); es != Acad::eOk) return es;
    target = stub->object;
    target->setOpenState(0, true);
  } else {
    if (target->isOpenForWrite()) return Acad::eWasOpenForWrite;
    if (target->readerCount() >= kMaxReaders) return Acad::eAtMaxReaders;
    target->setOpenState(static_cast<Adesk::UInt16>(target->readerCount() + 1), false);
  }
  obj = target;
  return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObjectOfClass(obj, id, mode, openErased, nullptr);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObject(ent, id, mode, openErased);
}
