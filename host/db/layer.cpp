#include "db/layer.h"

#include "db/database.h"
#include "db/names.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        LAYER, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbLayerTableRecord)
ACDB_REGISTER_CLASS(AcDbLayerTable)

AcDbLayerTableRecord::AcDbLayerTableRecord() = default;

Acad::ErrorStatus AcDbLayerTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbSymbolTableRecord::dxfFields(f);
  f.subclass(L"AcDbLayerTableRecord");
  fileName(f);
  Adesk::Int16 flagBits = flags();
  f.integer(70, flagBits);
  Adesk::Int16 index = static_cast<Adesk::Int16>(color_.colorIndex());
  if (off_) index = static_cast<Adesk::Int16>(-index);
  f.integer(62, index);
  Adesk::Int32 rgb = color_.isByColor() ? static_cast<Adesk::Int32>(color_.rgb()) : -1;
  f.integer(420, rgb, -1);
  if (f.filerType() == AcDb::kFileFiler) {
    AcDbObjectId linetypes = f.database() ? f.database()->linetypeTableId() : AcDbObjectId();
    std::wstring ltype = f.isWriting() ? acdbSymbolNameOr(linetypeId_, linetypes, L"Continuous") : L"Continuous";
    f.text(6, ltype);
    if (f.isReading() && f.database()) linetypeId_ = f.database()->linetypeIdForName(ltype, true);
  } else {
    f.id(340, linetypeId_);
  }
  f.boolean(290, plottable_, true, AcDbDxfFiler::kRequired);
  Adesk::Int16 weight = static_cast<Adesk::Int16>(lineWeight_);
  f.integer(370, weight);
  if (f.isReading()) {
    frozen_ = (flagBits & 1) != 0;
    frozenInNewViewports_ = (flagBits & 2) != 0;
    locked_ = (flagBits & 4) != 0;
    off_ = index < 0;
    Adesk::UInt16 positive = static_cast<Adesk::UInt16>(index < 0 ? -index : index);
    if (rgb >= 0)
      color_.setTrueColor(static_cast<Adesk::UInt32>(rgb), positive);
    else if (positive < 1 || positive > 255 || !color_.setColorIndex(positive))
      color_.setColorIndex(7);
    lineWeight_ = korvelLineWeightOr(weight, AcDb::kLnWtByLwDefault);
  }
  return f.filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color) {
  if (color.isByLayer() || color.isByBlock()) return Acad::eInvalidInput;
  color_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
  if (frozen && database() && database()->clayer() == objectId()) return Acad::eInvalidLayer;
  frozen_ = frozen;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) {
  if (id.isNull() || !id.isValid()) return Acad::eInvalidInput;
  linetypeId_ = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight) {
  if (weight == AcDb::kLnWtByLayer || weight == AcDb::kLnWtByBlock) return Acad::eInvalidInput;
  lineWeight_ = weight;
  return Acad::eOk;
}

AcCmTransparency AcDbLayerTableRecord::transparency() const {
  bool ours = false;
  for (const resbuf* rb = xdataRaw(); rb; rb = rb->rbnext) {
    if (rb->restype == 1001)
      ours = rb->resval.rstring && acdbNamesEqual(rb->resval.rstring, L"AcCmTransparency");
    else if (ours && rb->restype == 1071)
      return AcCmTransparency(static_cast<Adesk::UInt32>(rb->resval.rlong));
  }
  return AcCmTransparency();
}

Acad::ErrorStatus AcDbLayerTableRecord::subErase(bool erasing) {
  if (!erasing) return Acad::eOk;
  if (acdbNamesEqual(name(), L"0")) return Acad::eCannotBeErasedByCaller;
  if (database() && database()->clayer() == objectId()) return Acad::eCannotBeErasedByCaller;
  return Acad::eOk;
}

void AcDbLayerTableRecord::setDefaultsForDatabase(AcDbDatabase* db) {
  if (linetypeId_.isNull() && db) linetypeId_ = db->continuousLinetype();
}
