#pragma once
// Records in an object's extension dictionary: xrecords filed under a key.
#include "base/base_export.h"
#include "db/objectid.h"
#include "rx/resbuf.h"

class KORVEL_BASE_EXPORT ArxXDict {
  KORVEL_BASE_STATIC_CLASS(ArxXDict)

  // The record's data become a copy of the chain, which stays the caller's. The extension dictionary and
  // the xrecord are made when missing.
  static int Arx_AddObjExtDict(AcDbObjectId objId, const ACHAR* key, resbuf*& chain);
  // Appends the chain after the stored data; on return the chain argument is the head of the combined
  // chain, which the caller releases once.
  static int Arx_PasteObjExtDict(AcDbObjectId objId, const ACHAR* key, resbuf*& chain);
  // A copy of the record's data; null and 0 when there is no extension dictionary or no such key.
  static int Arx_ReadObjExtDict(AcDbObjectId objId, const ACHAR* key, resbuf*& chain);
  // Erases the record and its key; an extension dictionary left empty stays on the object.
  static int Arx_DeleteObjExtDict(AcDbObjectId objId, const ACHAR* key);
};
