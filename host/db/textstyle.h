#pragma once
// Text styles: a font file (SHX or TrueType file name) and big font file, or
// a TrueType typeface set with setFont; fixed height, width factor, oblique angle.
#include "db/symtable.h"

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);
  AcDbTextStyleTableRecord();
  ACDB_DXF_FIELDS(AcDbTextStyleTableRecord)

  Acad::ErrorStatus fileName(const ACHAR*& name) const {
    name = fileName_.c_str();
    return Acad::eOk;
  }
  Acad::ErrorStatus setFileName(const ACHAR* name);
  Acad::ErrorStatus bigFontFileName(const ACHAR*& name) const {
    name = bigFontFileName_.c_str();
    return Acad::eOk;
  }
  Acad::ErrorStatus setBigFontFileName(const ACHAR* name);
  const std::wstring& fontFile() const { return fileName_; }
  const std::wstring& bigFontFile() const { return bigFontFileName_; }
  double textSize() const { return textSize_; }
  Acad::ErrorStatus setTextSize(double size);
  double xScale() const { return xScale_; }
  Acad::ErrorStatus setXScale(double scale);
  double obliquingAngle() const { return obliquingAngle_; }
  Acad::ErrorStatus setObliquingAngle(double radians);
  double priorSize() const { return priorSize_; }
  void setPriorSize(double size) { priorSize_ = size; }
  bool isVertical() const { return vertical_; }
  void setIsVertical(bool vertical) { vertical_ = vertical; }
  bool isShapeFile() const { return shapeFile_; }
  void setIsShapeFile(bool shape) { shapeFile_ = shape; }
  Adesk::UInt8 flagBits() const { return generation_; }
  void setFlagBits(Adesk::UInt8 bits) { generation_ = bits; }
  // A TrueType typeface with its style, kept as xdata of the application
  // "ACAD" (1000 typeface, 1071 flags) as drawing files do; an empty typeface clears it.
  Acad::ErrorStatus setFont(const ACHAR* typeface, bool bold, bool italic, int charset, int pitchAndFamily);
  Acad::ErrorStatus font(ACHAR*& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
  std::wstring typeface() const;
  Adesk::Int16 flags() const override { return static_cast<Adesk::Int16>((shapeFile_ ? 1 : 0) | (vertical_ ? 4 : 0)); }

 private:
  std::wstring fileName_ = L"txt";
  std::wstring bigFontFileName_;
  double textSize_ = 0.0;
  double xScale_ = 1.0;
  double obliquingAngle_ = 0.0;
  double priorSize_ = 2.5;
  Adesk::UInt8 generation_ = 0;
  bool vertical_ = false;
  bool shapeFile_ = false;
};

class AcDbTextStyleTable : public AcDbTypedSymbolTable<AcDbTextStyleTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbTextStyleTable);
  const ACHAR* tableName() const override { return L"STYLE"; }
};
using AcDbTextStyleTableIterator = AcDbTextStyleTable::Iterator;
