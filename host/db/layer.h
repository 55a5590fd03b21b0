#pragma once
// Layers: colour, linetype, lineweight, transparency and the off, frozen and
// locked states.
#include "db/symtable.h"
#include "db/transparency.h"

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);
  AcDbLayerTableRecord();
  ACDB_DXF_FIELDS(AcDbLayerTableRecord)

  AcCmColor color() const { return color_; }
  Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
  // A layer's colour is an index colour or a true colour, never by layer or by block.
  Acad::ErrorStatus setColor(const AcCmColor& color);
  bool isOff() const { return off_; }
  void setIsOff(bool off) { off_ = off; }
  bool isFrozen() const { return frozen_; }
  // The current layer cannot be frozen (eInvalidLayer).
  Acad::ErrorStatus setIsFrozen(bool frozen);
  // Frozen in the viewports made from now on.
  bool VPDFLT() const { return frozenInNewViewports_; }
  void setVPDFLT(bool frozen) { frozenInNewViewports_ = frozen; }
  bool isLocked() const { return locked_; }
  void setIsLocked(bool locked) { locked_ = locked; }
  bool isPlottable() const { return plottable_; }
  void setIsPlottable(bool plottable) { plottable_ = plottable; }
  AcDbObjectId linetypeObjectId() const { return linetypeId_; }
  Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);
  AcDb::LineWeight lineWeight() const { return lineWeight_; }
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
  // As drawing files keep it, in the layer's xdata (an item of application
  // AcCmTransparency); by layer, which for a layer is opaque, without one.
  AcCmTransparency transparency() const;
  bool isHidden() const { return false; }
  // Layer "0" and the current layer cannot be erased.
  Acad::ErrorStatus subErase(bool erasing) override;
  Adesk::Int16 flags() const override {
    return static_cast<Adesk::Int16>((frozen_ ? 1 : 0) | (frozenInNewViewports_ ? 2 : 0) | (locked_ ? 4 : 0));
  }
  void setDefaultsForDatabase(AcDbDatabase* db) override;

 private:
  AcCmColor color_ = AcCmColor::fromIndex(7);
  AcDbObjectId linetypeId_;
  AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLwDefault;
  bool off_ = false;
  bool frozen_ = false;
  bool frozenInNewViewports_ = false;
  bool locked_ = false;
  bool plottable_ = true;
};

class AcDbLayerTable : public AcDbTypedSymbolTable<AcDbLayerTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLayerTable);
  const ACHAR* tableName() const override { return L"LAYER"; }
};
using AcDbLayerTableIterator = AcDbLayerTable::Iterator;
