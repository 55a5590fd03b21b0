#pragma once
// Dimension styles: the dimension variables a style sets, kept by group code
// as a drawing file gives them (the drawing's "Standard" style has those of
// a new metric drawing). The host draws no dimensions with them (a
// dimension draws its block); a leader's arrowhead takes its size.
#include <string>

#include "db/symtable.h"

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);
  AcDbDimStyleTableRecord();
  ACDB_DXF_FIELDS(AcDbDimStyleTableRecord)

  // DIMASZ, the size of arrowheads; DIMSCALE, the scale of every size.
  double dimasz() const { return number(41); }
  double dimscale() const { return number(40); }
  // The numeric variable of a group code.
  double number(int code) const;

 private:

  // The numeric variables, in the order of the table in dimstyle.cpp.
  static constexpr int kNumberCount = 57;
  std::wstring post_, altPost_;  // DIMPOST, DIMAPOST
  double numbers_[kNumberCount];
  AcDbObjectId textStyle_;  // DIMTXSTY
  AcDbObjectId blocks_[4];  // DIMLDRBLK, DIMBLK, DIMBLK1, DIMBLK2
};

class AcDbDimStyleTable : public AcDbTypedSymbolTable<AcDbDimStyleTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDimStyleTable);
  const ACHAR* tableName() const override { return L"DIMSTYLE"; }
};
using AcDbDimStyleTableIterator = AcDbDimStyleTable::Iterator;
