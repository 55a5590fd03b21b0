#pragma once
// Dimension styles: the dimension variables a style sets, kept by group code
// as a drawing file gives them, and written back as it gave them: a style
// holds the variables its file gave (one made here, every one), and one it
// does not hold is its drawing's (acdbDrawingDimVariable). The host draws no
// dimensions with them (a dimension draws its block); a leader's arrowhead
// takes its size.
#include <bitset>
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
  // The numeric variable of a group code: the style's own, else its drawing's.
  double number(int code) const;

 private:
  // The numeric variables, in the order of the table in dimstyle.cpp, and which of them the style holds.
  static constexpr int kNumberCount = 57;
  std::wstring post_, altPost_;  // DIMPOST, DIMAPOST
  double numbers_[kNumberCount];
  std::bitset<kNumberCount> held_;
  AcDbObjectId textStyle_;  // DIMTXSTY
  AcDbObjectId blocks_[4];  // DIMLDRBLK, DIMBLK, DIMBLK1, DIMBLK2
};

class AcDbDimStyleTable : public AcDbTypedSymbolTable<AcDbDimStyleTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDimStyleTable);
  const ACHAR* tableName() const override { return L"DIMSTYLE"; }
};
using AcDbDimStyleTableIterator = AcDbDimStyleTable::Iterator;

// The numeric dimension variable of group `code` (40 DIMSCALE, 41 DIMASZ,
// ...) as a drawing has it for a style of the given name that does not hold
// it: for the drawing's current style ($DIMSTYLE) the header's value where
// the header gives one, else the value a new drawing of the drawing's
// measurement starts with ($MEASUREMENT 0: inches, 0.18 for DIMASZ; else
// millimetres, 2.5). Without a drawing, a new metric drawing's.
double acdbDrawingDimVariable(const AcDbDatabase* db, const std::wstring& styleName, int code);
