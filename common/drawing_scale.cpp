/*
 * Reads the drawing's scale record and picks its items by position. Both getters set their
 * defaults first and read the record afresh, so the outputs hold usable values even when the
 * result is 0.
 */
#include "common/drawing_scale.h"

#include <cstdlib>

#include "base/ArxDistionary.h"
#include "rx/resbuf.h"

namespace {

// An item's value as a 16-bit integer, converted from what the item holds.
short shortValue(const resbuf& item) {
  switch (resbufValueKind(item.restype)) {
    case ResbufValue::kShort: return item.resval.rint;
    case ResbufValue::kLong: return static_cast<short>(item.resval.rlong);
    case ResbufValue::kInt64: return static_cast<short>(item.resval.rlong64);
    case ResbufValue::kReal: return static_cast<short>(item.resval.rreal);
    // An item of another kind, such as text, counts as 0, so as the first item it gives scale 0,
    // not the default 1000.
    default: return 0;
  }
}

// The drawing-scale record's items; empty when the drawing has none.
ResbufChain ReadScaleRecord() {
  resbuf* items = nullptr;
  if (!ArxDistionary::Arx_ReadNamedObjDict(L"系统初始化", L"比例字高", items)) return ResbufChain();
  return ResbufChain(items);
}

}  // namespace

int GetDrawingScale(int& scale, int& unitFlag) {
  scale = 1000;
  unitFlag = 0;
  ResbufChain chain = ReadScaleRecord();
  int position = 0;
  for (const resbuf* item = chain.get(); item; item = item->rbnext, ++position) {
    if (position == 0) scale = std::abs(shortValue(*item));
    // Position 1 is the text height, left to GetScaleTextHeight. A record of one or two items
    // keeps unit flag 0 and still returns 1.
    if (position == 2) unitFlag = std::abs(shortValue(*item));
  }
  return position > 0 ? 1 : 0;
}

int GetScaleTextHeight(int& height) {
  height = 5;
  ResbufChain chain = ReadScaleRecord();
  const resbuf* first = chain.get();
  if (!first || !first->rbnext) return 0;
  height = shortValue(*first->rbnext);
  return 1;
}
