/*
 * Files a block reference's grid and works out where its copies stand. Copies are numbered from 0,
 * row by row, and a count of 0 is taken as 1; the transform and the corner list both depend on
 * this.
 */
#include "db/minsert.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(AcDbMInsertBlock, AcDbBlockReference, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, INSERT,
                        AcDb);
ACDB_REGISTER_CLASS(AcDbMInsertBlock)

Acad::ErrorStatus AcDbMInsertBlock::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  fileReferenceFields(f, L"AcDbMInsertBlock");
  f.integer(70, columns_, static_cast<Adesk::UInt16>(1));
  f.integer(71, rows_, static_cast<Adesk::UInt16>(1));
  f.real(44, columnSpacing_, 0.0);
  f.real(45, rowSpacing_, 0.0);
  return f.filerStatus();
}

std::uint64_t AcDbMInsertBlock::numCopies() const {
  // Widened first, as 65535 * 65535 does not fit a signed 32-bit int.
  return std::uint64_t{std::max<Adesk::UInt16>(columns_, 1)} * std::max<Adesk::UInt16>(rows_, 1);
}

AcGeMatrix3d AcDbMInsertBlock::copyTransform(std::uint64_t index) const {
  const std::uint64_t columns = std::max<Adesk::UInt16>(columns_, 1);
  // With 4 columns, copy 6 stands in column 2 of row 1.
  AcGeVector3d offset(static_cast<double>(index % columns) * columnSpacing_,
                      static_cast<double>(index / columns) * rowSpacing_, 0.0);
  offset.rotateBy(rotation(), AcGeVector3d::kZAxis);
  if (!normal().isEqualTo(AcGeVector3d::kZAxis)) offset.transformBy(AcGeMatrix3d::planeToWorld(normal()));
  // The offset is applied after the block's own transform, so the reference's scale does not
  // stretch the spacing.
  return AcGeMatrix3d::translation(offset) * blockTransform();
}

std::vector<std::uint64_t> acdbCornerCopies(const AcDbBlockReference& reference) {
  const auto* grid = AcDbMInsertBlock::cast(&reference);
  if (!grid) return {0};
  const std::uint64_t columns = std::max<Adesk::UInt16>(grid->columns(), 1);
  const std::uint64_t last = grid->numCopies() - 1, lastRow = last - (columns - 1);
  // 4 columns by 3 rows give 0, 3, 8, 11.
  std::vector<std::uint64_t> corners{0, columns - 1, lastRow, last};
  // Sorting brings equal corners together for unique: a single row's 0, 3, 0, 3 becomes 0, 3.
  std::sort(corners.begin(), corners.end());
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  return corners;
}
