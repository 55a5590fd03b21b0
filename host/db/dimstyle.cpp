#include "db/dimstyle.h"

#include <iterator>

#include "db/database.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        0, DIMSTYLE, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbDimStyleTableRecord)
ACDB_REGISTER_CLASS(AcDbDimStyleTable)

namespace {

struct NumericVariable {
  int code;
  double fallback;  // as a new metric drawing sets it
};

// DIMSCALE .. DIMTM, DIMTXT .. DIMALTRND, DIMTOL .. DIMAZIN, DIMALT .. DIMADEC,
// DIMDEC .. DIMALTTZ, DIMUPT, DIMATFIT, DIMLWD, DIMLWE.
constexpr NumericVariable kNumbers[] = {
    {40, 1.0},    {41, 2.5},   {42, 0.625}, {43, 3.75}, {44, 1.25}, {45, 0.0}, {46, 0.0}, {47, 0.0},
    {48, 0.0},    {140, 2.5},  {141, 2.5},  {142, 0.0}, {143, 0.03937007874}, {144, 1.0}, {145, 0.0},
    {146, 1.0},   {147, 0.625}, {148, 0.0}, {71, 0},    {72, 0},    {73, 0},   {74, 0},   {75, 0},
    {76, 0},      {77, 1},     {78, 8},     {79, 0},    {170, 0},   {171, 3},  {172, 1},  {173, 0},
    {174, 0},     {175, 0},    {176, 0},    {177, 0},   {178, 0},   {179, 0},  {271, 2},  {272, 2},
    {273, 2},     {274, 3},    {275, 0},    {276, 0},   {277, 2},   {278, 44}, {279, 0},  {280, 0},
    {281, 0},     {282, 0},    {283, 0},    {284, 8},   {285, 0},   {286, 0},  {288, 0},  {289, 3},
    {371, -2},    {372, -2}};

}  // namespace

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() {
  static_assert(std::size(kNumbers) == kNumberCount);
  for (int k = 0; k < kNumberCount; ++k) numbers_[k] = kNumbers[k].fallback;
}

double AcDbDimStyleTableRecord::number(int code) const {
  for (int k = 0; k < kNumberCount; ++k)
    if (kNumbers[k].code == code) return numbers_[k];
  return 0.0;
}

// Every variable is written; one a file leaves out reads as a new drawing
// has it. The arrow blocks are written only when set (closed filled else).
Acad::ErrorStatus AcDbDimStyleTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbSymbolTableRecord::dxfFields(f);
  f.subclass(L"AcDbDimStyleTableRecord");
  fileName(f);
  Adesk::Int16 flagBits = 0;
  f.integer(70, flagBits);
  f.text(3, post_, L"", AcDbDxfFiler::kRequired);
  f.text(4, altPost_, L"", AcDbDxfFiler::kRequired);
  for (int k = 0; k < kNumberCount; ++k) {
    const NumericVariable& v = kNumbers[k];
    if (acdbDxfKindOf(v.code) == AcDbDxfKind::kReal) {
      f.real(v.code, numbers_[k], v.fallback, AcDbDxfFiler::kRequired);
      continue;
    }
    Adesk::Int64 value = static_cast<Adesk::Int64>(numbers_[k]);
    f.integer(v.code, value, static_cast<Adesk::Int64>(v.fallback), AcDbDxfFiler::kRequired);
    numbers_[k] = static_cast<double>(value);
  }
  // A style that names no text style uses "Standard", which a file names.
  AcDbObjectId textStyle = textStyle_;
  if (f.isWriting() && f.filerType() == AcDb::kFileFiler && f.database())
    textStyle = acdbRecordOr(textStyle_, f.database()->textStyleTableId(), L"Standard");
  f.id(340, textStyle, AcDbDxfFiler::kRequired);
  if (f.isReading()) textStyle_ = textStyle;
  for (int k = 0; k < 4; ++k) f.id(341 + k, blocks_[k]);
  return f.filerStatus();
}
