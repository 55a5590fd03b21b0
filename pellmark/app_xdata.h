#pragma once
// ArxDbgAppXdataX: the record of one registered application on one drawing object, a set of string keys with
// string values held in memory. Every module writes and reads its records (road centre lines, buildings, plots,
// pipes, ...) through this class, so the layout below is shared by all of them:
//
//   (1001 . application)
//   (1002 . "{") (1000 . key) (1000 . value) ... (1002 . "}")      one group per key, in the order keys were set
//
// A value whose text would not fit one xdata string (255 bytes in a drawing file) continues in further 1000
// items of the same group; a reader joins them. Keys and values travel as whole strings, so no character of a
// value (separators, braces, Chinese text) can disturb the record.
#include <string>
#include <utility>
#include <vector>

#include "db/objectid.h"
#include "pellmark/pellmark_export.h"
#include "rx/errors.h"
#include "ui/cstring.h"

class AcDbDatabase;
class AcDbObject;

class PELLMARK_EXPORT ArxDbgAppXdataX {
 public:
  // The database is where the application is registered for an object that is not yet in a drawing; an object
  // already in a drawing has it registered in its own.
  ArxDbgAppXdataX(const ACHAR* application, AcDbDatabase* database);

  const std::wstring& application() const { return application_; }

  // Sets or replaces a key in memory. False, with the record unchanged, for a null or empty key, a key longer than
  // one xdata string, or a null value.
  bool setString(const ACHAR* key, const ACHAR* value);
  // True and the value when the record holds the key; otherwise false and value untouched.
  bool getString(const ACHAR* key, CString& value) const;

  // Writes the record as the object's xdata of the application, replacing whatever the object held for it, and
  // registers the application when the drawing lacks it. A record with no keys removes the application's xdata.
  //   eNullObjectPointer  no object
  //   eNotOpenForWrite    the object is not open for write
  //   eWasErased          the object is erased
  //   eInvalidInput       the application name is not a valid name
  //   eXdataSizeExceeded  the object's xdata would pass 16 KB; the object is left as it was
  Acad::ErrorStatus setXdata(AcDbObject* object);
  // Opens the object for write, writes and closes it; an open that fails returns its status (eWasErased, ...).
  Acad::ErrorStatus setXdata(AcDbObjectId id);

  // Loads the object's xdata of the application, replacing the record's keys; the record keeps its own copy, so
  // the object may be closed before the keys are read. The record is emptied first, so after a failed load (or
  // from an object without the application's xdata) every key reads as missing.
  //   eNullObjectPointer  no object
  //   eNotOpenForRead     the object is not open
  Acad::ErrorStatus getXdata(const AcDbObject* object);
  // Opens the object for read, loads and closes it; an open that fails returns its status.
  Acad::ErrorStatus getXdata(AcDbObjectId id);

 private:
  std::wstring application_;
  AcDbDatabase* database_ = nullptr;
  std::vector<std::pair<std::wstring, std::wstring>> entries_;
};
