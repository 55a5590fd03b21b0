#pragma once
// The extended data of one registered application on an object.
#include "base/base_export.h"
#include "db/objectid.h"
#include "rx/resbuf.h"

class KORVEL_BASE_EXPORT ArxXData {
  KORVEL_BASE_STATIC_CLASS(ArxXData)

  // Registers the application and replaces its xdata on the object by the chain. On return the chain
  // argument is the head of the stored chain (the 1001 item with the application name, then the caller's
  // items), which the caller releases once.
  static int Arx_AddObjXdata(AcDbObjectId objId, const ACHAR* appName, resbuf*& chain);
  // Appends the chain after the application's xdata; on return the chain argument is the head of the
  // combined chain, which the caller releases once.
  static int Arx_PasteObjXdata(AcDbObjectId objId, const ACHAR* appName, resbuf*& chain);
  // A copy of the application's xdata, starting with its 1001 item; null when the object has none.
  // 1 whenever the object could be opened.
  static int Arx_ReadObjXdata(AcDbObjectId objId, const ACHAR* appName, resbuf*& chain);
  // Removes the application's xdata from the object.
  static int Arx_DeleteObjXdata(AcDbObjectId objId, const ACHAR* appName);
};
