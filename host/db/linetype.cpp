/*
 * Carries a linetype through DXF with one routine that serves both reading and writing, and sets
 * its comment and dash lengths. The dashes and what they embed are two lists matched by index, of
 * which the second may be shorter.
 */
#include "db/linetype.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        0, LTYPE, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbLinetypeTableRecord)
ACDB_REGISTER_CLASS(AcDbLinetypeTable)

namespace {
constexpr Adesk::Int16 kEmbeddedText = 2;
}  // namespace

AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() = default;

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbSymbolTableRecord::dxfFields(f);
  f.subclass(L"AcDbLinetypeTableRecord");
  fileName(f);
  Adesk::Int16 flagBits = 0;
  f.integer(70, flagBits);
  f.text(3, comments_);
  Adesk::Int16 align = scaledToFit_ ? 83 : 65;  // 'S' scaled to fit, 'A' aligned
  f.integer(72, align);
  const int count = f.listCount(73, dashes_.length(), 49);
  f.real(40, patternLength_);
  if (f.isReading()) {
    scaledToFit_ = align == 83;
    // Each record read appends its own dash, so dashes left from before would shift the new ones
    // away from index k.
    dashes_.setLogicalLength(0);
    embedded_.clear();
  }
  f.records(49, count, [&](int k) {
    if (f.isReading()) dashes_.append(0.0);
    f.real(49, dashes_[k]);
    Embedded nothing;
    // Reading adds an entry for each dash. Writing past the end of embedded_, as after
    // setNumDashes(3), takes the blank `nothing`, whose type 0 ends the record early.
    Embedded& e = static_cast<size_t>(k) < embedded_.size() ? embedded_[static_cast<size_t>(k)]
                  : f.isReading()                          ? embedded_.emplace_back()
                                                           : nothing;
    // The first dash decides for the whole linetype, and the answer is kept for the next writing.
    if (f.isReading() && k == 0) elementTypes_ = f.has(74);
    f.integer(74, e.type, static_cast<Adesk::Int16>(0),
              elementTypes_ ? AcDbDxfFiler::kRequired : AcDbDxfFiler::kOptional);
    if (e.type == 0) return;
    f.integer(75, e.shape);
    f.id(340, e.style);
    f.real(46, e.scale);
    f.real(50, e.rotation);
    f.real(44, e.x);
    f.real(45, e.y);
    // The type is a set of bits: 3 (2 + 1) is a text too.
    if (e.type & kEmbeddedText) f.text(9, e.text);
  });
  return f.filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text) {
  comments_ = text ? text : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
  if (index < 0 || index >= dashes_.length()) return Acad::eInvalidIndex;
  dashes_[index] = length;
  return Acad::eOk;
}
