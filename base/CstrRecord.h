#pragma once
// A record of named string fields: the names in the order they were added, one value per name. Names are
// compared exactly; a lookup finds the first field of a name.
#include "base/base_export.h"
#include "ui/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT CstrRecord {
 public:
  CstrRecord();
  // One field per name, every value empty; repeated names are kept.
  explicit CstrRecord(CStringArray& names);
  CstrRecord(const CstrRecord&) = delete;
  CstrRecord& operator=(const CstrRecord& other);
  virtual ~CstrRecord();

  void RemoveAll();
  int GetCount();
  // The index of the first field of the name; -1 when there is none.
  int FindField(CString name);
  // Overwrites the first field of the name, or appends the name with the value.
  void SetValue(CString name, CString value);
  // The index of the first field of the name with its value; -1 and "" when there is none.
  int GetValue(CString name, CString& value);
  // The value at the index; "" outside the values.
  CString GetValue(int index);

 private:
  int count_ = 0;
  CStringArray names_;
  CStringArray values_;
};
