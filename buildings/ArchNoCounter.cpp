/*
 * Keeps the proposed building number in the drawing's named-object dictionary, writing and reading
 * it under the same two names.
 */
#include "buildings/ArchNoCounter.h"

#include "base/ArxDistionary.h"
#include "rx/resbuf.h"

namespace {

constexpr const wchar_t* kDictionary = L"建筑";
constexpr const wchar_t* kKey = L"建筑编号";

}  // namespace

int SetArchNoCounter(int next) {
  resbuf* chain = acutNewRb(70);
  // Group 70 holds 16 bits, so next must not exceed 32767.
  chain->resval.rint = static_cast<short>(next);
  const int result = ArxDistionary::Arx_AddNamedObjDict(kDictionary, kKey, chain);
  acutRelRb(chain);
  return result;
}

int GetArchNoCounter(int& next) {
  // Set before the lookup, so a drawing without the record proposes 1.
  next = 1;
  resbuf* raw = nullptr;
  if (!ArxDistionary::Arx_ReadNamedObjDict(kDictionary, kKey, raw)) return 0;
  ResbufChain chain(raw);
  int found = 0;
  for (const resbuf* item = chain.get(); item; item = item->rbnext) {
    if (item->restype != 70) continue;
    next = item->resval.rint;
    found = 1;
  }
  return found;
}
