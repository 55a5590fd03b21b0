#pragma once
// AcDbXrecord: a chain of DXF-typed values (resbufs with group codes) kept
// in a dictionary, such as the drawing's scale record.
#include "db/dbobject.h"

class AcDbXrecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbXrecord);
  AcDbXrecord();
  ~AcDbXrecord() override;
  ACDB_DXF_FIELDS(AcDbXrecord)

  // A copy of the data; the caller frees it (acutRelRb). Null when empty.
  Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* db = nullptr) const;
  // Replaces the data with a copy of the chain. Items must carry DXF group
  // codes (not 0, 5, 100, 105, above 1071, or result-type codes).
  Acad::ErrorStatus setFromRbChain(const resbuf& chain, AcDbDatabase* db = nullptr);
  Acad::ErrorStatus setFromRbChain(const resbuf* chain, AcDbDatabase* db = nullptr);
  bool isXlateReferences() const { return true; }

 private:
  resbuf* data_ = nullptr;
};
