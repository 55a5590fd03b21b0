#include "db/dimension_overrides.h"

#include <string>

#include "db/database.h"
#include "db/dimstyle.h"
#include "db/open.h"
#include "rx/resbuf.h"

namespace {

constexpr const ACHAR* kApplication = L"ACAD";

bool holds(const resbuf* rb, int type, std::wstring_view text) {
  return rb && rb->restype == type && rb->resval.rstring && text == rb->resval.rstring;
}

// Where a variable stands in a chain of xdata.
struct Place {
  resbuf* name = nullptr;  // the group naming the variable, where the entity sets it
  resbuf* value = nullptr;  // the group holding its value
  bool application = false;  // whether the chain holds the application ACAD
  bool listed = false;  // whether that application holds a list of variables
  // The group after which what the entity lacks goes: a pair after the
  // last of the list, a list after the application's last group, the
  // application after the chain's last group (none for an empty chain).
  resbuf* last = nullptr;
};

Place placeOf(resbuf* chain, int code) {
  Place place;
  resbuf* rb = chain;
  for (; rb && !holds(rb, 1001, kApplication); rb = rb->rbnext) place.last = rb;
  if (!rb) return place;
  place.application = true;
  for (place.last = rb; rb->rbnext && rb->rbnext->restype != 1001; rb = rb->rbnext) {
    place.last = rb->rbnext;
    if (!holds(rb->rbnext, 1000, L"DSTYLE") || !holds(rb->rbnext->rbnext, 1002, L"{")) continue;
    place.listed = true;
    place.last = rb->rbnext->rbnext;
    // Each pair, up to the brace that closes the list: the variable's group code, then its value.
    for (resbuf* pair = place.last->rbnext; pair && pair->rbnext && pair->restype == 1070;
         pair = pair->rbnext->rbnext) {
      if (pair->resval.rint == code) place.name = pair, place.value = pair->rbnext;
      place.last = pair->rbnext;
    }
    return place;
  }
  return place;
}

}  // namespace

std::optional<double> acdbDimensionOverride(const AcDbEntity& entity, int code) {
  const ResbufChain xdata(entity.xData());
  const resbuf* value = placeOf(xdata.get(), code).value;
  if (!value) return std::nullopt;
  if (value->restype == 1040) return value->resval.rreal;
  if (value->restype == 1070) return value->resval.rint;
  if (value->restype == 1071) return value->resval.rlong;
  return std::nullopt;
}

double acdbDimensionVariable(const AcDbEntity& entity, const AcDbDatabase* db, std::wstring_view styleName, int code) {
  if (const std::optional<double> own = acdbDimensionOverride(entity, code)) return *own;
  const std::wstring name(styleName);
  AcDbObjectPointer<AcDbDimStyleTableRecord> style(
      db ? acdbRecordOr(AcDbObjectId(), db->dimStyleTableId(), name.c_str()) : AcDbObjectId());
  return style ? style->number(code) : acdbDrawingDimVariable(db, name, code);
}

Acad::ErrorStatus acdbSetDimensionOverride(AcDbEntity& entity, int code, double value) {
  ResbufChain xdata(entity.xData());
  const Place place = placeOf(xdata.get(), code);
  if (place.value && place.value->restype == 1040) {
    place.value->resval.rreal = value;
    return entity.setXData(xdata.get());
  }
  resbuf* added = nullptr;
  resbuf* after = place.last;
  if (place.value) {
    // An integer's value group gives way to a real's.
    added = acutBuildList(1040, value, 0);
    after = place.name;
    place.name->rbnext = place.value->rbnext;
    place.value->rbnext = nullptr;
    acutRelRb(place.value);
  } else if (place.listed) {
    added = acutBuildList(1070, code, 1040, value, 0);
  } else if (place.application) {
    added = acutBuildList(1000, L"DSTYLE", 1002, L"{", 1070, code, 1040, value, 1002, L"}", 0);
  } else {
    added = acutBuildList(1001, kApplication, 1000, L"DSTYLE", 1002, L"{", 1070, code, 1040, value, 1002, L"}", 0);
  }
  resbuf* tail = added;
  while (tail->rbnext) tail = tail->rbnext;
  if (after) {
    tail->rbnext = after->rbnext;
    after->rbnext = added;
  } else {
    xdata.reset(added);
  }
  return entity.setXData(xdata.get());
}
