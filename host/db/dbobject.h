#pragma once
// AcDbObject: the base of everything a drawing database holds. The database
// owns the object, its id, handle and ownership; the object holds its data,
// its xdata, its extension dictionary and its persistent reactors.
//
// Open state: a new object is open for write until it is closed. An object in
// a database is reached through acdbOpenObject (db/open.h) for read (many
// readers) or for write (one writer) and closed again; close() on an object
// that is not in a database does nothing, its creator deletes it.
//
// DXF data: a class declares ACDB_DXF_FIELDS(Class) and defines
// `Acad::ErrorStatus Class::dxfFields(AcDbDxfFiler& f)`, calling its parent's
// dxfFields first (see db/dxffiler.h). The macro makes dxfOutFields and
// dxfInFields run that one description. Module classes may instead override
// dxfOutFields/dxfInFields and dwgOutFields/dwgInFields; the drawing file
// keeps the dwg stream too, so their whole data survives a save.
#include <cstddef>
#include <memory>

#include "db/dbenums.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/objectid.h"
#include "rx/errors.h"
#include "rx/object.h"
#include "rx/resbuf.h"

class AcDbDatabase;

namespace AcDb {
// Objects made here report the current maintenance release as their birth
// release; module classes file members added in later releases only when
// that number says the object has them.
enum MaintenanceReleaseVersion { kMRelease0 = 0, kMRelease1 = 1, kMRelease2 = 2, kMReleaseCurrent = kMRelease2 };
}

#define ACDB_DXF_FIELDS(CLASS)                                                                  \
  Acad::ErrorStatus dxfFields(AcDbDxfFiler& f);                                                 \
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* f) const override {                              \
    return f ? const_cast<CLASS*>(this)->CLASS::dxfFields(*f) : Acad::eNullObjectPointer;       \
  }                                                                                             \
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* f) override {                                     \
    return f ? CLASS::dxfFields(*f) : Acad::eNullObjectPointer;                                 \
  }

// Registers a class when the library loads, so that the DXF reader finds it
// by its DXF name before anything else has used it.
#define ACDB_REGISTER_CLASS(CLASS) \
  namespace {                      \
  [[maybe_unused]] const bool CLASS##Registered = (CLASS::desc(), true); \
  }

class AcDbObject : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObject);
  AcDbObject();
  ~AcDbObject() override;
  AcDbObject(const AcDbObject&) = delete;
  AcDbObject& operator=(const AcDbObject&) = delete;

  // ---- Identity and ownership ----
  AcDbObjectId objectId() const { return AcDbObjectId(stub_); }
  AcDbObjectId id() const { return objectId(); }
  AcDbHandle handle() const { return stub_ ? stub_->handle : AcDbHandle(); }
  void getAcDbHandle(AcDbHandle& h) const { h = handle(); }
  AcDbObjectId ownerId() const { return ownerId_; }
  virtual Acad::ErrorStatus setOwnerId(AcDbObjectId owner);
  AcDbDatabase* database() const { return stub_ ? stub_->database : nullptr; }
  bool isDatabaseResident() const { return stub_ != nullptr; }
  bool isNewObject() const { return false; }

  // ---- Open state ----
  bool isReadEnabled() const { return !stub_ || writer_ || readers_ > 0; }
  bool isWriteEnabled() const { return !stub_ || writer_; }
  bool isNotifyEnabled() const { return false; }
  bool isNotifying() const { return false; }
  bool isUndoing() const;
  bool isModified() const { return writer_; }
  AcDb::OpenMode openMode() const;
  // Kept for the modules' setters and queries; the undo journal records an
  // object when it is opened for write, so nothing more happens here.
  void assertReadEnabled() const {}
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true) {
    (void)autoUndo;
    (void)recordModified;
  }
  void assertNotifyEnabled() const {}
  // From the only reader to a writer (eHadMultipleReaders with other readers).
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();
  Acad::ErrorStatus close();

  // Gives this object's place in the database (id, handle, owner, and by
  // default xdata and extension dictionary) to a new object of any class;
  // the new object is then in the database and open for write, this one is
  // out of it and its caller deletes it. This object must be open for write.
  // Undo puts this object back.
  Acad::ErrorStatus handOverTo(AcDbObject* newObject, bool keepXData = true, bool keepExtDict = true);

  // ---- Erase ----
  bool isErased() const { return stub_ && stub_->erased; }
  // Needs the object open for write. Erasing erases what the object owns
  // (attributes, vertices); unerasing brings them back.
  Acad::ErrorStatus erase(bool erasing = true);

  // ---- Xdata ----
  // A copy of the xdata of one application ((1001 . app) and its items), or
  // of all applications when app is null; null when there is none. The
  // caller frees the chain (acutRelRb).
  resbuf* xData(const ACHAR* app = nullptr) const;
  // Each application named by a 1001 item in the chain gets the items that
  // follow it, replacing what it had; an application with no items loses its
  // xdata. Every application must be registered in the database.
  Acad::ErrorStatus setXData(const resbuf* chain);
  bool hasXData(const ACHAR* app) const;

  // ---- Extension dictionary and reactors ----
  AcDbObjectId extensionDictionary() const { return attachments_ ? attachments_->extDict : AcDbObjectId(); }
  Acad::ErrorStatus createExtensionDictionary();
  // Removes an empty extension dictionary.
  Acad::ErrorStatus releaseExtensionDictionary();
  void addPersistentReactor(AcDbObjectId reactor);
  Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactor);
  const AcDbObjectIdArray& persistentReactorIds() const;
  bool hasPersistentReactor(AcDbObjectId reactor) const {
    return attachments_ && attachments_->reactors.contains(reactor);
  }

  // ---- Filing ----
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  Acad::ErrorStatus getObjectBirthVersion(AcDb::AcDbDwgVersion& version,
                                          AcDb::MaintenanceReleaseVersion& maintenance) const;

  // ---- Copies ----
  // A copy of the object's data, not in any database: same class, same
  // fields, same xdata; no id, owner, extension dictionary or reactors.
  virtual AcRxObject* clone() const;

  // ---- Hooks for subclasses ----
  // Called by erase() before the flag changes; a refusal stops the erase.
  virtual Acad::ErrorStatus subErase(bool erasing);
  // Ids of the objects this one owns outright (erased, copied and written with it).
  virtual void getOwnedIds(AcDbObjectIdArray& ids) const;
  // Called once the object has its id and handle in a database (a new
  // 2D polyline adds the vertices it was made with, for instance).
  virtual void subAddedToDatabase();
  // The new handles that subAddedToDatabase() takes for the object's parts
  // (a polyline's vertices and its end): an object is added only with them.
  virtual Adesk::UInt64 handlesForParts() const { return 0; }
  // Undo puts an earlier copy of an object in its place; state that grows
  // only by appends (a block's entity list, a table's record list) is not in
  // the copy and moves over from the object being replaced.
  virtual void moveUnfiledStateFrom(AcDbObject& replaced);
  // True for an object that journals its changes itself (AcDbDatabase::recordChange)
  // instead of being copied into the undo journal when opened for write.
  virtual bool journalsOwnChanges() const { return false; }

  // ---- Database bookkeeping (used by AcDbDatabase, the undo journal and the DXF reader) ----
  void attachStub(AcDbStub* stub) { stub_ = stub; }
  void setOwnerIdRaw(AcDbObjectId owner) { ownerId_ = owner; }
  void setExtensionDictionaryRaw(AcDbObjectId dict);
  void setPersistentReactorsRaw(const AcDbObjectIdArray& ids);
  const resbuf* xdataRaw() const { return reinterpret_cast<const resbuf*>(xdata_.get()); }
  // Takes ownership of a whole xdata chain (all applications), as read from a file.
  void setXDataRaw(resbuf* chain);
  void setOpenState(Adesk::UInt16 readers, bool writer) {
    readers_ = readers;
    writer_ = writer;
  }
  Adesk::UInt16 readerCount() const { return readers_; }
  bool isOpenForWrite() const { return writer_; }
  // Copies the bookkeeping that clone() leaves out (owner, xdata, extension
  // dictionary, reactors), for undo snapshots and in-place replacement.
  void copyBookkeepingFrom(const AcDbObject& other);

  // Shared by clone(), the undo journal and copies between databases: the
  // object's data written to a group list, and read from it.
  static void fileOut(const AcDbObject* obj, AcDbDxfFiler& filer);
  static Acad::ErrorStatus fileIn(AcDbObject* obj, AcDbDxfFiler& filer);

 private:
  // What few objects have, kept apart so that the many without cost a
  // pointer: an extension dictionary and persistent reactors.
  struct Attachments {
    AcDbObjectId extDict;
    AcDbObjectIdArray reactors;
  };
  // The attachments, made when first needed.
  Attachments& attachments();

  AcDbStub* stub_ = nullptr;
  AcDbObjectId ownerId_;
  std::unique_ptr<Attachments> attachments_;
  // The xdata chain in one block (nodes, then strings, then binary chunks),
  // so that an object's record costs one allocation however many items it has.
  std::unique_ptr<std::byte[]> xdata_;
  Adesk::UInt16 readers_ = 0;
  bool writer_ = true;
};
