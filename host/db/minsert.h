#pragma once
// AcDbMInsertBlock: a block reference repeated in rows and columns, as
// drawing files hold it (an INSERT under the marker AcDbMInsertBlock, or one
// of an older release with more than one row or column). The host keeps the
// grid and writes it back, and shows its block once for each copy: the
// copies lie the column spacing apart along the reference's turned X axis
// and the row spacing apart along its turned Y axis, in its plane.
#include <cstdint>
#include <vector>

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

  // A grid of no rows or columns (a damaged file's) shows one copy.
  std::uint64_t numCopies() const override;
  AcGeMatrix3d copyTransform(std::uint64_t index) const override;

 private:
  Adesk::UInt16 columns_ = 1, rows_ = 1;
};

// The copies at the corners of a reference's grid, each once (a single
// reference's own copy): every other copy lies between them, moved along
// the rows and columns, so that a box over these copies holds them all.
std::vector<std::uint64_t> acdbCornerCopies(const AcDbBlockReference& reference);
