#include "base/CAttriBlockOperator.h"

#include <memory>

#include "base/close_guard.h"
#include "db/attdef.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "db/transaction.h"
#include "ed/ucs.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(CAttriBlockOperator)

namespace {

// A transaction of the working drawing that is aborted unless it was committed.
class TransactionScope {
 public:
  TransactionScope() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    manager_ = db ? acdbTransactionManagerOf(db) : nullptr;
    if (manager_) manager_->startTransaction();
  }
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;
  ~TransactionScope() {
    if (manager_ && !committed_) manager_->abortTransaction();
  }

  bool started() const { return manager_ != nullptr; }
  template <typename T>
  Acad::ErrorStatus get(T*& object, AcDbObjectId id, AcDb::OpenMode mode) {
    object = nullptr;
    AcDbObject* opened = nullptr;
    if (Acad::ErrorStatus es = manager_->getObject(opened, id, mode); es != Acad::eOk) return es;
    object = T::cast(opened);
    return object ? Acad::eOk : Acad::eNotThatKindOfClass;
  }
  void adopt(AcDbObject* created) { manager_->addNewlyCreatedDBRObject(created); }
  Acad::ErrorStatus commit() {
    committed_ = true;
    return manager_->endTransaction();
  }

 private:
  AcDbTransactionManager* manager_ = nullptr;
  bool committed_ = false;
};

// The current UCS's Z axis in world coordinates: the normal of a block inserted in it.
AcGeVector3d ucsNormal() {
  AcGeMatrix3d ucs;
  if (!acedGetCurrentUCS(ucs)) return AcGeVector3d::kZAxis;
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  ucs.getCoordSystem(origin, x, y, z);
  return z.isZeroLength() ? AcGeVector3d::kZAxis : z.normal();
}

// One attribute per variable attribute definition of the block, placed as the reference places the
// definition, with the record's value for its tag.
Acad::ErrorStatus addAttributes(TransactionScope& transaction, AcDbBlockReference* reference,
                                AcDbObjectId block, CstrRecord& record) {
  AcDbBlockTableRecord* definition = nullptr;
  if (Acad::ErrorStatus es = transaction.get(definition, block, AcDb::kForRead); es != Acad::eOk) return es;
  const AcGeMatrix3d placement = reference->blockTransform();
  for (AcDbObjectId id : definition->entityIds()) {
    if (id.isErased()) continue;
    AcDbAttributeDefinition* tagged = nullptr;
    if (transaction.get(tagged, id, AcDb::kForRead) != Acad::eOk || tagged->isConstant()) continue;
    CString value;
    record.GetValue(CString(tagged->tagConst()), value);
    auto attribute = std::make_unique<AcDbAttribute>();
    if (Acad::ErrorStatus es = attribute->setAttributeFromBlock(tagged, placement); es != Acad::eOk) return es;
    attribute->setPropertiesFrom(tagged, true);
    attribute->setTextString(value);
    AcDbObjectId attributeId;
    if (Acad::ErrorStatus es = reference->appendAttribute(attributeId, attribute.get()); es != Acad::eOk) return es;
    transaction.adopt(attribute.release());
  }
  return Acad::eOk;
}

Acad::ErrorStatus insertReference(AcDbObjectId block, CstrRecord& record, AcDbObjectId ownerId,
                                  const AcGePoint3d& position, double scale, double rotation,
                                  AcDbObjectId& referenceId) {
  TransactionScope transaction;
  if (!transaction.started()) return Acad::eNoDatabase;
  AcDbBlockTableRecord* owner = nullptr;
  if (Acad::ErrorStatus es = transaction.get(owner, ownerId, AcDb::kForWrite); es != Acad::eOk) return es;
  auto reference = std::make_unique<AcDbBlockReference>();
  for (Acad::ErrorStatus es : {reference->setBlockTableRecord(block), reference->setPosition(position),
                               reference->setRotation(rotation), reference->setScaleFactors({scale, scale, 1.0}),
                               reference->setNormal(ucsNormal())})
    if (es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = owner->appendAcDbEntity(referenceId, reference.get()); es != Acad::eOk) return es;
  AcDbBlockReference* inserted = reference.release();
  transaction.adopt(inserted);
  if (Acad::ErrorStatus es = addAttributes(transaction, inserted, block, record); es != Acad::eOk) return es;
  return transaction.commit();
}

}  // namespace

Acad::ErrorStatus CAttriBlockOperator::WriteDataToAttrBlock(AcDbObjectId block, CstrRecord& record,
                                                            AcDbObjectId owner, AcGePoint3d position, double scale,
                                                            double rotation, AcDbObjectId& reference) {
  reference.setNull();
  Acad::ErrorStatus es = insertReference(block, record, owner, position, scale, rotation, reference);
  if (es != Acad::eOk) reference.setNull();
  return es;
}

Acad::ErrorStatus CAttriBlockOperator::WriteDataToAttrBlock(AcDbObjectId block, CstrRecord& record,
                                                            CString ownerName, AcGePoint3d position, double scale,
                                                            double rotation, AcDbObjectId& reference) {
  reference.setNull();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return Acad::eNoDatabase;
  AcDbObjectId owner;
  {
    CloseGuard<AcDbBlockTable> blocks;
    if (Acad::ErrorStatus es = db->getBlockTable(blocks.put(), AcDb::kForRead); es != Acad::eOk) return es;
    if (Acad::ErrorStatus es = blocks->getAt(ownerName, owner); es != Acad::eOk) return es;
  }
  return WriteDataToAttrBlock(block, record, owner, position, scale, rotation, reference);
}

Acad::ErrorStatus CAttriBlockOperator::UpdateDataOfAttrBlock(AcDbObjectId referenceId, CstrRecord& record) {
  TransactionScope transaction;
  if (!transaction.started()) return Acad::eNoDatabase;
  AcDbObject* object = nullptr;
  if (Acad::ErrorStatus es = transaction.get(object, referenceId, AcDb::kForWrite); es != Acad::eOk) return es;
  auto* reference = AcDbBlockReference::cast(object);
  if (!reference) return Acad::eInvalidInput;
  std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
  for (attributes->start(); !attributes->done(); attributes->step()) {
    AcDbAttribute* attribute = nullptr;
    if (transaction.get(attribute, attributes->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
    CString value;
    record.GetValue(CString(attribute->tagConst()), value);
    attribute->setTextString(value);
  }
  return transaction.commit();
}

Acad::ErrorStatus CAttriBlockOperator::ReadDataFromAttrBlock(AcDbObjectId referenceId, CstrRecord& record) {
  std::unique_ptr<AcDbObjectIterator> attributes;
  {
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    if (!reference) return reference.openStatus();
    record.RemoveAll();
    attributes.reset(reference->attributeIterator());
  }
  for (attributes->start(); !attributes->done(); attributes->step()) {
    AcDbObjectPointer<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
    if (attribute) record.SetValue(CString(attribute->tagConst()), CString(attribute->textStringConst()));
  }
  return Acad::eOk;
}
