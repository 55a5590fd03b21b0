/*
 * A class writes its fields through an abstract filer as a plain sequence and reads them back by
 * making the matching calls in the same order. The DXF-backed filer gives every item a group code
 * that stands for its kind, not for its field, so a read can notice a wrong kind but not two
 * fields of one kind that have changed places. Writes go straight to the DXF filer, while reads
 * keep a position of their own and a status that holds the first error.
 */
#pragma once
// AcDbDwgFiler: the typed, sequential filer through which a class files its
// whole data (custom entities override dwgOutFields/dwgInFields with it).
// The host keeps that stream inside the object's DXF groups (AcDbDxfDwgFiler),
// so a custom entity saved to a drawing file and read back is whole.
#include <string>

#include "db/dxffiler.h"

// The calls for reading must mirror those for writing in number, order and kind. A field added in
// the middle of a class's data shifts what older streams hold after it, so such a class needs a
// way to tell its layouts apart, such as a version number written first.
class AcDbDwgFiler {
 public:
  virtual ~AcDbDwgFiler() = default;

  // Lets a class make a run of reads and test once at the end, in place of checking what each one
  // returns.
  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus es) = 0;
  virtual void resetFilerStatus() = 0;
  virtual AcDbDatabase* database() const = 0;

  virtual Acad::ErrorStatus writeBool(bool value) = 0;
  virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
  virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
  virtual Acad::ErrorStatus writeDouble(double value) = 0;
  virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
  virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
  virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
  virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
  virtual Acad::ErrorStatus writeString(const ACHAR* value) = 0;
  virtual Acad::ErrorStatus writeBytes(const void* data, Adesk::UInt32 size) = 0;
  // The four kinds of reference keep separate codes in the stream, so an id must be read by the
  // method that matches the one that wrote it.
  virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) = 0;
  virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) = 0;
  virtual Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) = 0;

  virtual Acad::ErrorStatus readBool(bool* value) = 0;
  virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
  virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
  virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
  virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
  virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
  virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
  virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
  virtual Acad::ErrorStatus readUInt64(Adesk::UInt64* value) = 0;
  virtual Acad::ErrorStatus readDouble(double* value) = 0;
  virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
  virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
  virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
  virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
  // A new[]-allocated copy; the caller deletes it with delete[] (or acutDelString).
  virtual Acad::ErrorStatus readString(ACHAR** value) = 0;
  // Fills the caller's string, so there is nothing to delete afterwards.
  virtual Acad::ErrorStatus readString(std::wstring& value) = 0;
  // The caller must know the size: writeBytes passes on no length of its own, so data of varying
  // size needs its length written as an item before it.
  virtual Acad::ErrorStatus readBytes(void* data, Adesk::UInt32 size) = 0;
  virtual Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) = 0;
  virtual Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) = 0;
  virtual Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) = 0;
  virtual Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) = 0;
};

void acutDelString(ACHAR*& text);

// A DWG stream kept as DXF groups of a DXF filer, one group per item in
// order (integers 70/90/160/280, reals 40, points 10, vectors 11, strings 1,
// booleans 290, bytes 310, ids 330/340/350/360). Reading takes the groups in
// sequence from the filer's scope as it stands when this filer is made; a
// group of the wrong kind sets eFilerError and reads as zero.
class AcDbDxfDwgFiler : public AcDbDwgFiler {
 public:
  // The start of the scope is fixed here, but its end is asked for at every read. Make this filer
  // once the DXF filer stands in the scope to be read, and keep that filer alive as long as this
  // one, which holds only a reference.
  explicit AcDbDxfDwgFiler(AcDbDxfFiler& groups) : f_(groups), at_(groups.scopeBegin()) {}

  // An error of the stream itself comes first; otherwise the DXF filer's status shows through,
  // which is where a failed write can appear.
  Acad::ErrorStatus filerStatus() const override { return status_ != Acad::eOk ? status_ : f_.filerStatus(); }
  AcDb::FilerType filerType() const override { return f_.filerType(); }
  void setFilerStatus(Acad::ErrorStatus es) override {
    // The first error stays, since later ones often just follow from it: after a wrong code,
    // running out of groups does not replace eFilerError with eEndOfFile.
    if (status_ == Acad::eOk) status_ = es;
  }
  // Clears this filer's own status only. An error in the DXF filer still shows in filerStatus(),
  // and the reading position does not move back.
  void resetFilerStatus() override { status_ = Acad::eOk; }
  AcDbDatabase* database() const override { return f_.database(); }

  Acad::ErrorStatus writeBool(bool value) override { return f_.writeInt(290, value ? 1 : 0); }
  // Signed and unsigned integers of one width share a code: 280 for 8 bits, 70 for 16, 90 for 32
  // and 160 for 64. The stream therefore cannot tell them apart, and the type asked for on reading
  // decides the sign.
  Acad::ErrorStatus writeInt8(Adesk::Int8 value) override { return f_.writeInt(280, value); }
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override { return f_.writeInt(70, value); }
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override { return f_.writeInt(90, value); }
  Acad::ErrorStatus writeInt64(Adesk::Int64 value) override { return f_.writeInt(160, value); }
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override { return f_.writeInt(280, value); }
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override { return f_.writeInt(70, value); }
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override { return f_.writeInt(90, value); }
  // Values above the signed range go out as negative numbers: the largest, with all 64 bits set,
  // is passed on as -1, and the cast in readInteger turns -1 back into it.
  Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override { return f_.writeInt(160, static_cast<Adesk::Int64>(value)); }
  Acad::ErrorStatus writeDouble(double value) override { return f_.writeDouble(40, value); }
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override { return f_.writePoint2d(10, value); }
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override { return f_.writePoint3d(10, value); }
  Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override {
    // Passed on as a point because only the two coordinates matter here; the code 11 is what marks
    // it as a vector when it is read.
    return f_.writePoint2d(11, AcGePoint2d(value.x, value.y));
  }
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override { return f_.writeVector3d(11, value); }
  Acad::ErrorStatus writeString(const ACHAR* value) override { return f_.writeString(1, value); }
  Acad::ErrorStatus writeBytes(const void* data, Adesk::UInt32 size) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) override { return f_.writeObjectId(360, id); }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) override { return f_.writeObjectId(350, id); }
  Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) override { return f_.writeObjectId(340, id); }
  Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) override { return f_.writeObjectId(330, id); }

  Acad::ErrorStatus readBool(bool* value) override;
  Acad::ErrorStatus readInt8(Adesk::Int8* value) override { return readInteger(280, value); }
  Acad::ErrorStatus readInt16(Adesk::Int16* value) override { return readInteger(70, value); }
  Acad::ErrorStatus readInt32(Adesk::Int32* value) override { return readInteger(90, value); }
  Acad::ErrorStatus readInt64(Adesk::Int64* value) override { return readInteger(160, value); }
  Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override { return readInteger(280, value); }
  Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override { return readInteger(70, value); }
  Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override { return readInteger(90, value); }
  Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override { return readInteger(160, value); }
  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
  Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
  Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
  Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
  Acad::ErrorStatus readString(ACHAR** value) override;
  Acad::ErrorStatus readString(std::wstring& value) override;
  Acad::ErrorStatus readBytes(void* data, Adesk::UInt32 size) override;
  Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) override { return readId(360, id); }
  Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) override { return readId(350, id); }
  Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) override { return readId(340, id); }
  Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) override { return readId(330, id); }

 private:
  // The next group of the stream, when it has this code.
  const AcDbDxfGroup* next(int code);
  // The group's integer is cast to the type asked for without a range check: 200 written by
  // writeUInt8 and read by readInt8 comes out as -56. A null pointer skips the item, since the
  // group is taken before the pointer is tested.
  template <typename Int>
  Acad::ErrorStatus readInteger(int code, Int* value) {
    const AcDbDxfGroup* g = next(code);
    if (value) *value = g ? static_cast<Int>(g->i) : Int{};
    return g ? Acad::eOk : Acad::eFilerError;
  }
  // The code stands for the kind of reference, so an id written as a soft pointer (330) is not
  // accepted where a hard pointer (340) is asked for; the result is then a null id and an error.
  Acad::ErrorStatus readId(int code, AcDbObjectId* id);

  AcDbDxfFiler& f_;
  // Where the next group of the stream is looked for: the groups of the
  // scope before it have all been read.
  size_t at_;
  // Errors of the stream alone, such as a wrong code or a missing group; setFilerStatus changes it
  // only while it is eOk.
  Acad::ErrorStatus status_ = Acad::eOk;
};
