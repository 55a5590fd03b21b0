#pragma once
// Drawing-wide records: xrecords filed under a key in a named sub-dictionary of the working drawing's
// named-object dictionary (the drawing-scale record, the building and plot counters, saved views).
#include "base/base_export.h"
#include "rx/resbuf.h"
#include "ui/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxDistionary {
  KORVEL_BASE_STATIC_CLASS(ArxDistionary)

  // The record's data become a copy of the chain, which stays the caller's. The sub-dictionary and the
  // xrecord are made when missing.
  static int Arx_AddNamedObjDict(const ACHAR* dictName, const ACHAR* key, resbuf*& chain);
  // Appends the chain after the stored data. On return the chain argument is the head of the combined
  // chain (a copy of the old items followed by the caller's), which the caller releases once.
  static int Arx_PasteNamedObjDict(const ACHAR* dictName, const ACHAR* key, resbuf*& chain);
  // A copy of the record's data; null and 0 when the sub-dictionary or the key is missing.
  static int Arx_ReadNamedObjDict(const ACHAR* dictName, const ACHAR* key, resbuf*& chain);
  // Erases the record and its key, and the sub-dictionary once it is empty. 1 only when the record existed.
  static int Arx_DeleteNamedObjDict(const ACHAR* dictName, const ACHAR* key);
  // The entry names of the sub-dictionary, in its order. The result is always 0.
  static int Arx_ReadDictRecNameArr(const ACHAR* dictName, CStringArray& names);
};
