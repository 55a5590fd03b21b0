#pragma once
// AcDbDatabase: one drawing. It owns every object, gives out handles, keeps
// the symbol tables, the named-object dictionary, the header variables and
// the undo journal. acdbHostApplicationServices()->workingDatabase() is the
// drawing that module operations work on.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "db/blocktable.h"
#include "db/dbreactor.h"
#include "db/dictionary.h"
#include "db/dimstyle.h"
#include "db/handle_map.h"
#include "db/layer.h"
#include "db/linetype.h"
#include "db/regapp.h"
#include "db/spatialindex.h"
#include "db/textstyle.h"
#include "db/transaction.h"
#include "db/ucs.h"
#include "db/undo.h"
#include "db/viewrecord.h"
#include "win/file_stamp.h"

// A header variable kept as the drawing file holds it: a group code and a value.
struct AcDbHeaderValue {
  int code = 0;
  std::variant<Adesk::Int64, double, std::wstring, AcGePoint3d> value;
};

// A record of a drawing file's CLASSES section as it was read, so that the
// objects of its class keep their declaration when the drawing is saved.
struct AcDbDxfClassRecord {
  std::wstring dxfName, cppName, appName;
  Adesk::Int64 proxyFlags = 0, instanceCount = 0, wasAProxy = 0, isEntity = 0;
};

class AcDbDatabase : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDatabase);
  // With buildDefaultDrawing, a new drawing: layer "0", linetypes ByBlock,
  // ByLayer and Continuous, text style "Standard", dimension style
  // "Standard", application "ACAD", model and paper space with their
  // layouts, and the named-object dictionary with ACAD_GROUP. Without it, an
  // empty database meant to be filled by readDwgFile.
  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  ~AcDbDatabase() override;
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  // ---- Tables and dictionaries ----
  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getBlockTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getLayerTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& t, AcDb::OpenMode m = AcDb::kForRead) {
    return getLinetypeTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& t, AcDb::OpenMode m = AcDb::kForRead) {
    return getTextStyleTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbUCSTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getUCSTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbViewTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getViewTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& t, AcDb::OpenMode m = AcDb::kForRead) {
    return getRegAppTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable*& t, AcDb::OpenMode m = AcDb::kForRead) {
    return getDimStyleTable(t, m);
  }
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLayoutDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead);

  AcDbObjectId blockTableId() const { return tables_[kBlocks]; }
  AcDbObjectId layerTableId() const { return tables_[kLayers]; }
  AcDbObjectId linetypeTableId() const { return tables_[kLinetypes]; }
  AcDbObjectId textStyleTableId() const { return tables_[kTextStyles]; }
  AcDbObjectId UCSTableId() const { return tables_[kUcs]; }
  AcDbObjectId viewTableId() const { return tables_[kViews]; }
  AcDbObjectId viewportTableId() const { return tables_[kViewports]; }
  AcDbObjectId regAppTableId() const { return tables_[kRegApps]; }
  AcDbObjectId dimStyleTableId() const { return tables_[kDimStyles]; }
  AcDbObjectId namedObjectsDictionaryId() const { return nod_; }
  AcDbObjectId groupDictionaryId() const;
  AcDbObjectId layoutDictionaryId() const;
  AcDbObjectId modelSpaceId() const;
  AcDbObjectId paperSpaceId() const;
  AcDbObjectId currentSpaceId() const { return modelSpaceId(); }
  AcDbObjectId byLayerLinetype() const;
  AcDbObjectId byBlockLinetype() const;
  AcDbObjectId continuousLinetype() const;
  AcDbObjectId layerZero() const;

  // ---- Current settings (header variables) ----
  AcDbObjectId clayer() const { return clayer_; }
  // The layer must exist and not be erased or frozen.
  Acad::ErrorStatus setClayer(AcDbObjectId layer);
  AcDbObjectId celtype() const { return celtype_; }
  Acad::ErrorStatus setCeltype(AcDbObjectId linetype);
  AcCmColor cecolor() const { return cecolor_; }
  Acad::ErrorStatus setCecolor(const AcCmColor& color);
  double celtscale() const { return celtscale_; }
  Acad::ErrorStatus setCeltscale(double scale);
  AcDb::LineWeight celweight() const { return celweight_; }
  Acad::ErrorStatus setCelweight(AcDb::LineWeight weight);
  AcDbObjectId textstyle() const { return textstyle_; }
  Acad::ErrorStatus setTextstyle(AcDbObjectId style);
  // The current named UCS (null when the current UCS has no name).
  AcDbObjectId ucsname() const { return ucsname_; }
  Acad::ErrorStatus setUcsname(AcDbObjectId ucs);
  double ltscale() const;
  Acad::ErrorStatus setLtscale(double scale);
  double textsize() const;
  Acad::ErrorStatus setTextsize(double size);
  // How point entities show ($PDMODE and $PDSIZE), each 0 where the drawing
  // gives none.
  int pdmode() const;
  double pdsize() const;
  // Other header variables by name ("$INSBASE", "$SORTENTS", ...), written
  // to and read from the HEADER section as they are.
  const std::map<std::wstring, AcDbHeaderValue>& headerVariables() const { return header_; }
  const AcDbHeaderValue* headerVariable(const std::wstring& name) const;
  void setHeaderVariable(const std::wstring& name, AcDbHeaderValue value);
  // The class records of the file the drawing was read from.
  const std::vector<AcDbDxfClassRecord>& dxfClassRecords() const { return classRecords_; }
  void setDxfClassRecords(std::vector<AcDbDxfClassRecord> records) { classRecords_ = std::move(records); }

  // ---- Objects ----
  // Adds an object (not yet in a database) with a new handle; it stays open
  // for write. The caller sets its owner and files it somewhere.
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj);
  Acad::ErrorStatus addAcDbObject(AcDbObject* obj) {
    AcDbObjectId id;
    return addAcDbObject(id, obj);
  }
  // The id of a handle; with createIfNotFound an unused handle gets a stub
  // (the DXF reader resolves references before their objects are read).
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle);
  AcDbHandle handseed() const { return AcDbHandle(nextHandle_); }
  // Objects in handle order (stubs without an object included).
  template <typename Visit>
  void forEachStub(Visit&& visit) const {
    for (const AcDbStub& stub : stubs_) visit(stub);
  }
  template <typename Visit>
  void forEachStub(Visit&& visit) {
    for (AcDbStub& stub : stubs_) visit(stub);
  }
  // Names to ids, as entities and the DXF reader need them.
  AcDbObjectId layerIdForName(std::wstring_view name, bool createIfMissing);
  AcDbObjectId linetypeIdForName(std::wstring_view name, bool createIfMissing);
  AcDbObjectId textStyleIdForName(std::wstring_view name, bool createIfMissing);
  bool isRegisteredApp(const ACHAR* name) const;
  Acad::ErrorStatus registerApp(const ACHAR* name);

  // ---- Reactors ----
  // Adding a reactor twice keeps one entry; removing one that is not there
  // does nothing. The database does not own its reactors.
  void addReactor(AcDbDatabaseReactor* reactor);
  void removeReactor(AcDbDatabaseReactor* reactor);

  // ---- Undo ----
  void beginUndoGroup() { journal_.beginGroup(); }
  void endUndoGroup() { journal_.endGroup(); }
  bool undoLastGroup();
  // Steps that undoLastGroup can take back at the current level.
  int undoGroupCount() const { return journal_.groupCount(); }
  int undoDepth() const { return journal_.openDepth(); }
  bool isUndoing() const { return journal_.isUndoing(); }
  void clearUndo() { journal_.clear(); }
  // Journals a change that an object which journals its own changes made to itself.
  void recordChange(const AcDbObject* object, std::unique_ptr<AcDbUndoChange> change) {
    if (object && object->objectId().isValid()) journal_.recordChange(object->objectId().stub(), std::move(change));
  }

  // ---- Spatial index ----
  // The entities of a block (model space, paper space or a block definition)
  // whose extents meet, in x and y, the box spanned by the two corners
  // (touching counts), with those extents, in the block's own order. Erased
  // entities and entities without extents are left out.
  std::vector<AcDbIndexedEntity> entitiesMeetingBox(AcDbObjectId block, const AcGePoint3d& corner1,
                                                    const AcGePoint3d& corner2) {
    return spatialIndex_.query(block, corner1, corner2);
  }
  // The same entities and more, found without reading any entity's extents:
  // those whose boxes as the index files them meet the box, each with that
  // box, which holds its extents (in x and y) and may be wider, a block
  // reference's by much, and those that may meet what lies anywhere (a ray,
  // an xline, a reference to a block holding one), each with an empty box
  // (see AcDbSpatialIndex).
  std::vector<AcDbIndexedEntity> entitiesFiledInBox(AcDbObjectId block, const AcGePoint3d& corner1,
                                                    const AcGePoint3d& corner2) {
    return spatialIndex_.queryFiled(block, corner1, corner2);
  }
  // A box around every entity of the block (x and y; it may be larger than
  // the entities' own extents); false for a block without entities.
  bool spaceBounds(AcDbObjectId block, AcGePoint3d& lower, AcGePoint3d& upper) {
    return spatialIndex_.bounds(block, lower, upper);
  }
  // The object may have changed in a way the index cannot see (undo put
  // another copy in its place).
  void noteSpatialChange(AcDbStub* stub) { spatialIndex_.noteChanged(stub); }
  // An entity left the block's list (AcDbBlockTableRecord::removeEntityRaw).
  void noteSpatialListShrunk(AcDbStub* block) { spatialIndex_.noteListShrunk(block); }
  // A drawing being read makes its index as it goes (AcDbSpatialIndex's
  // beginReading, entityRead and endReading); a reading given up leaves the
  // index to be made when it is first asked.
  void beginIndexingRead(size_t objects) { spatialIndex_.beginReading(objects); }
  void indexEntityRead(AcDbStub* entity, AcDbStub* space) { spatialIndex_.entityRead(entity, space); }
  void endIndexingRead(bool complete) { spatialIndex_.endReading(complete); }
  void abandonIndexingRead() { spatialIndex_.invalidate(); }
  bool spatialIndexIsCurrent() const { return spatialIndex_.isCurrent(); }

  // ---- Transactions ----
  AcDbTransactionManager* transactionManager() { return &transactions_; }
  // A copy of an object as it is now (for the undo journal and transactions).
  std::unique_ptr<AcDbObject> takeSnapshot(AcDbStub* stub) const {
    return stub && stub->object ? snapshot(stub->object) : nullptr;
  }

  // ---- Display notes ----
  // Entities drawn since the list was last taken (draw() after changes).
  void noteRedraw(AcDbObjectId id) { redraws_.append(id); }
  AcDbObjectIdArray takeRedraws();

  // ---- Files ----
  // Reads a drawing file into this database (which must be empty, made with
  // buildDefaultDrawing false). A name ending ".dwg" is read as ".dxf". On
  // any error nothing is kept and the status says why (lastFileError() has
  // a one-line message naming the line).
  Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shareMode = 0, bool allowCPConversion = false,
                                const ACHAR* password = nullptr);
  // Saves as DXF (a ".dwg" name is saved as ".dxf"), through a temporary
  // file and a rename; the version asked for is recorded but one format is written.
  // With bBakAndRename, a file the save replaces is kept as its backup, the
  // name with its extension replaced by ".bak" (an earlier backup replaced),
  // once the new file is written: a save that cannot keep it fails.
  // A save that would replace a file changed on disk (see fileChangedOnDisk)
  // is refused with eFileChangedOnDisk: the file is checked under a lock
  // held until the new file is in place, so that of two sessions saving one
  // drawing at once the second finds the first one's save.
  // A database other than the drawing the session has open (see
  // korvel::sessionDrawing) is never saved over that drawing's file, nor
  // with its backup over it, by any name that leads to it (eFileAccessErr),
  // and a save of one that fails is said on a line and ends a script's run
  // (korvelWriteFailed).
  Acad::ErrorStatus saveAs(const ACHAR* fileName, bool bBakAndRename = true,
                           AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT, const void* security = nullptr);
  // Copies entities of this database into a new database (or a given one),
  // with the layers, linetypes, styles and blocks they use; the base point
  // becomes the new drawing's $INSBASE.
  Acad::ErrorStatus wblock(AcDbDatabase*& output, const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint);
  Acad::ErrorStatus wblock(AcDbDatabase* output, const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint,
                           AcDb::DuplicateRecordCloning cloning);
  // Defines a block of the given name (which must be new) from the model
  // space of another database, its origin at that drawing's $INSBASE. The
  // other database is left as it was.
  Acad::ErrorStatus insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source,
                           bool preserveSourceDatabase = true);
  const std::wstring& filename() const { return fileName_; }
  void setFilename(std::wstring name) { fileName_ = std::move(name); }
  // Whether saving to `fileName` would replace the file this database was
  // last read from or saved to, and that file has changed on disk since
  // (another program or session saved it): the save would lose that work.
  // The file's stamp as it is now when it has, nothing otherwise.
  std::optional<KorvelFileStamp> fileChangedOnDisk(const ACHAR* fileName) const;
  // Whether `file` (a path of this file system) leads to the file this
  // database was last read from or saved to: that file by its own name, a
  // symbolic or hard link or a path through "..", or its path where no file
  // is now.
  bool isDiskFile(const std::string& file) const;
  // The user agreed to replace the changed file as it was when asked (the
  // stamp fileChangedOnDisk gave): a save replaces that file, and is refused
  // again should it change once more.
  void acceptFileOnDisk(const KorvelFileStamp& stamp) { diskStamp_ = stamp; }
  const std::wstring& lastFileError() const { return lastFileError_; }
  void setLastFileError(std::wstring message) { lastFileError_ = std::move(message); }

  // ---- Bookkeeping for the open functions, the journal and the DXF reader ----
  // Every write open and upgrade to write passes here: an entity on a locked
  // layer is refused (korvel::writeLockedOut), else the journal keeps the
  // object as it was.
  Acad::ErrorStatus beforeWriteOpen(AcDbStub* stub);
  // Sets an object's erased flag as part of erasing its owner, journaled.
  void setErasedWithJournal(AcDbObjectId id, bool erased);
  Acad::ErrorStatus appendEntity(AcDbBlockTableRecord* block, AcDbEntity* entity, AcDbObjectId& id);
  // A stub for a handle (new or existing); the handle seed moves past it.
  // Handles end at FFFFFFFFFFFFFFFF: a stub for that one leaves no handle
  // past it, and the seed none to name.
  AcDbStub* stubForHandle(AcDbHandle handle);
  // A stub for a new object, under a handle past every handle in use; null
  // when none is left. FFFFFFFFFFFFFFFF is never given: as the seed a file
  // saves, it names the handle past the last one given.
  AcDbStub* newStub();
  bool hasHandleLeft() const { return hasHandlesLeft(1); }
  // Whether `count` new handles are left.
  bool hasHandlesLeft(Adesk::UInt64 count) const {
    return nextHandle_ != 0 && ~Adesk::UInt64(0) - nextHandle_ >= count;
  }
  void reserveHandles(size_t count) { byHandle_.reserve(count + byHandle_.size()); }
  // Puts an object under a stub without journal (file reading).
  void attachRaw(AcDbStub* stub, AcDbObject* obj);
  void setTableIdsRaw(int which, AcDbObjectId id) { tables_[which] = id; }
  void setNamedObjectsDictionaryRaw(AcDbObjectId id) { nod_ = id; }
  void setClayerRaw(AcDbObjectId id) { clayer_ = id; }
  void setCeltypeRaw(AcDbObjectId id) { celtype_ = id; }
  void setCecolorRaw(const AcCmColor& c) { cecolor_ = c; }
  void setCeltscaleRaw(double s) { celtscale_ = s; }
  void setCelweightRaw(AcDb::LineWeight w) { celweight_ = w; }
  void setTextstyleRaw(AcDbObjectId id) { textstyle_ = id; }
  void setUcsnameRaw(AcDbObjectId id) { ucsname_ = id; }
  void setHandseedRaw(Adesk::UInt64 seed) {
    if (nextHandle_ != 0 && seed > nextHandle_) nextHandle_ = seed;
  }
  // Moves everything of `other` into this database (which is emptied first);
  // `other` is left empty. Used to hand over a fully read file at once.
  void swapContents(AcDbDatabase& other);
  // Fills in whatever a drawing needs and lacks (tables, layer "0", model
  // and paper space, the named-object dictionary).
  // False when a damaged drawing holds another kind of object where the
  // named-object dictionary, its group or layout dictionary or a space
  // belongs, or when no handle was left for what it lacks.
  bool ensureDefaults();
  // The tables, their standard records and model and paper space, without
  // the dictionaries (which a file being read may still bring). False when
  // one could not be made: no handle was left for it, or a damaged drawing
  // holds another kind of record where a space belongs.
  bool ensureTables();

  enum TableKind { kBlocks, kLayers, kLinetypes, kTextStyles, kUcs, kViews, kViewports, kRegApps, kDimStyles,
                   kTableCount };
  AcDbObjectId tableId(int which) const { return tables_[which]; }

 private:
  AcDbObjectId makeTable(AcDbSymbolTable* table);
  AcDbObjectId makeRecord(int table, AcDbSymbolTableRecord* record, const ACHAR* name);
  AcDbObjectId dictionaryEntry(AcDbObjectId dict, const ACHAR* key) const;
  AcDbObjectId ensureDictionaryEntry(AcDbObjectId dict, const ACHAR* key, AcDbObject* (*make)());
  std::unique_ptr<AcDbObject> snapshot(const AcDbObject* obj) const;
  void destroyAll();
  Acad::ErrorStatus addObject(AcDbObjectId& id, AcDbObject* obj);
  void notifyAppended(const AcDbObject* obj);

  std::deque<AcDbStub> stubs_;
  AcDbHandleMap byHandle_;
  Adesk::UInt64 nextHandle_ = 1;
  AcDbObjectId tables_[kTableCount];
  AcDbObjectId nod_;
  AcDbObjectId clayer_, celtype_, textstyle_, ucsname_;
  AcCmColor cecolor_;
  double celtscale_ = 1.0;
  AcDb::LineWeight celweight_ = AcDb::kLnWtByLayer;
  std::map<std::wstring, AcDbHeaderValue> header_;
  std::vector<AcDbDxfClassRecord> classRecords_;
  AcDbUndoJournal journal_;
  AcDbObjectIdArray redraws_;
  std::wstring fileName_;
  std::wstring lastFileError_;
  // The file this database was last read from or saved to (its absolute
  // path, links resolved), and what it was then.
  std::string diskFile_;
  std::optional<KorvelFileStamp> diskStamp_;
  void rememberDiskFile(const std::string& file, std::optional<KorvelFileStamp> stamp);
  // saveAs's work on the file `fileName` names, keeping `backup` when given.
  Acad::ErrorStatus writeFile(const ACHAR* fileName, const std::string& file, const std::string& backup);
  // Whether `file`, as written or as found without regard to case, leads to
  // the file of the session's drawing, this database being another.
  bool replacesSessionDrawing(const std::string& file) const;
  mutable AcDbObjectId modelSpace_, paperSpace_;
  AcDbTransactionManager transactions_{this};
  AcDbSpatialIndex spatialIndex_{*this};
  std::vector<AcDbDatabaseReactor*> reactors_;
};

// The services of the host application: which database is the working one.
class AcDbHostApplicationServices {
 public:
  AcDbDatabase* workingDatabase() const { return working_; }
  AcDbTransactionManager* workingTransactionManager() const { return working_ ? working_->transactionManager() : nullptr; }
  void setWorkingDatabase(AcDbDatabase* db) { working_ = db; }

 private:
  AcDbDatabase* working_ = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
