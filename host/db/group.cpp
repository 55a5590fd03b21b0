#include "db/group.h"

#include <cwchar>

#include "db/database.h"
#include "db/dictionary.h"
#include "rx/text_copy.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbGroup, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, GROUP, AcDb);
ACDB_REGISTER_CLASS(AcDbGroup)

AcDbGroup::AcDbGroup() = default;

AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : description_(description ? description : L""), selectable_(selectable) {}

Acad::ErrorStatus AcDbGroup::dxfFields(AcDbDxfFiler& f) {
  f.subclass(L"AcDbGroup");
  f.text(300, description_);
  Adesk::Int16 unnamed = anonymous_ ? 1 : 0, selectable = selectable_ ? 1 : 0;
  f.integer(70, unnamed);
  f.integer(71, selectable);
  if (f.isReading()) {
    anonymous_ = unnamed != 0;
    selectable_ = selectable != 0;
  }
  if (f.isWriting()) {
    for (const AcDbObjectId& id : ids_)
      if (f.filerType() != AcDb::kFileFiler || (id.isValid() && !id.isErased())) f.writeObjectId(340, id);
    return f.filerStatus();
  }
  f.ids(340, ids_, 1 << 30);
  members_ = {ids_.begin(), ids_.end()};
  return f.filerStatus();
}

Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR* text) {
  description_ = text ? text : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable) {
  selectable_ = selectable;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setAnonymous() {
  anonymous_ = true;
  return Acad::eOk;
}

std::wstring AcDbGroup::name() const {
  std::wstring key;
  if (ownerId().isValid())
    if (auto* dict = AcDbDictionary::cast(ownerId().stub()->object)) dict->nameAt(objectId(), key);
  return key;
}

Acad::ErrorStatus AcDbGroup::getName(ACHAR*& out) const {
  out = korvelNewText(name());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::checkMember(AcDbObjectId id) const {
  if (id.isNull()) return Acad::eNullObjectId;
  if (!id.isValid()) return Acad::eInvalidInput;
  if (database() && id.database() != database()) return Acad::eWrongDatabase;
  if (!AcDbEntity::cast(id.stub()->object)) return Acad::eNotThatKindOfClass;
  if (members_.contains(id)) return Acad::eDuplicateKey;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) { return insertAt(static_cast<Adesk::UInt32>(ids_.length()), id); }

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids) {
  for (const AcDbObjectId& id : ids)
    if (Acad::ErrorStatus es = checkMember(id); es != Acad::eOk) return es;
  for (const AcDbObjectId& id : ids) append(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::prepend(AcDbObjectId id) { return insertAt(0, id); }

Acad::ErrorStatus AcDbGroup::insertAt(Adesk::UInt32 index, AcDbObjectId id) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (index > static_cast<Adesk::UInt32>(ids_.length())) return Acad::eInvalidIndex;
  if (Acad::ErrorStatus es = checkMember(id); es != Acad::eOk) return es;
  ids_.insertAt(static_cast<int>(index), id);
  members_.insert(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!ids_.remove(id)) return Acad::eKeyNotFound;
  members_.erase(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::removeAt(Adesk::UInt32 index) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (index >= static_cast<Adesk::UInt32>(ids_.length())) return Acad::eInvalidIndex;
  members_.erase(ids_[static_cast<int>(index)]);
  ids_.removeAt(static_cast<int>(index));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::clear() {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  ids_.removeAll();
  members_.clear();
  return Acad::eOk;
}

bool AcDbGroup::has(const AcDbEntity* entity) const { return entity && has(entity->objectId()); }

bool AcDbGroup::has(AcDbObjectId id) const { return !id.isNull() && members_.contains(id); }

Adesk::UInt32 AcDbGroup::numEntities() const {
  Adesk::UInt32 n = 0;
  for (const AcDbObjectId& id : ids_)
    if (id.isValid() && !id.isErased()) ++n;
  return n;
}

Adesk::UInt32 AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
  ids.removeAll();
  for (const AcDbObjectId& id : ids_)
    if (id.isValid() && !id.isErased()) ids.append(id);
  return static_cast<Adesk::UInt32>(ids.length());
}

Acad::ErrorStatus AcDbGroup::getIndex(AcDbObjectId id, Adesk::UInt32& index) const {
  int at = ids_.find(id);
  if (at < 0) return Acad::eKeyNotFound;
  index = static_cast<Adesk::UInt32>(at);
  return Acad::eOk;
}

AcDbGroupIterator* AcDbGroup::newIterator() const { return new AcDbGroupIterator(ids_); }

AcDbGroupIterator::AcDbGroupIterator(AcDbObjectIdArray ids) : ids_(std::move(ids)) { skipErased(); }

void AcDbGroupIterator::skipErased() {
  while (!done() && (!ids_[pos_].isValid() || ids_[pos_].isErased())) ++pos_;
}

bool AcDbGroupIterator::next() {
  if (done()) return false;
  ++pos_;
  skipErased();
  return !done();
}

Acad::ErrorStatus AcDbGroupIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode) const {
  obj = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(obj, ids_[pos_], mode);
}
