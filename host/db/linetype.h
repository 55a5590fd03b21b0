#pragma once
// Linetypes: a description and a dash pattern (positive dashes, negative gaps, 0 dots).
#include <string>
#include <vector>

#include "db/symtable.h"

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);
  AcDbLinetypeTableRecord();
  ACDB_DXF_FIELDS(AcDbLinetypeTableRecord)

  const ACHAR* comments() const { return comments_.c_str(); }
  Acad::ErrorStatus setComments(const ACHAR* text);
  Acad::ErrorStatus asciiDescription(const ACHAR*& text) const {
    text = comments_.c_str();
    return Acad::eOk;
  }
  Acad::ErrorStatus setAsciiDescription(const ACHAR* text) { return setComments(text); }
  // The sum of the absolute dash lengths.
  double patternLength() const { return patternLength_; }
  void setPatternLength(double length) { patternLength_ = length; }
  bool isScaledToFit() const { return scaledToFit_; }
  void setIsScaledToFit(bool fit) { scaledToFit_ = fit; }
  int numDashes() const { return dashes_.length(); }
  // A new count drops the shapes and texts of the elements.
  void setNumDashes(int count) {
    dashes_.setLogicalLength(count < 0 ? 0 : count);
    embedded_.clear();
  }
  double dashLengthAt(int index) const { return index >= 0 && index < dashes_.length() ? dashes_[index] : 0.0; }
  Acad::ErrorStatus setDashLengthAt(int index, double length);

 private:
  std::wstring comments_;
  double patternLength_ = 0.0;
  bool scaledToFit_ = false;
  // Whether each dash carries its element type (group 74). Files of releases
  // before R13 give none; such a linetype is saved as it came.
  bool elementTypes_ = true;
  AcGeDoubleArray dashes_;
  // What a complex linetype draws at a dash: a shape or a text of a text
  // style, scaled, turned and moved. Kept as filed; not drawn.
  struct Embedded {
    Adesk::Int16 type = 0;  // bits: 1 absolute rotation, 2 text, 4 shape; 0 nothing
    Adesk::Int16 shape = 0;
    AcDbObjectId style;
    double scale = 1.0, rotation = 0.0, x = 0.0, y = 0.0;
    std::wstring text;
  };
  std::vector<Embedded> embedded_;  // by dash; missing ones embed nothing
};

class AcDbLinetypeTable : public AcDbTypedSymbolTable<AcDbLinetypeTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLinetypeTable);
  const ACHAR* tableName() const override { return L"LTYPE"; }
};
using AcDbLinetypeTableIterator = AcDbLinetypeTable::Iterator;
