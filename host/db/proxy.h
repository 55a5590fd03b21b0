#pragma once
// Objects and entities of classes this host does not know, read from a
// drawing file: their groups are kept and written back unchanged, so
// nothing in a drawing is lost by opening and saving it. When the class of a
// proxy joins the class dictionary (its module loads), the proxy becomes an
// object of it; when a class is deleted (its module unloads), its objects
// become proxies.
#include <string>
#include <vector>

#include "db/entity.h"
#include "db/kept_transform.h"

struct AcDbDxfClassRecord;

// The groups a proxy keeps, with their own text.
class AcDbProxyGroups {
 public:
  // Takes every group of `f` that nothing has read yet (of those in
  // [begin, end) only, when given).
  void takeUnread(AcDbDxfFiler& f);
  void takeUnread(AcDbDxfFiler& f, size_t begin, size_t end);
  void writeTo(AcDbDxfFiler& f) const;
  bool empty() const { return groups_.empty(); }
  // For a holder that knows what some of the groups mean: the groups (their
  // texts aside), a group's text, and taking a group out.
  std::vector<AcDbDxfGroup>& groups() { return groups_; }
  void setText(size_t index, std::wstring_view text) { texts_[index] = text; }
  void erase(size_t index);
  void insert(size_t index, const AcDbDxfGroup& group);

  // For what draws from the groups: the groups in order with their texts
  // and ids, and the value of the first group of a code (`absent` when none
  // holds it).
  const std::vector<AcDbDxfGroup>& groups() const { return groups_; }
  std::wstring_view text(size_t index) const { return texts_[index]; }
  static AcDbObjectId idOf(const AcDbDxfGroup& group);
  static AcGePoint3d pointOf(const AcDbDxfGroup& group);
  std::wstring_view textOr(int code, std::wstring_view absent) const;
  double realOr(int code, double absent) const;
  Adesk::Int64 integerOr(int code, Adesk::Int64 absent) const;
  AcGePoint3d pointOr(int code, const AcGePoint3d& absent) const;

 private:
  std::vector<AcDbDxfGroup> groups_;
  std::vector<std::wstring> texts_;
};

// A proxy's type name. The names of the proxies alive are counted, so that a
// class that joins looks through the drawings only when proxies of its name
// are there to become its objects.
class AcDbProxyTypeName {
 public:
  explicit AcDbProxyTypeName(std::wstring name = {});
  ~AcDbProxyTypeName();
  AcDbProxyTypeName(const AcDbProxyTypeName&) = delete;
  AcDbProxyTypeName& operator=(const AcDbProxyTypeName&) = delete;
  const std::wstring& name() const { return name_; }
  void set(std::wstring name);
  // Whether any proxy of this type name is alive.
  static bool anyNamed(const ACHAR* name);

 private:
  std::wstring name_;
};

class AcDbProxyObject : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbProxyObject);
  AcDbProxyObject() = default;
  explicit AcDbProxyObject(std::wstring dxfName) : dxfName_(std::move(dxfName)) {}
  ACDB_DXF_FIELDS(AcDbProxyObject)
  // The type name the object had in its file.
  const std::wstring& originalDxfName() const { return dxfName_.name(); }
  // The groups it keeps, for what reads them (a reference's clip), and for
  // what changes the values it knows (a clip moved into another block).
  const AcDbProxyGroups& groups() const { return groups_; }
  AcDbProxyGroups& groups() { return groups_; }

 private:
  void readCommonGroups(AcDbDxfFiler& f);

  AcDbProxyTypeName dxfName_;
  AcDbProxyGroups groups_;
};

class AcDbProxyEntity : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbProxyEntity);
  AcDbProxyEntity() = default;
  explicit AcDbProxyEntity(std::wstring dxfName) : dxfName_(std::move(dxfName)) {}
  ACDB_DXF_FIELDS(AcDbProxyEntity)
  const std::wstring& originalDxfName() const { return dxfName_.name(); }
  // Copies the parts a transform made too (db/kept_transform.h), waiting in
  // memory, which join a database with the copy.
  AcRxObject* clone() const override;
  void subAddedToDatabase() override;
  Adesk::UInt64 handlesForParts() const override;

 protected:
  // What the types the host keeps draw, from their groups (db/kept_drawing.h).
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  // The box of what it draws (a dimension its block's pieces where it shows
  // them, a leader its path and arrowhead); none for a type that draws nothing.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // How the types the host keeps take a transform (db/kept_transform.h);
  // others cannot. A copy's parts are made from the blocks of this
  // entity's database.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const override;

 private:
  void readCommonGroups(AcDbDxfFiler& f);
  Acad::ErrorStatus transformWith(const AcGeMatrix3d& xform, AcDbDatabase* db);

  AcDbProxyTypeName dxfName_;
  AcDbProxyGroups groups_;
  AcDbKeptParts parts_;
};

// The record that declares the objects of a class in a drawing file's
// CLASSES section.
AcDbDxfClassRecord acdbDxfClassRecordOf(const AcRxClass* cls, bool entity);
