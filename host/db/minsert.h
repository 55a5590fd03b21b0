#pragma once
// AcDbMInsertBlock: a block reference repeated in rows and columns, as
// drawing files hold it (an INSERT under the marker AcDbMInsertBlock, or one
// of an older release with more than one row or column). The host keeps the
// grid and writes it back; it draws, explodes and measures the first copy
// only.
#include "db/blockref.h"

class AcDbMInsertBlock : public AcDbBlockReference {
 public:
  ACRX_DECLARE_MEMBERS(AcDbMInsertBlock);
  AcDbMInsertBlock() = default;
  ACDB_DXF_FIELDS(AcDbMInsertBlock)

  Adesk::UInt16 columns() const { return columns_; }
  Adesk::UInt16 rows() const { return rows_; }
  double columnSpacing() const { return columnSpacing_; }
  double rowSpacing() const { return rowSpacing_; }

 private:
  Adesk::UInt16 columns_ = 1, rows_ = 1;
};
