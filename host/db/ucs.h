#pragma once
// Named user coordinate systems: origin and the X and Y axes in world coordinates.
#include "db/symtable.h"

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbUCSTableRecord);
  AcDbUCSTableRecord();
  ACDB_DXF_FIELDS(AcDbUCSTableRecord)

  AcGePoint3d origin() const { return origin_; }
  void setOrigin(const AcGePoint3d& origin) { origin_ = origin; }
  AcGeVector3d xAxis() const { return xAxis_; }
  void setXAxis(const AcGeVector3d& axis) { xAxis_ = axis; }
  AcGeVector3d yAxis() const { return yAxis_; }
  void setYAxis(const AcGeVector3d& axis) { yAxis_ = axis; }

 private:
  AcGePoint3d origin_;
  AcGeVector3d xAxis_ = AcGeVector3d::kXAxis;
  AcGeVector3d yAxis_ = AcGeVector3d::kYAxis;
};

class AcDbUCSTable : public AcDbTypedSymbolTable<AcDbUCSTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbUCSTable);
  const ACHAR* tableName() const override { return L"UCS"; }
};
using AcDbUCSTableIterator = AcDbUCSTable::Iterator;
