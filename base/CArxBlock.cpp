#include "base/CArxBlock.h"

#include <memory>

#include "base/ArxEntity.h"
#include "base/ModelSpaceAppend.h"
#include "base/close_guard.h"
#include "base/mirrored_scale.h"
#include "db/blockref.h"
#include "db/database.h"
#include "db/open.h"
#include "db/sortents.h"
#include "ge/scale3d.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(CArxBlock)

namespace {

// Sharing mode of a side drawing read for a block: others may read the file but not write it.
constexpr int kDenyWrite = 0x20;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

bool openBlocks(CloseGuard<AcDbBlockTable>& table, AcDb::OpenMode mode) {
  AcDbDatabase* db = working();
  return db && db->getBlockTable(table.put(), mode) == Acad::eOk;
}

AcDbObjectId addReference(AcDbObjectId block, const AcGePoint3d& position, const AcGeScale3d& scale,
                          double rotation) {
  auto reference = std::make_unique<AcDbBlockReference>();
  if (reference->setBlockTableRecord(block) != Acad::eOk || reference->setPosition(position) != Acad::eOk ||
      reference->setRotation(rotation) != Acad::eOk || reference->setScaleFactors(scale) != Acad::eOk)
    return AcDbObjectId::kNull;
  return appendToModelSpace(std::move(reference));
}

AcDbObjectId insertBlock(const CString& path, const CString& name, const AcGePoint3d& position,
                         const AcGeScale3d& scale, double rotation) {
  AcDbObjectId block;
  if (!CArxBlock::Arx_getBlockFromName(name, block)) block = CArxBlock::Arx_wblockInster(path, name);
  return block.isNull() ? AcDbObjectId::kNull : addReference(block, position, scale, rotation);
}

// Runs `visit` on the name of every block record that can be read; the number of records read.
template <typename Visit>
int forEachBlockName(Visit visit) {
  CloseGuard<AcDbBlockTable> table;
  if (!openBlocks(table, AcDb::kForRead)) return 0;
  AcDbBlockTableIterator* raw = nullptr;
  table->newIterator(raw);
  std::unique_ptr<AcDbBlockTableIterator> it(raw);
  int read = 0;
  for (; !it->done(); it->step()) {
    CloseGuard<AcDbBlockTableRecord> record;
    if (it->getRecord(record.put(), AcDb::kForRead) != Acad::eOk) continue;
    ++read;
    visit(CString(record->name().c_str()));
  }
  return read;
}

// Appends to the open definition a copy of each entity that can be opened and copied, in the order the drawing
// draws them, so that the block draws them so.
void appendCopies(AcDbBlockTableRecord* block, const AcArray<AcDbObjectId>& ids) {
  for (const AcDbObjectId& id : korvel::inDrawOrder(ids)) {
    AcDbEntity* copy = nullptr;
    {
      AcDbEntityPointer entity(id, AcDb::kForRead);
      if (!entity || entity->getTransformedCopy(AcGeMatrix3d::kIdentity, copy) != Acad::eOk || !copy) continue;
    }
    if (block->appendAcDbEntity(copy) == Acad::eOk)
      copy->close();
    else
      delete copy;
  }
}

AcDbObjectId makeBlock(const CString& name, const AcGePoint3d* origin, const AcArray<AcDbObjectId>& ids) {
  auto record = std::make_unique<AcDbBlockTableRecord>();
  AcDbObjectId id;
  {
    CloseGuard<AcDbBlockTable> table;
    if (!openBlocks(table, AcDb::kForWrite)) return AcDbObjectId::kNull;
    if (record->setName(name) != Acad::eOk || table->add(id, record.get()) != Acad::eOk) return AcDbObjectId::kNull;
  }
  CloseGuard<AcDbBlockTableRecord> block(record.release());
  appendCopies(block.get(), ids);
  if (origin) block->setOrigin(*origin);
  return id;
}

}  // namespace

AcDbObjectId CArxBlock::Arx_wblockInster(CString path, CString name) {
  AcDbDatabase* db = working();
  if (!db) return AcDbObjectId::kNull;
  AcDbDatabase side(false, true);
  if (side.readDwgFile(path, kDenyWrite, false, nullptr) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId block;
  if (db->insert(block, name, &side, true) != Acad::eOk) return AcDbObjectId::kNull;
  return block;
}

AcDbObjectId CArxBlock::Arx_addblockspace(AcDbObjectId block, AcGePoint3d position, double scale, double rotation) {
  return addReference(block, position, AcGeScale3d(scale, scale, scale), rotation);
}

AcDbObjectId CArxBlock::Arx_addblockspace(AcDbObjectId block, AcGePoint3d position, double xScale, double yScale,
                                          double rotation) {
  return addReference(block, position, AcGeScale3d(xScale, yScale, 1.0), rotation);
}

AcDbObjectId CArxBlock::Arx_InsertBlock(CString path, CString name, AcGePoint3d position, double scale,
                                        double rotation) {
  return insertBlock(path, name, position, AcGeScale3d(scale, scale, scale), rotation);
}

AcDbObjectId CArxBlock::Arx_InsertBlock(CString path, CString name, AcGePoint2d position, double scale,
                                        double rotation) {
  return Arx_InsertBlock(path, name, AcGePoint3d(position.x, position.y, 0.0), scale, rotation);
}

AcDbObjectId CArxBlock::Arx_InsertBlock(CString path, CString name, AcGePoint3d position, double xScale,
                                        double yScale, double rotation) {
  return insertBlock(path, name, position, AcGeScale3d(xScale, yScale, 1.0), rotation);
}

int CArxBlock::Arx_getAllBlockName(CStringArray& names) {
  names.RemoveAll();
  const int read = forEachBlockName([&names](const CString& name) {
    CString key = name;
    key.Trim();
    key.MakeUpper();
    if (key.IsEmpty() || key.Find(L"*MODEL_SPACE") >= 0 || key.Find(L"*PAPER_SPACE") >= 0) return;
    names.Add(name);
  });
  return read > 0 ? 1 : 0;
}

void CArxBlock::Arx_GetCBlockNameArr(CStringArray& names) {
  names.RemoveAll();
  forEachBlockName([&names](const CString& name) {
    CString upper = name;
    upper.MakeUpper();
    if (upper.Find(L"PAPER_SPACE") >= 0 || upper.Find(L"MODEL_SPACE") >= 0) return;
    names.Add(upper);
  });
}

int CArxBlock::Arx_getBlockFromName(CString name, AcDbObjectId& block) {
  block.setNull();
  CloseGuard<AcDbBlockTable> table;
  if (!openBlocks(table, AcDb::kForRead)) return 0;
  return table->getAt(name, block) == Acad::eOk ? 1 : 0;
}

int CArxBlock::Arx_GetBlockInsertPoint(AcDbObjectId reference, AcGePoint3d& position) {
  AcDbObjectPointer<AcDbBlockReference> ref(reference, AcDb::kForRead);
  if (!ref) return 0;
  position = ref->position();
  return 1;
}

int CArxBlock::Arx_getBlockName(AcDbObjectId reference, CString& name) {
  name = L"";
  AcDbObjectId blockId;
  {
    AcDbObjectPointer<AcDbBlockReference> ref(reference, AcDb::kForRead);
    if (!ref) return 0;
    blockId = ref->blockTableRecord();
  }
  AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  if (!block) return 0;
  name = block->name().c_str();
  return 1;
}

int CArxBlock::Arx_ModifyBlockRefPoint(AcDbObjectId reference, double scale) {
  AcDbObjectPointer<AcDbBlockReference> ref(reference, AcDb::kForWrite);
  return ref && ref->setScaleFactors(ScaleKeepingMirrors(ref->scaleFactors(), scale)) == Acad::eOk ? 1 : 0;
}

int CArxBlock::Arx_ReplaceBlockID(AcDbObjectId reference, AcDbObjectId block) {
  AcDbObjectPointer<AcDbBlockReference> ref(reference, AcDb::kForWrite);
  return ref && ref->setBlockTableRecord(block) == Acad::eOk ? 1 : 0;
}

int CArxBlock::Arx_WBlock(CString path, AcGePoint3d basePoint, AcArray<AcDbObjectId> ids) {
  AcDbDatabase* db = working();
  if (ids.isEmpty() || !db) return 0;
  AcDbDatabase* raw = nullptr;
  if (db->wblock(raw, ids, basePoint) != Acad::eOk) return 0;
  std::unique_ptr<AcDbDatabase> out(raw);
  return out->saveAs(path, true, AcDb::kDHL_1027, nullptr) == Acad::eOk ? 1 : 0;
}

AcDbObjectId CArxBlock::Arx_MakeBlock(CString name, AcArray<AcDbObjectId> ids) { return makeBlock(name, nullptr, ids); }

AcDbObjectId CArxBlock::Arx_MakeBlock(CString name, AcGePoint3d origin, AcArray<AcDbObjectId> ids) {
  return makeBlock(name, &origin, ids);
}
