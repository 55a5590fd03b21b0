/*
 * Brings a car drawing into the working drawing as a block and finds the size it takes there. The
 * block name derived from the path is the key: a name already present ends the work before the
 * file is read, so colouring reaches newly defined blocks alone. Measuring works on the block's id
 * and leaves no reference behind.
 */
#include "parking/library_car.h"

#include <algorithm>
#include <memory>

#include "base/ArxEntity.h"
#include "base/CArxBlock.h"
#include "db/blocktable.h"
#include "db/extents.h"
#include "db/open.h"
#include "ui/file.h"

namespace {

// Sizes below this make no usable scale divisor.
constexpr double kFlat = 1e-9;

void ColourBlockEntities(AcDbObjectId block, int colorIndex) {
  AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record) return;
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (record->newIterator(raw) != Acad::eOk || !raw) return;
  // The iterator from newIterator belongs to the caller, so the pointer deletes it on leaving.
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    ArxEntity::Arx_ChangeEntColor(id, colorIndex);
  }
}

}  // namespace

bool IsPlainFileName(const CString& name) {
  const CString trimmed = CString(name).Trim();
  return !trimmed.IsEmpty() && trimmed.FindOneOf(L"\\/:") < 0 && trimmed != L"." && trimmed != L"..";
}

CString CarBlockName(const CString& path) {
  CString name = korvelFileNameOf(path);
  name.Trim();
  // "car.dwg" becomes "car"; ".dwg" becomes empty, for which CarBlock returns a null id.
  if (name.GetLength() > 3) name = name.Left(name.GetLength() - 4);
  return name;
}

AcDbObjectId CarBlock(const CString& path, int colorIndex) {
  const CString name = CarBlockName(path);
  AcDbObjectId block;
  if (name.IsEmpty()) return block;
  if (CArxBlock::Arx_getBlockFromName(name, block) && !block.isNull()) return block;
  block = CArxBlock::Arx_wblockInster(path, name);
  if (!block.isNull() && colorIndex >= 0) ColourBlockEntities(block, colorIndex);
  return block;
}

bool CarBlockSize(AcDbObjectId block, double rotation, double& xSize, double& ySize) {
  xSize = ySize = 0;
  // Extents follow the axes, so the rotation counts: a 4 by 2 car turned a quarter measures 2 by
  // 4.
  const AcDbObjectId trial = CArxBlock::Arx_addblockspace(block, AcGePoint3d::kOrigin, 1.0, rotation);
  if (trial.isNull()) return false;
  AcDbExtents extents;
  bool measured = false;
  {
    // The inner scope closes the reference before it is erased, since erasing must open it for
    // write; the erase also comes before the failure return.
    AcDbObjectPointer<AcDbEntity> reference(trial, AcDb::kForRead);
    measured = reference && reference->getGeomExtents(extents) == Acad::eOk;
  }
  ArxEntity::Arx_EraseEntity(trial);
  if (!measured) return false;
  xSize = extents.maxPoint().x - extents.minPoint().x;
  ySize = extents.maxPoint().y - extents.minPoint().y;
  return xSize > kFlat && ySize > kFlat;
}
