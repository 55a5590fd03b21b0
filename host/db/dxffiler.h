#pragma once
// AcDbDxfFiler: an object's data as a list of DXF groups, and the one place
// where each class describes its DXF data. A class writes one function,
//
//   Acad::ErrorStatus AcDbLine::dxfFields(AcDbDxfFiler& f) {
//     if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
//     f.subclass(L"AcDbLine");
//     f.real(39, thickness_, 0.0);
//     f.point(10, start_);
//     f.point(11, end_);
//     f.vector(210, normal_, AcGeVector3d::kZAxis);
//     return f.filerStatus();
//   }
//
// that runs in both directions: a writing filer appends the groups, a reading
// filer fills the members from groups it was given (from a file, or from an
// earlier writing pass when an object is copied or its state kept for undo).
// Reading looks a group up by code inside the current subclass, so groups may
// come in any order; repeated structures (vertices, loops, edges) are read as
// records that each start at a lead code. A field given a default is read as
// the default when absent; it is written only when it differs, unless the
// file format requires the group (kRequired), as readers may take another
// default for a group they expect to find.
//
// Module classes use the item interface (writeItem/readItem, writeString,
// writeDouble, ...), which appends or reads groups in sequence.
#include <string>
#include <string_view>
#include <vector>

#include "db/dbenums.h"
#include "db/objectid.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "rx/errors.h"
#include "rx/resbuf.h"

class AcDbDatabase;

enum class AcDbDxfKind : Adesk::UInt8 { kString, kReal, kPoint, kInt, kBool, kHandle, kId, kBinary };

// The kind of value that a DXF group code carries. Point codes (10..18,
// 110..112, 210, 1010..1013) carry x, y and z in one group.
AcDbDxfKind acdbDxfKindOf(int code);

// An angle a file gives in degrees, as it is taken: one of more than a
// million turns either way, which no writer gives, is reduced to its turn,
// as its radians would place it within the turn no better than noise and the
// largest would not turn back into degrees short of infinity.
double acdbDxfReadDegrees(double degrees);

struct AcDbDxfGroup {
  int code = 0;
  AcDbDxfKind kind = AcDbDxfKind::kString;
  Adesk::UInt8 dim = 3;  // 2 for a point written without z
  bool consumed = false;
  double v[3] = {0.0, 0.0, 0.0};
  Adesk::Int64 i = 0;  // integers and booleans; the handle value of kHandle; the stub of kId
  Adesk::UInt32 str = 0, len = 0;  // text of kString and kBinary (hex digits), in the filer's pool
};

class AcDbDxfFiler {
 public:
  enum class Mode { kWriting, kReading };

  explicit AcDbDxfFiler(Mode mode = Mode::kWriting, AcDb::FilerType type = AcDb::kFileFiler,
                        AcDbDatabase* db = nullptr);
  virtual ~AcDbDxfFiler() = default;
  AcDbDxfFiler(const AcDbDxfFiler&) = delete;
  AcDbDxfFiler& operator=(const AcDbDxfFiler&) = delete;

  bool isReading() const { return mode_ == Mode::kReading; }
  bool isWriting() const { return mode_ == Mode::kWriting; }
  AcDb::FilerType filerType() const { return type_; }
  AcDbDatabase* database() const { return db_; }
  void setDatabase(AcDbDatabase* db) { db_ = db; }
  Acad::ErrorStatus filerStatus() const { return status_; }
  void setFilerStatus(Acad::ErrorStatus es) {
    if (status_ == Acad::eOk) status_ = es;
  }
  void resetFilerStatus() { status_ = Acad::eOk; }

  // Whether a field with a default may be left out of a file when it holds
  // the default.
  enum Presence { kOptional, kRequired };

  // ---- One description, both directions ----
  // Writing: group 100 with the name. Reading: later lookups see only this
  // subclass's groups; when it is absent, the groups no earlier part took
  // that stand under no marker still to be read (false then, unless the
  // object has no marker at all).
  bool subclass(const ACHAR* name);
  void text(int code, std::wstring& value);
  void text(int code, std::wstring& value, const ACHAR* defaultValue, Presence presence = kOptional);
  void real(int code, double& value);
  void real(int code, double& value, double defaultValue, Presence presence = kOptional);
  // Stored in degrees (see acdbDxfReadDegrees); the first always written,
  // read only when given.
  void angle(int code, double& radians);
  void angle(int code, double& radians, double defaultValue, Presence presence = kOptional);
  template <typename Int>
  void integer(int code, Int& value) {
    Adesk::Int64 v = static_cast<Adesk::Int64>(value);
    integerField(code, v, nullptr, kRequired);
    value = static_cast<Int>(v);
  }
  template <typename Int>
  void integer(int code, Int& value, Int defaultValue, Presence presence = kOptional) {
    Adesk::Int64 v = static_cast<Adesk::Int64>(value), d = static_cast<Adesk::Int64>(defaultValue);
    integerField(code, v, &d, presence);
    value = static_cast<Int>(v);
  }
  void boolean(int code, bool& value, bool defaultValue, Presence presence = kOptional);
  void point(int code, AcGePoint3d& value);
  void point(int code, AcGePoint3d& value, const AcGePoint3d& defaultValue, Presence presence = kOptional);
  void point2d(int code, AcGePoint2d& value);
  void vector(int code, AcGeVector3d& value);
  void vector(int code, AcGeVector3d& value, const AcGeVector3d& defaultValue, Presence presence = kOptional);
  // Written only when not null (a required one is written null too);
  // reading leaves the id as it is when absent.
  void id(int code, AcDbObjectId& value, Presence presence = kOptional);
  // `count` values of one code (writing: all of them).
  void ids(int code, AcDbObjectIdArray& values, int count);
  void reals(int code, AcGeDoubleArray& values, int count);
  void points(int code, AcGePoint3dArray& values, int count);
  // Repeated structures. Writing calls each(k) for k in [0, count). Reading
  // finds the groups with leadCode in the current scope and calls each(k)
  // for at most `count` of them (all when count < 0), each seeing only the
  // groups from its lead group up to the next one. Returns the number done.
  template <typename Each>
  int records(int leadCode, int count, Each&& each) {
    if (isWriting()) {
      for (int k = 0; k < count; ++k) each(k);
      return count;
    }
    std::vector<size_t> leads = findLeads(leadCode, count);
    Scope outer = scope_;
    for (size_t k = 0; k < leads.size(); ++k) {
      scope_ = {leads[k], k + 1 < leads.size() ? leads[k + 1] : outer.end, outer.readPartsOnly};
      each(static_cast<int>(k));
    }
    scope_ = outer;
    return static_cast<int>(leads.size());
  }
  // The count of a list whose items each begin with a group of `itemCode`
  // (a record's lead code, or the one code of a list of values). Writing
  // writes `count` under `code` and returns it. Reading returns how many
  // such groups the current scope holds, whatever the file's count says, so
  // that a count below zero, one wrapped past its field's width or one that
  // names more or fewer items than follow is never taken as a size; such a
  // count is noted among miscounts().
  int listCount(int code, int count, int itemCode);
  struct Miscount {
    int code = 0;
    Adesk::Int64 said = 0;  // the count as the file gave it
    int given = 0;          // the items that follow it
  };
  // The counts of the object being read that differ from their items.
  const std::vector<Miscount>& miscounts() const { return miscounts_; }
  // Whether an unconsumed group with this code is in the current scope.
  bool has(int code) const;

  // ---- Item interface, in sequence ----
  Acad::ErrorStatus writeItem(const resbuf& item);
  Acad::ErrorStatus writeResBuf(const resbuf& item) { return writeItem(item); }
  Acad::ErrorStatus writeString(int code, const ACHAR* value);
  Acad::ErrorStatus writeString(int code, std::wstring_view value);
  Acad::ErrorStatus writeName(int code, const ACHAR* value) { return writeString(code, value); }
  Acad::ErrorStatus writeBool(int code, bool value);
  Acad::ErrorStatus writeInt8(int code, Adesk::Int8 value) { return writeInt(code, value); }
  Acad::ErrorStatus writeInt16(int code, Adesk::Int16 value) { return writeInt(code, value); }
  Acad::ErrorStatus writeInt32(int code, Adesk::Int32 value) { return writeInt(code, value); }
  Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value) { return writeInt(code, value); }
  Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 value) { return writeInt(code, value); }
  Acad::ErrorStatus writeInt64(int code, Adesk::Int64 value) { return writeInt(code, value); }
  Acad::ErrorStatus writeDouble(int code, double value, int precision = 16);
  Acad::ErrorStatus writeAngle(int code, double radians, int precision = 16);
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int precision = 16);
  Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int precision = 16);
  Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& value, int precision = 16);
  Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& value);
  Acad::ErrorStatus writeHandle(int code, AcDbHandle value);
  Acad::ErrorStatus writeBinaryHex(int code, std::wstring_view hexDigits);
  Acad::ErrorStatus writeInt(int code, Adesk::Int64 value);
  // The next group after the reading position, as a resbuf (strings
  // allocated as acutNewRb does; the caller frees them with the chain).
  // eEndOfFile after the last group.
  Acad::ErrorStatus readItem(resbuf* item);
  Acad::ErrorStatus readResBuf(resbuf* item) { return readItem(item); }
  // Puts the last item read back.
  void pushBackItem();
  // True (and the marker consumed) when the next group is this subclass marker.
  bool atSubclassData(const ACHAR* name);
  bool atEOF() const;

  // ---- The group list ----
  const std::vector<AcDbDxfGroup>& groups() const { return groups_; }
  std::vector<AcDbDxfGroup>& groups() { return groups_; }
  std::wstring_view textOf(const AcDbDxfGroup& g) const { return {pool_.data() + g.str, g.len}; }
  AcDbObjectId idOf(const AcDbDxfGroup& g) const { return AcDbObjectId(reinterpret_cast<AcDbStub*>(g.i)); }
  // Appends a group (writing, or building a list to read).
  AcDbDxfGroup& append(int code);
  void setText(AcDbDxfGroup& g, std::wstring_view text);
  void appendText(int code, std::wstring_view text) { setText(append(code), text); }
  // Empties the list and switches direction, for reuse.
  void reset(Mode mode);
  void setMode(Mode mode);
  // Reading restarts from the whole list with nothing consumed.
  void rewind();
  // Index of the first unconsumed group with this code in the whole list, or -1.
  int find(int code, size_t from = 0) const;
  // The first subclass marker of that name not yet read, or the last one.
  int findSubclass(const ACHAR* name, bool last = false) const;
  // Reading is limited to groups [begin, end).
  void setScope(size_t begin, size_t end) { scope_ = {begin, end}; cursor_ = begin; }
  // Reading stops before `end`, in the groups it reads now.
  void narrowScope(size_t end) {
    scope_.end = end;
    cursor_ = scope_.begin;
  }
  size_t scopeBegin() const { return scope_.begin; }
  size_t scopeEnd() const { return scope_.end; }

 private:
  struct Scope {
    size_t begin = 0, end = 0;
    // Only the groups before the first marker or under a marker already
    // read (those of a part whose marker is absent).
    bool readPartsOnly = false;
  };
  // Calls visit(k) for the groups of the scope in order from `from` (the
  // scope's beginning, or a group after one visited), until it returns true.
  template <typename Visit>
  void eachInScope(Visit&& visit, size_t from) const;
  // Takes the first group of this code not yet taken in the scope (from `from` on).
  AcDbDxfGroup* take(int code);
  AcDbDxfGroup* take(int code, size_t from);
  // Takes up to `count` groups of this code in the scope, in order, in one
  // pass, calling read(group) for each.
  template <typename Read>
  void takeList(int code, int count, Read&& read);
  void integerField(int code, Adesk::Int64& value, const Adesk::Int64* defaultValue, Presence presence);
  std::vector<size_t> findLeads(int leadCode, int count) const;
  size_t commonEnd() const;

  Mode mode_;
  AcDb::FilerType type_;
  AcDbDatabase* db_;
  Acad::ErrorStatus status_ = Acad::eOk;
  std::vector<AcDbDxfGroup> groups_;
  std::wstring pool_;
  Scope scope_;
  std::vector<Miscount> miscounts_;
  size_t cursor_ = 0;
  size_t lastRead_ = static_cast<size_t>(-1);
};
