/*
 * Keeps an object's data as a flat list of coded groups that the same field calls either write or
 * read back. When writing, a field call appends a group; when reading, it goes through take, which
 * finds the first unread group of a code in the current scope and marks it consumed. The item
 * methods walk the same list in order from a cursor and share those marks. Text lives in one pool
 * that groups refer to by offset. A list just written is read by calling setMode, which clears the
 * marks and sets the scope to the groups before the first marker.
 */
#include "db/dxffiler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "ge/tolerance.h"

namespace {

// Multiply radians by this to get degrees and divide degrees by it to get radians.
constexpr double kRadToDeg = 180.0 / AcGe::kPi;

// These codes hold x, y and z together. A separate code such as 20 or 220 is not among them and
// falls to the real ranges in kindOfCode.
constexpr bool isPointCode(int c) {
  return (c >= 10 && c <= 18) || (c >= 110 && c <= 112) || c == 210 || (c >= 1010 && c <= 1013);
}

constexpr bool isHandleCode(int c) { return c == 5 || c == 105 || c == 1005; }

constexpr bool isIdCode(int c) { return (c >= 320 && c <= 369) || (c >= 390 && c <= 399) || c == 480 || c == 481; }

// The tolerance is relative to b above 1 and absolute below it: near 1000 it is 1e-9, near 0.5 it
// is 1e-12. The exact test comes first so that two equal infinities match, as their difference is
// not a number.
bool sameReal(double a, double b) { return a == b || std::fabs(a - b) <= 1e-12 * std::fmax(1.0, std::fabs(b)); }

}  // namespace

namespace {

// The order of the tests matters: 10 and 210 also lie inside the real ranges, so points must be
// picked out first. A code that no rule names, such as 1 or 100, is a string.
constexpr AcDbDxfKind kindOfCode(int c) {
  if (isPointCode(c)) return AcDbDxfKind::kPoint;
  if (isHandleCode(c)) return AcDbDxfKind::kHandle;
  if (isIdCode(c)) return AcDbDxfKind::kId;
  if (c == 310 || c == 1004 || (c >= 311 && c <= 319)) return AcDbDxfKind::kBinary;
  if ((c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469) ||
      (c >= 1010 && c <= 1059))
    return AcDbDxfKind::kReal;
  if (c >= 290 && c <= 299) return AcDbDxfKind::kBool;
  if ((c >= 60 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 289) || (c >= 370 && c <= 389) ||
      (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || (c >= 1060 && c <= 1071) ||
      c == -1 || c == -2)
    return AcDbDxfKind::kInt;
  return AcDbDxfKind::kString;
}

// Every group a drawing holds is asked for its kind, so the codes in use
// are looked up in a table made from the rules above.
constexpr int kLowestCode = -5, kHighestCode = 1071;
// Filled at compile time and indexed by code minus kLowestCode, so code -5 is entry 0 and code
// 1071 is entry 1076. A rule added to kindOfCode for a code in this range needs no change here.
constexpr auto kKinds = [] {
  std::array<AcDbDxfKind, kHighestCode - kLowestCode + 1> kinds{};
  for (int c = kLowestCode; c <= kHighestCode; ++c) kinds[static_cast<size_t>(c - kLowestCode)] = kindOfCode(c);
  return kinds;
}();

}  // namespace

// Codes outside the table still go through the rules, so the index below cannot leave the array.
AcDbDxfKind acdbDxfKindOf(int c) {
  if (c < kLowestCode || c > kHighestCode) return kindOfCode(c);
  return kKinds[static_cast<size_t>(c - kLowestCode)];
}

AcDbDxfFiler::AcDbDxfFiler(Mode mode, AcDb::FilerType type, AcDbDatabase* db) : mode_(mode), type_(type), db_(db) {}

// The kind is derived from the code here, so callers set just the value. The reference points into
// a vector and holds until the next append.
AcDbDxfGroup& AcDbDxfFiler::append(int code) {
  AcDbDxfGroup& g = groups_.emplace_back();
  g.code = code;
  g.kind = acdbDxfKindOf(code);
  return g;
}

// An offset and a length are stored, not a pointer, because the pool may move as it grows. Setting
// a group's text again leaves the old characters in the pool until reset.
void AcDbDxfFiler::setText(AcDbDxfGroup& g, std::wstring_view text) {
  g.str = static_cast<Adesk::UInt32>(pool_.size());
  g.len = static_cast<Adesk::UInt32>(text.size());
  pool_.append(text);
}

// The list is emptied before setMode so that the rewind inside it computes its scope from no
// groups, giving an empty one. A list filled afterwards for reading needs another rewind before
// its common groups can be seen by field calls. The type and database are kept.
void AcDbDxfFiler::reset(Mode mode) {
  groups_.clear();
  pool_.clear();
  miscounts_.clear();
  status_ = Acad::eOk;
  setMode(mode);
}

void AcDbDxfFiler::setMode(Mode mode) {
  mode_ = mode;
  rewind();
}

// The marks must be cleared before commonEnd runs, as it looks for an unconsumed marker and would
// pass over one already read. Status and miscounts are left as they are.
void AcDbDxfFiler::rewind() {
  for (AcDbDxfGroup& g : groups_) g.consumed = false;
  scope_ = {0, commonEnd()};
  cursor_ = 0;
  lastRead_ = static_cast<size_t>(-1);
}

// The common groups are those before the first marker: for codes 5, 330, 100, 8 the result is 2.
// Without a marker the whole list is common.
size_t AcDbDxfFiler::commonEnd() const {
  int first = find(100);
  return first < 0 ? groups_.size() : static_cast<size_t>(first);
}

int AcDbDxfFiler::find(int code, size_t from) const {
  for (size_t k = from; k < groups_.size(); ++k)
    if (groups_[k].code == code && !groups_[k].consumed) return static_cast<int>(k);
  return -1;
}

// With `last` false the search stops at the first unread marker of the name. With `last` true it
// runs to the end and counts markers already read as well.
int AcDbDxfFiler::findSubclass(const ACHAR* name, bool last) const {
  const std::wstring_view wanted(name);
  int found = -1;
  for (size_t k = 0; k < groups_.size(); ++k) {
    const AcDbDxfGroup& g = groups_[k];
    if (g.code != 100 || textOf(g) != wanted || (!last && g.consumed)) continue;
    found = static_cast<int>(k);
    if (!last) break;
  }
  return found;
}

bool AcDbDxfFiler::subclass(const ACHAR* name) {
  if (isWriting()) {
    appendText(100, name);
    return true;
  }
  // Markers already read are passed over, so two parts of the same name are read one after the
  // other.
  int at = findSubclass(name);
  if (at < 0) {
    // A part without its marker reads the groups that no earlier part took,
    // wherever they stand but under the marker of a part still to come:
    // files that leave a part's marker out give its groups before the first
    // marker, or after the marker of the part before it (an entity's own
    // groups after "AcDbEntity"). Read here, such groups are written back
    // under the marker and read the same way again.
    scope_ = Scope{0, groups_.size(), true};
    cursor_ = scope_.begin;
    // True here means that the object has no markers at all, so a missing one says nothing about
    // the part. If other markers exist, this part is really absent and the result is false.
    return std::none_of(groups_.begin(), groups_.end(), [](const AcDbDxfGroup& g) { return g.code == 100; });
  }
  // The mark also tells eachInScope that the groups under this marker may be read by a later part
  // whose own marker is absent.
  groups_[static_cast<size_t>(at)].consumed = true;
  size_t end = static_cast<size_t>(at) + 1;
  while (end < groups_.size() && groups_[end].code != 100) ++end;
  // The first part also reads the common groups that stand before its
  // marker, as it would read them written back after it.
  size_t first = 0;
  while (groups_[first].code != 100) ++first;
  // For codes 5, 330, 100, 8, 100, 40, the marker at index 2 gives the scope [0, 4) and the one at
  // index 4 gives [5, 6). The search for the first marker needs no bounds test, since the one at
  // `at` ends it at the latest.
  scope_ = {first == static_cast<size_t>(at) ? 0 : static_cast<size_t>(at) + 1, end};
  cursor_ = scope_.begin;
  return true;
}

template <typename Visit>
void AcDbDxfFiler::eachInScope(Visit&& visit, size_t from) const {
  // setScope and narrowScope take their end unchecked, so it is cut to the list here.
  const size_t end = std::min(scope_.end, groups_.size());
  if (!scope_.readPartsOnly) {
    for (size_t k = from; k < end; ++k)
      if (visit(k)) return;
    return;
  }
  // Whether the groups from k on stand under a marker read, or before any.
  // A walk begins where they do: at the first group, at a record's lead group
  // found by this same walk, or after a group it visited.
  bool read = true;
  // Each marker switches reading on or off for the groups after it. With 5, 100 (read), 8, 100
  // (unread), 40, the walk visits the first three and skips the last two.
  for (size_t k = from; k < end; ++k) {
    if (groups_[k].code == 100) read = groups_[k].consumed;
    if (read && visit(k)) return;
  }
}

// Returns null when the scope holds no such group. The pointer leads into the list, so it must not
// be kept across an append. lastRead_ is set for takeList and pushBackItem; the item cursor does
// not move.
AcDbDxfGroup* AcDbDxfFiler::take(int code, size_t from) {
  AcDbDxfGroup* found = nullptr;
  eachInScope([&](size_t k) {
    AcDbDxfGroup& g = groups_[k];
    if (g.code != code || g.consumed) return false;
    g.consumed = true;
    lastRead_ = k;
    found = &g;
    return true;
  }, from);
  return found;
}

AcDbDxfGroup* AcDbDxfFiler::take(int code) { return take(code, scope_.begin); }

template <typename Read>
void AcDbDxfFiler::takeList(int code, int count, Read&& read) {
  // Each group taken is the first of its code not yet taken in the scope, so
  // the next one stands after it.
  size_t from = scope_.begin;
  // The count is an upper limit: a list that runs out earlier ends the loop, and a count of zero
  // or less takes nothing.
  for (int k = 0; k < count; ++k) {
    AcDbDxfGroup* g = take(code, from);
    if (!g) return;
    read(*g);
    from = lastRead_ + 1;
  }
}

// `found` is overwritten at each visit, which is correct because a match ends the walk and so is
// the last value stored.
bool AcDbDxfFiler::has(int code) const {
  bool found = false;
  eachInScope([&](size_t k) {
    found = groups_[k].code == code && !groups_[k].consumed;
    return found;
  }, scope_.begin);
  return found;
}

// Lead groups are found but not consumed, so the callback given to records can read the lead group
// as an ordinary field. The limit is tested before a group is added, so a count of 0 gives none.
std::vector<size_t> AcDbDxfFiler::findLeads(int leadCode, int count) const {
  std::vector<size_t> leads;
  eachInScope([&](size_t k) {
    if (count >= 0 && static_cast<int>(leads.size()) >= count) return true;
    if (groups_[k].code == leadCode && !groups_[k].consumed) leads.push_back(k);
    return false;
  }, scope_.begin);
  return leads;
}

// If code 90 says 5 but three items follow, the result is 3 and the miscount {90, 5, 3} is noted.
// An absent count group is not noted. Items are counted before any is taken, so this must be
// called before they are read.
int AcDbDxfFiler::listCount(int code, int count, int itemCode) {
  if (isWriting()) {
    append(code).i = count;
    return count;
  }
  const int given = static_cast<int>(findLeads(itemCode, -1).size());
  if (const AcDbDxfGroup* g = take(code); g && g->i != given) miscounts_.push_back({code, g->i, given});
  return given;
}

// Without a default, a missing group leaves the value as the caller set it; the same holds for the
// other overloads without one.
void AcDbDxfFiler::text(int code, std::wstring& value) {
  if (isWriting()) {
    appendText(code, value);
    return;
  }
  if (AcDbDxfGroup* g = take(code)) value.assign(textOf(*g));
}

// A group that is present but empty reads as empty text, not as the default.
void AcDbDxfFiler::text(int code, std::wstring& value, const ACHAR* defaultValue, Presence presence) {
  if (isWriting()) {
    if (presence == kRequired || value != defaultValue) appendText(code, value);
    return;
  }
  AcDbDxfGroup* g = take(code);
  if (g)
    value.assign(textOf(*g));
  else
    value = defaultValue;
}

// A field read as real may stand under an integer or boolean code, whose number is in `i` while
// v[0] stays 0.
static double groupReal(const AcDbDxfGroup& g) {
  if (g.kind == AcDbDxfKind::kInt || g.kind == AcDbDxfKind::kBool) return static_cast<double>(g.i);
  return g.v[0];
}

void AcDbDxfFiler::real(int code, double& value) {
  if (isWriting()) {
    append(code).v[0] = value;
    return;
  }
  if (AcDbDxfGroup* g = take(code)) value = groupReal(*g);
}

// A value within sameReal's tolerance of the default is left out and so reads back as exactly the
// default: 1 + 1e-13 with default 1 returns as 1.
void AcDbDxfFiler::real(int code, double& value, double defaultValue, Presence presence) {
  if (isWriting()) {
    if (presence == kRequired || !sameReal(value, defaultValue)) append(code).v[0] = value;
    return;
  }
  AcDbDxfGroup* g = take(code);
  value = g ? groupReal(*g) : defaultValue;
}

// Ordinary angles keep their turns, so 450 stays 450. Beyond 3.6e8 degrees they are reduced with
// their sign kept: 720000090 becomes 90 and -720000090 becomes -90.
double acdbDxfReadDegrees(double degrees) {
  constexpr double kTurnsKept = 1e6;
  return std::fabs(degrees) < 360.0 * kTurnsKept ? degrees : std::fmod(degrees, 360.0);
}

void AcDbDxfFiler::angle(int code, double& radians) {
  if (isWriting()) {
    append(code).v[0] = radians * kRadToDeg;
    return;
  }
  if (AcDbDxfGroup* g = take(code)) radians = acdbDxfReadDegrees(groupReal(*g)) / kRadToDeg;
}

// The default is compared in degrees, through real. Radians are assigned back only when reading,
// since the trip through degrees could change the last bits of a member that is being written.
void AcDbDxfFiler::angle(int code, double& radians, double defaultValue, Presence presence) {
  double degrees = radians * kRadToDeg;
  real(code, degrees, defaultValue * kRadToDeg, presence);
  if (isReading()) radians = acdbDxfReadDegrees(degrees) / kRadToDeg;
}

// defaultValue may be null only together with kRequired, which keeps the comparison below from
// reading through it. On reading, a real group is cut toward zero, so 2.9 becomes 2.
void AcDbDxfFiler::integerField(int code, Adesk::Int64& value, const Adesk::Int64* defaultValue, Presence presence) {
  if (isWriting()) {
    if (presence == kRequired || value != *defaultValue) append(code).i = value;
    return;
  }
  AcDbDxfGroup* g = take(code);
  if (g)
    value = g->kind == AcDbDxfKind::kReal ? static_cast<Adesk::Int64>(g->v[0]) : g->i;
  else if (defaultValue)
    value = *defaultValue;
}

// Any nonzero number in the file reads as true.
void AcDbDxfFiler::boolean(int code, bool& value, bool defaultValue, Presence presence) {
  Adesk::Int64 v = value ? 1 : 0, d = defaultValue ? 1 : 0;
  integerField(code, v, &d, presence);
  value = v != 0;
}

// The code must be a point code: for another kind writePoint3d appends nothing, and its status is
// not passed on.
void AcDbDxfFiler::point(int code, AcGePoint3d& value) {
  if (isWriting()) {
    writePoint3d(code, value);
    return;
  }
  if (AcDbDxfGroup* g = take(code)) value.set(g->v[0], g->v[1], g->v[2]);
}

// Coordinates are compared exactly, unlike in real, so the smallest difference from the default is
// written.
void AcDbDxfFiler::point(int code, AcGePoint3d& value, const AcGePoint3d& defaultValue, Presence presence) {
  if (isWriting()) {
    if (presence == kRequired || value.x != defaultValue.x || value.y != defaultValue.y || value.z != defaultValue.z)
      writePoint3d(code, value);
    return;
  }
  AcDbDxfGroup* g = take(code);
  value = g ? AcGePoint3d(g->v[0], g->v[1], g->v[2]) : defaultValue;
}

void AcDbDxfFiler::point2d(int code, AcGePoint2d& value) {
  if (isWriting()) {
    writePoint2d(code, value);
    return;
  }
  if (AcDbDxfGroup* g = take(code)) value.set(g->v[0], g->v[1]);
}

// Works through a point copy that starts with the vector's own values, so a missing group, or
// writing, puts the same values back.
void AcDbDxfFiler::vector(int code, AcGeVector3d& value) {
  AcGePoint3d p(value.x, value.y, value.z);
  point(code, p);
  value.set(p.x, p.y, p.z);
}

void AcDbDxfFiler::vector(int code, AcGeVector3d& value, const AcGeVector3d& defaultValue, Presence presence) {
  AcGePoint3d p(value.x, value.y, value.z);
  point(code, p, AcGePoint3d(defaultValue.x, defaultValue.y, defaultValue.z), presence);
  value.set(p.x, p.y, p.z);
}

void AcDbDxfFiler::id(int code, AcDbObjectId& value, Presence presence) {
  if (isWriting()) {
    // A file keeps no reference to an object it does not hold (one never
    // read, or erased): such an id is written as absent, as it reads back,
    // or as null where the group is required.
    const bool refersToNothing = !value.isValid() || value.isErased();
    // Only a file filer drops references to missing or erased objects; a filer of another type
    // keeps such an id as it stands.
    if (!value.isNull() && !(type_ == AcDb::kFileFiler && refersToNothing))
      writeObjectId(code, value);
    else if (presence == kRequired)
      writeObjectId(code, AcDbObjectId());
    return;
  }
  if (AcDbDxfGroup* g = take(code)) value = idOf(*g);
}

// Entries are written without the tests that id makes, null and erased ones included, so the
// number of groups equals the array's length. On reading, the old contents are dropped even when
// no group is found.
void AcDbDxfFiler::ids(int code, AcDbObjectIdArray& values, int count) {
  if (isWriting()) {
    for (const AcDbObjectId& v : values) writeObjectId(code, v);
    return;
  }
  values.removeAll();
  takeList(code, count, [&](const AcDbDxfGroup& g) { values.append(idOf(g)); });
}

void AcDbDxfFiler::reals(int code, AcGeDoubleArray& values, int count) {
  if (isWriting()) {
    for (double v : values) append(code).v[0] = v;
    return;
  }
  values.removeAll();
  takeList(code, count, [&](const AcDbDxfGroup& g) { values.append(groupReal(g)); });
}

// A point stored by writePoint2d reads back here with z = 0, since its third coordinate was never
// set.
void AcDbDxfFiler::points(int code, AcGePoint3dArray& values, int count) {
  if (isWriting()) {
    for (const AcGePoint3d& p : values) writePoint3d(code, p);
    return;
  }
  values.removeAll();
  takeList(code, count, [&](const AcDbDxfGroup& g) { values.append(AcGePoint3d(g.v[0], g.v[1], g.v[2])); });
}

// ---- Item interface ----

Acad::ErrorStatus AcDbDxfFiler::writeString(int code, const ACHAR* value) {
  return writeString(code, std::wstring_view(value ? value : L""));
}

// Text under a handle code is turned into a number, and text under a binary code is taken as hex
// digits already. Numeric, point and id codes are refused and append nothing.
Acad::ErrorStatus AcDbDxfFiler::writeString(int code, std::wstring_view value) {
  AcDbDxfKind kind = acdbDxfKindOf(code);
  if (kind == AcDbDxfKind::kHandle) {
    AcDbHandle h;
    // A view need not end in a null character, which fromHex relies on, as it is given no length.
    std::wstring copy(value);
    AcDbHandle::fromHex(copy.c_str(), h);
    return writeHandle(code, h);
  }
  if (kind != AcDbDxfKind::kString && kind != AcDbDxfKind::kBinary) return Acad::eInvalidDxfCode;
  appendText(code, value);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeBool(int code, bool value) { return writeInt(code, value ? 1 : 0); }

// The value is held in 64 bits whatever the code's width; narrowing is left to readItem.
Acad::ErrorStatus AcDbDxfFiler::writeInt(int code, Adesk::Int64 value) {
  AcDbDxfKind kind = acdbDxfKindOf(code);
  if (kind != AcDbDxfKind::kInt && kind != AcDbDxfKind::kBool) return Acad::eInvalidDxfCode;
  append(code).i = value;
  return Acad::eOk;
}

// The precision is not used: the double is stored in full.
Acad::ErrorStatus AcDbDxfFiler::writeDouble(int code, double value, int) {
  if (acdbDxfKindOf(code) != AcDbDxfKind::kReal) return Acad::eInvalidDxfCode;
  append(code).v[0] = value;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeAngle(int code, double radians, int precision) {
  return writeDouble(code, radians * kRadToDeg, precision);
}

// The group still has point kind; dim = 2 is what records that z was not given.
Acad::ErrorStatus AcDbDxfFiler::writePoint2d(int code, const AcGePoint2d& value, int) {
  if (acdbDxfKindOf(code) != AcDbDxfKind::kPoint) return Acad::eInvalidDxfCode;
  AcDbDxfGroup& g = append(code);
  g.v[0] = value.x;
  g.v[1] = value.y;
  g.dim = 2;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writePoint3d(int code, const AcGePoint3d& value, int) {
  if (acdbDxfKindOf(code) != AcDbDxfKind::kPoint) return Acad::eInvalidDxfCode;
  AcDbDxfGroup& g = append(code);
  g.v[0] = value.x;
  g.v[1] = value.y;
  g.v[2] = value.z;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeVector3d(int code, const AcGeVector3d& value, int precision) {
  return writePoint3d(code, AcGePoint3d(value.x, value.y, value.z), precision);
}

// The group holds the address of the id's stub, which idOf turns back into an id. It has meaning
// only inside this process while the stub exists.
Acad::ErrorStatus AcDbDxfFiler::writeObjectId(int code, const AcDbObjectId& value) {
  if (acdbDxfKindOf(code) != AcDbDxfKind::kId) return Acad::eInvalidDxfCode;
  append(code).i = reinterpret_cast<Adesk::Int64>(value.stub());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeHandle(int code, AcDbHandle value) {
  if (acdbDxfKindOf(code) != AcDbDxfKind::kHandle) return Acad::eInvalidDxfCode;
  append(code).i = static_cast<Adesk::Int64>(value.value());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeBinaryHex(int code, std::wstring_view hexDigits) {
  if (acdbDxfKindOf(code) != AcDbDxfKind::kBinary) return Acad::eInvalidDxfCode;
  appendText(code, hexDigits);
  return Acad::eOk;
}

// The code's kind decides which member of the item's union is read, so restype must match the
// member the caller filled.
Acad::ErrorStatus AcDbDxfFiler::writeItem(const resbuf& item) {
  int code = item.restype;
  switch (acdbDxfKindOf(code)) {
    case AcDbDxfKind::kString:
      return writeString(code, item.resval.rstring);
    case AcDbDxfKind::kHandle:
      return writeString(code, item.resval.rstring);
    case AcDbDxfKind::kReal:
      return writeDouble(code, item.resval.rreal);
    case AcDbDxfKind::kPoint:
      return writePoint3d(code, AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]));
    case AcDbDxfKind::kInt:
    case AcDbDxfKind::kBool: {
      // Integer codes differ in width, and the member read must be the one that was set. readItem
      // makes the same choice, so a value passes through both unchanged.
      ResbufValue k = resbufValueKind(code);
      Adesk::Int64 v = k == ResbufValue::kLong ? item.resval.rlong
                       : k == ResbufValue::kInt64 ? item.resval.rlong64
                                                  : item.resval.rint;
      return writeInt(code, v);
    }
    case AcDbDxfKind::kId:
      return writeObjectId(code, AcDbObjectId(reinterpret_cast<AcDbStub*>(item.resval.rlname[0])));
    case AcDbDxfKind::kBinary: {
      std::wstring hex;
      for (short k = 0; k < item.resval.rbinary.clen; ++k) {
        // char may be signed; without the cast a byte of 0x80 or more could give a negative index
        // below. As it is, 0x3F yields "3F".
        unsigned char byte = static_cast<unsigned char>(item.resval.rbinary.buf[k]);
        hex += L"0123456789ABCDEF"[byte >> 4];
        hex += L"0123456789ABCDEF"[byte & 0xF];
      }
      return writeBinaryHex(code, hex);
    }
  }
  return Acad::eInvalidDxfCode;
}

static int hexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return 0;
}

// Ignores the scope and runs over the whole list, passing over groups that field calls have
// already taken.
Acad::ErrorStatus AcDbDxfFiler::readItem(resbuf* item) {
  if (!item) return Acad::eNullObjectPointer;
  size_t k = cursor_;
  while (k < groups_.size() && groups_[k].consumed) ++k;
  if (k >= groups_.size()) return Acad::eEndOfFile;
  AcDbDxfGroup& g = groups_[k];
  // The group is consumed and the cursor moved before the check below, so after eInvalidDxfCode
  // the next call goes on with the following group instead of meeting this one again.
  g.consumed = true;
  lastRead_ = k;
  cursor_ = k + 1;
  // A text group under a code that a result buffer cannot carry as text (a code no record defines) has no
  // resbuf form: it is passed over as invalid rather than stored as a string its owner would never free.
  const bool text = g.kind == AcDbDxfKind::kString || g.kind == AcDbDxfKind::kHandle;
  if (text && resbufValueKind(g.code) != ResbufValue::kString) return Acad::eInvalidDxfCode;
  item->restype = static_cast<short>(g.code);
  switch (g.kind) {
    case AcDbDxfKind::kString:
      // The union may still hold the bits of another member, so the pointer is cleared before the
      // string is set.
      item->resval.rstring = nullptr;
      acutSetRbString(item, std::wstring(textOf(g)).c_str());
      break;
    case AcDbDxfKind::kHandle: {
      // A 64-bit handle takes at most 16 hex digits, plus the terminator.
      ACHAR buf[17];
      AcDbHandle(static_cast<Adesk::UInt64>(g.i)).getIntoAsciiBuffer(buf);
      item->resval.rstring = nullptr;
      acutSetRbString(item, buf);
      break;
    }
    case AcDbDxfKind::kReal:
      item->resval.rreal = g.v[0];
      break;
    case AcDbDxfKind::kPoint:
      for (int c = 0; c < 3; ++c) item->resval.rpoint[c] = g.v[c];
      break;
    case AcDbDxfKind::kInt:
    case AcDbDxfKind::kBool:
      switch (resbufValueKind(g.code)) {
        case ResbufValue::kLong:
          item->resval.rlong = static_cast<Adesk::Int32>(g.i);
          break;
        case ResbufValue::kInt64:
          item->resval.rlong64 = g.i;
          break;
        default:
          item->resval.rint = static_cast<short>(g.i);
      }
      break;
    case AcDbDxfKind::kId:
      item->resval.rlname[0] = static_cast<Adesk::IntPtr>(g.i);
      item->resval.rlname[1] = 0;
      break;
    case AcDbDxfKind::kBinary: {
      std::wstring_view hex = textOf(g);
      // Two digits make one byte, so an odd last digit is dropped: "3FA" gives the single byte
      // 0x3F.
      size_t n = hex.size() / 2;
      item->resval.rbinary.clen = static_cast<short>(n);
      // The caller owns this buffer. At least one byte is requested because malloc(0) may return
      // null.
      item->resval.rbinary.buf = static_cast<char*>(std::malloc(n ? n : 1));
      for (size_t b = 0; b < n; ++b)
        item->resval.rbinary.buf[b] = static_cast<char>(hexValue(hex[2 * b]) << 4 | hexValue(hex[2 * b + 1]));
      break;
    }
  }
  return Acad::eOk;
}

// Undoes one step only: lastRead_ is then set to the largest size_t, which the first test rejects,
// so a second call does nothing. A group taken by a field call is put back in the same way.
void AcDbDxfFiler::pushBackItem() {
  if (lastRead_ >= groups_.size()) return;
  groups_[lastRead_].consumed = false;
  cursor_ = lastRead_;
  lastRead_ = static_cast<size_t>(-1);
}

// Looks at the next unread group and no further. On a mismatch nothing changes, so the caller can
// try another name. On a match the scope is set as well, so field calls can follow as after
// subclass.
bool AcDbDxfFiler::atSubclassData(const ACHAR* name) {
  size_t k = cursor_;
  while (k < groups_.size() && groups_[k].consumed) ++k;
  if (k >= groups_.size() || groups_[k].code != 100 || textOf(groups_[k]) != name) return false;
  groups_[k].consumed = true;
  size_t end = k + 1;
  while (end < groups_.size() && groups_[end].code != 100) ++end;
  scope_ = {k + 1, end};
  cursor_ = k + 1;
  return true;
}

// Skips consumed groups just as readItem does, so it is true exactly when readItem would find
// nothing left.
bool AcDbDxfFiler::atEOF() const {
  size_t k = cursor_;
  while (k < groups_.size() && groups_[k].consumed) ++k;
  return k >= groups_.size();
}
