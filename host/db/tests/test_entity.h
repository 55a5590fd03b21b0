#pragma once
// A small custom entity for the database tests: a point and a label, filed
// through the dwg filer only, as module entities do.
#include "db/entity.h"

class TestMarker : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(TestMarker);
  AcGePoint3d where;
  std::wstring label;
  Adesk::Int32 count = 0;
  // How many times markers were transformed in this process: each copy of a
  // marker that a block reference places is.
  static inline long transforms = 0;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f); es != Acad::eOk) return es;
    f->writePoint3d(where);
    f->writeString(label.c_str());
    f->writeInt32(count);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(f); es != Acad::eOk) return es;
    f->readPoint3d(&where);
    f->readString(label);
    f->readInt32(&count);
    return f->filerStatus();
  }

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& e) const override {
    e = AcDbExtents(where, where);
    return Acad::eOk;
  }
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override {
    ++transforms;
    where.transformBy(m);
    return Acad::eOk;
  }
};
