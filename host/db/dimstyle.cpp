/*
 * Dimension style records file their numeric variables through one table that gives a group code,
 * a header name and two starting values for each. A record keeps its numbers in the table's order
 * beside a bit that says whether it holds them, so one index serves table, numbers and bits. A
 * lookup takes the held number; otherwise it asks the drawing, whose header answers for the
 * current style and whose measurement picks a starting value for the rest. Filing walks the same
 * table, and reading sets the bits from the groups found.
 */
#include "db/dimstyle.h"

#include <iterator>
#include <optional>
#include <variant>

#include "db/database.h"
#include "db/names.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        0, DIMSTYLE, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbDimStyleTableRecord)
ACDB_REGISTER_CLASS(AcDbDimStyleTable)

namespace {

// Integer variables are kept as doubles as well, so that one array can hold both kinds; dxfFields
// casts them back to integers for filing.
struct NumericVariable {
  int code;
  const wchar_t* name;  // in the header
  double metric;        // as a new drawing in millimetres sets it
  double inches;        // as a new drawing in inches sets it
};

// A row's position is its index in numbers_ and held_ and its place in the order dxfFields files
// the groups. A row added or removed needs kNumberCount changed with it, and codes must stay
// unique because lookups stop at the first match.
constexpr NumericVariable kNumbers[] = {
    {40, L"$DIMSCALE", 1.0, 1.0},
    {41, L"$DIMASZ", 2.5, 0.18},
    {42, L"$DIMEXO", 0.625, 0.0625},
    {43, L"$DIMDLI", 3.75, 0.38},
    {44, L"$DIMEXE", 1.25, 0.18},
    {45, L"$DIMRND", 0.0, 0.0},
    {46, L"$DIMDLE", 0.0, 0.0},
    {47, L"$DIMTP", 0.0, 0.0},
    {48, L"$DIMTM", 0.0, 0.0},
    {140, L"$DIMTXT", 2.5, 0.18},
    {141, L"$DIMCEN", 2.5, 0.09},
    {142, L"$DIMTSZ", 0.0, 0.0},
    {143, L"$DIMALTF", 0.03937007874, 25.4},
    {144, L"$DIMLFAC", 1.0, 1.0},
    {145, L"$DIMTVP", 0.0, 0.0},
    {146, L"$DIMTFAC", 1.0, 1.0},
    {147, L"$DIMGAP", 0.625, 0.09},
    {148, L"$DIMALTRND", 0.0, 0.0},
    {71, L"$DIMTOL", 0, 0},
    {72, L"$DIMLIM", 0, 0},
    {73, L"$DIMTIH", 0, 1},
    {74, L"$DIMTOH", 0, 1},
    {75, L"$DIMSE1", 0, 0},
    {76, L"$DIMSE2", 0, 0},
    {77, L"$DIMTAD", 1, 0},
    {78, L"$DIMZIN", 8, 0},
    {79, L"$DIMAZIN", 0, 0},
    {170, L"$DIMALT", 0, 0},
    {171, L"$DIMALTD", 3, 2},
    {172, L"$DIMTOFL", 1, 0},
    {173, L"$DIMSAH", 0, 0},
    {174, L"$DIMTIX", 0, 0},
    {175, L"$DIMSOXD", 0, 0},
    {176, L"$DIMCLRD", 0, 0},
    {177, L"$DIMCLRE", 0, 0},
    {178, L"$DIMCLRT", 0, 0},
    {179, L"$DIMADEC", 0, 0},
    {271, L"$DIMDEC", 2, 4},
    {272, L"$DIMTDEC", 2, 4},
    {273, L"$DIMALTU", 2, 2},
    {274, L"$DIMALTTD", 3, 2},
    {275, L"$DIMAUNIT", 0, 0},
    {276, L"$DIMFRAC", 0, 0},
    {277, L"$DIMLUNIT", 2, 2},
    {278, L"$DIMDSEP", 44, 46},
    {279, L"$DIMTMOVE", 0, 0},
    {280, L"$DIMJUST", 0, 0},
    {281, L"$DIMSD1", 0, 0},
    {282, L"$DIMSD2", 0, 0},
    {283, L"$DIMTOLJ", 0, 1},
    {284, L"$DIMTZIN", 8, 0},
    {285, L"$DIMALTZ", 0, 0},
    {286, L"$DIMALTTZ", 0, 0},
    {288, L"$DIMUPT", 0, 0},
    {289, L"$DIMATFIT", 3, 3},
    {371, L"$DIMLWD", -2, -2},
    {372, L"$DIMLWE", -2, -2}};

// Null for a code outside the table, such as 3 or 340, which dxfFields files by itself.
const NumericVariable* variableOf(int code) {
  for (const NumericVariable& v : kNumbers)
    if (v.code == code) return &v;
  return nullptr;
}

// A header's number, of whichever kind the file gave it.
std::optional<double> headerNumber(const AcDbHeaderValue* value) {
  if (!value) return std::nullopt;
  if (const double* d = std::get_if<double>(&value->value)) return *d;
  if (const Adesk::Int64* i = std::get_if<Adesk::Int64>(&value->value)) return static_cast<double>(*i);
  return std::nullopt;
}

// Only an integer 0 means inches; a missing variable or one of another type counts as millimetres.
bool inInches(const AcDbDatabase& db) {
  const AcDbHeaderValue* measurement = db.headerVariable(L"$MEASUREMENT");
  const Adesk::Int64* units = measurement ? std::get_if<Adesk::Int64>(&measurement->value) : nullptr;
  return units && *units == 0;
}

// Where the header has no $DIMSTYLE text, no style counts as current and the header's dimension
// variables go unused.
bool isCurrentStyle(const AcDbDatabase& db, const std::wstring& styleName) {
  const AcDbHeaderValue* current = db.headerVariable(L"$DIMSTYLE");
  const std::wstring* name = current ? std::get_if<std::wstring>(&current->value) : nullptr;
  return name && acdbNamesEqual(*name, styleName);
}

}  // namespace

double acdbDrawingDimVariable(const AcDbDatabase* db, const std::wstring& styleName, int code) {
  const NumericVariable* v = variableOf(code);
  if (!v) return 0.0;
  if (!db) return v->metric;
  // The header speaks for the current style alone. In a drawing in inches, code 140 gives 0.18 for
  // another style, whatever $DIMTXT says.
  if (isCurrentStyle(*db, styleName))
    if (const std::optional<double> header = headerNumber(db->headerVariable(v->name))) return *header;
  return inInches(*db) ? v->inches : v->metric;
}

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() {
  static_assert(std::size(kNumbers) == kNumberCount);
  // A new style starts with the metric values, whatever drawing it joins later. With every bit set
  // below, number() does not turn to the drawing until a read clears some bits.
  for (int k = 0; k < kNumberCount; ++k) numbers_[k] = kNumbers[k].metric;
  held_.set();
}

double AcDbDimStyleTableRecord::number(int code) const {
  for (int k = 0; k < kNumberCount; ++k)
    if (kNumbers[k].code == code) return held_[k] ? numbers_[k] : acdbDrawingDimVariable(database(), name(), code);
  return 0.0;
}

// The variables the style holds are written, and only those; a file's style
// holds the ones the file gives. The arrow blocks are written only when set
// (closed filled else).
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
    // This must come before the test below: the constructor set the bit, and a variable the file
    // lacks has to lose it. Its old number stays in the array, but number() no longer uses it.
    if (f.isReading()) held_[k] = f.has(v.code);
    if (!held_[k]) continue;
    if (acdbDxfKindOf(v.code) == AcDbDxfKind::kReal) {
      f.real(v.code, numbers_[k], v.metric, AcDbDxfFiler::kRequired);
      continue;
    }
    // The cast drops a fraction, and the result is stored back after writing as well as reading:
    // 2.7 is filed as 2 and is 2 in the style from then on.
    Adesk::Int64 value = static_cast<Adesk::Int64>(numbers_[k]);
    f.integer(v.code, value, static_cast<Adesk::Int64>(v.metric), AcDbDxfFiler::kRequired);
    numbers_[k] = static_cast<double>(value);
  }
  // A style that names no text style uses "Standard", which a file names.
  AcDbObjectId textStyle = textStyle_;
  // The substitute goes into the local copy, so writing a file leaves textStyle_ as it was; filers
  // of other types get the style's own id.
  if (f.isWriting() && f.filerType() == AcDb::kFileFiler && f.database())
    textStyle = acdbRecordOr(textStyle_, f.database()->textStyleTableId(), L"Standard");
  f.id(340, textStyle, AcDbDxfFiler::kRequired);
  if (f.isReading()) textStyle_ = textStyle;
  // Codes 341 to 344 follow the order of blocks_ in the header, so reordering that array would
  // swap the arrow blocks in files.
  for (int k = 0; k < 4; ++k) f.id(341 + k, blocks_[k]);
  return f.filerStatus();
}
