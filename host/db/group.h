#pragma once
// AcDbGroup: a named, ordered set of entities, filed in the group dictionary
// (ACAD_GROUP). A group filed under a name starting with "*" is anonymous and
// gets a fresh unique name each time.
#include <string>
#include <unordered_set>

#include "db/open.h"

class AcDbGroupIterator;

class AcDbGroup : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbGroup);
  AcDbGroup();
  explicit AcDbGroup(const ACHAR* description, bool selectable = true);
  ACDB_DXF_FIELDS(AcDbGroup)

  const ACHAR* description() const { return description_.c_str(); }
  Acad::ErrorStatus setDescription(const ACHAR* text);
  bool isSelectable() const { return selectable_; }
  Acad::ErrorStatus setSelectable(bool selectable);
  bool isAnonymous() const { return anonymous_; }
  Acad::ErrorStatus setAnonymous();
  // The key the group is filed under in its dictionary.
  Acad::ErrorStatus getName(ACHAR*& name) const;
  std::wstring name() const;

  // Adds an entity of the same database (null and duplicate ids refused).
  Acad::ErrorStatus append(AcDbObjectId id);
  Acad::ErrorStatus append(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus prepend(AcDbObjectId id);
  Acad::ErrorStatus insertAt(Adesk::UInt32 index, AcDbObjectId id);
  Acad::ErrorStatus remove(AcDbObjectId id);
  Acad::ErrorStatus removeAt(Adesk::UInt32 index);
  Acad::ErrorStatus clear();
  bool has(const AcDbEntity* entity) const;
  bool has(AcDbObjectId id) const;
  // Entities that are not erased.
  Adesk::UInt32 numEntities() const;
  Adesk::UInt32 allEntityIds(AcDbObjectIdArray& ids) const;
  Acad::ErrorStatus getIndex(AcDbObjectId id, Adesk::UInt32& index) const;
  AcDbGroupIterator* newIterator() const;

  void setAnonymousRaw(bool anonymous) { anonymous_ = anonymous; }
  const AcDbObjectIdArray& entityIdsRaw() const { return ids_; }

 private:
  Acad::ErrorStatus checkMember(AcDbObjectId id) const;

  std::wstring description_;
  AcDbObjectIdArray ids_;
  // The members of ids_, so that a group of many entities refuses a duplicate without walking them all.
  std::unordered_set<AcDbObjectId> members_;
  bool selectable_ = true;
  bool anonymous_ = false;
};

class AcDbGroupIterator {
 public:
  explicit AcDbGroupIterator(AcDbObjectIdArray ids);
  bool done() const { return pos_ >= ids_.length(); }
  bool next();
  AcDbObjectId objectId() const { return done() ? AcDbObjectId() : ids_[pos_]; }
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode = AcDb::kForRead) const;

 private:
  void skipErased();
  AcDbObjectIdArray ids_;
  int pos_ = 0;
};
