#include "db/textstyle.h"

#include <cmath>
#include <cwchar>

#include "rx/text_copy.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        0, STYLE, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbTextStyleTableRecord)
ACDB_REGISTER_CLASS(AcDbTextStyleTable)

AcDbTextStyleTableRecord::AcDbTextStyleTableRecord() = default;

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbSymbolTableRecord::dxfFields(f);
  f.subclass(L"AcDbTextStyleTableRecord");
  AcDbSymbolTableRecord::fileName(f);
  Adesk::Int16 flagBits = flags();
  f.integer(70, flagBits);
  f.real(40, textSize_);
  f.real(41, xScale_);
  f.angle(50, obliquingAngle_, 0.0, AcDbDxfFiler::kRequired);
  Adesk::Int16 generation = generation_;
  f.integer(71, generation);
  f.real(42, priorSize_);
  f.text(3, fileName_);
  f.text(4, bigFontFileName_);
  if (f.isReading()) {
    shapeFile_ = (flagBits & 1) != 0;
    vertical_ = (flagBits & 4) != 0;
    generation_ = static_cast<Adesk::UInt8>(generation);
  }
  return f.filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* name) {
  fileName_ = name ? name : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const ACHAR* name) {
  bigFontFileName_ = name ? name : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
  if (!(size >= 0.0)) return Acad::eInvalidInput;
  textSize_ = size;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
  if (!(scale > 0.0)) return Acad::eInvalidInput;
  xScale_ = scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double radians) {
  if (!std::isfinite(radians)) return Acad::eInvalidInput;
  obliquingAngle_ = radians;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFont(const ACHAR* typeface, bool bold, bool italic, int charset,
                                                    int pitchAndFamily) {
  Adesk::Int32 flags = (pitchAndFamily & 0xFF) | ((charset & 0xFF) << 8) | (italic ? 1 << 24 : 0) | (bold ? 1 << 25 : 0);
  ResbufChain chain(typeface && *typeface
                        ? acutBuildList(AcDb::kDxfRegAppName, L"ACAD", AcDb::kDxfXdAsciiString, typeface,
                                        AcDb::kDxfXdInteger32, flags, 0)
                        : acutBuildList(AcDb::kDxfRegAppName, L"ACAD", 0));
  return setXData(chain.get());
}

namespace {
// The typeface and flags from the "ACAD" xdata, when present.
bool readFont(const AcDbTextStyleTableRecord& style, std::wstring& typeface, Adesk::Int32& flags) {
  ResbufChain chain(style.xData(L"ACAD"));
  typeface.clear();
  flags = 0;
  bool found = false;
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfXdAsciiString && rb->resval.rstring && !found) {
      typeface = rb->resval.rstring;
      found = true;
    } else if (rb->restype == AcDb::kDxfXdInteger32) {
      flags = rb->resval.rlong;
    }
  }
  return found;
}
}  // namespace

std::wstring AcDbTextStyleTableRecord::typeface() const {
  std::wstring face;
  Adesk::Int32 flags = 0;
  readFont(*this, face, flags);
  return face;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::font(ACHAR*& typeface, bool& bold, bool& italic, int& charset,
                                                 int& pitchAndFamily) const {
  std::wstring face;
  Adesk::Int32 flags = 0;
  readFont(*this, face, flags);
  typeface = korvelNewText(face);
  pitchAndFamily = flags & 0xFF;
  charset = (flags >> 8) & 0xFF;
  italic = (flags >> 24) & 1;
  bold = (flags >> 25) & 1;
  return Acad::eOk;
}
