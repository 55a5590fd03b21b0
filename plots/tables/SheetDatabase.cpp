/*
 * Builds entities in memory, sets them up and hands them to the model space of the caller's
 * database. The rectangle, line, text and block functions go through Append, which wraps
 * AppendToModelSpaceOfDb and settles who owns the entity; rectangles and lines are then reopened
 * by id to receive their linetype. The two style functions share SetUpStyle and differ only in the
 * callback that sets the font. Failure shows as a null id from the drawing functions and as 0 from
 * the style functions.
 */
#include "plots/tables/SheetDatabase.h"

#include <memory>

#include "base/close_guard.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/line.h"
#include "db/linetype.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/text.h"
#include "db/textstyle.h"

namespace {

// Gives an entity of db the linetype "Continuous" of db itself.
void SetContinuous(AcDbDatabase* db, AcDbObjectId entity) {
  // An object id belongs to one database, so the linetype is looked up in this database's own
  // table. If the table or the name cannot be found, the entity keeps the linetype it has.
  CloseGuard<AcDbLinetypeTable> table;
  AcDbObjectId linetype;
  if (db->getLinetypeTable(table.put(), AcDb::kForRead) != Acad::eOk ||
      table->getAt(L"Continuous", linetype) != Acad::eOk)
    return;
  AcDbObjectPointer<AcDbEntity> opened(entity, AcDb::kForWrite);
  if (opened.openStatus() == Acad::eOk) opened->setLinetype(linetype);
}

// Owns the entity from the call on: when appending fails the unique_ptr deletes it and the caller
// gets a null id.
AcDbObjectId Append(AcDbDatabase* db, std::unique_ptr<AcDbEntity> entity) {
  AcDbObjectId id;
  if (AppendToModelSpaceOfDb(db, entity.get(), id) != Acad::eOk) return AcDbObjectId();
  // The database owns the entity now, so the pointer is let go without deleting it.
  entity.release();
  return id;
}

// Finds the style or adds a new one, and lets `setUp` give it its font.
template <typename SetUp>
int SetUpStyle(AcDbDatabase* db, const CString& name, AcDbObjectId& result, SetUp&& setUp) {
  // Cleared first so that an early return cannot leave the caller's old id in place.
  result.setNull();
  if (!db) return 0;
  CloseGuard<AcDbTextStyleTable> table;
  if (db->getTextStyleTable(table.put(), AcDb::kForWrite) != Acad::eOk) return 0;
  // An existing style is changed in place and keeps its id. If that change fails the id stays in
  // `result`, so the return value, not the id, tells the outcome.
  if (table->getAt(name, result) == Acad::eOk) {
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(result, AcDb::kForWrite);
    return style.openStatus() == Acad::eOk && setUp(*style) == Acad::eOk ? 1 : 0;
  }
  auto style = std::make_unique<AcDbTextStyleTableRecord>();
  // Name and font are set before the record is added, so a refused font leaves no half-made style
  // in the table. Until the add succeeds the unique_ptr still deletes the record.
  if (style->setName(name) != Acad::eOk || setUp(*style) != Acad::eOk || table->add(result, style.get()) != Acad::eOk) {
    result.setNull();
    return 0;
  }
  // The table owns the record after the add; it only has to be closed here.
  style.release()->close();
  return 1;
}

}  // namespace

// With any status but eOk the entity is neither closed nor deleted here and stays the caller's,
// which Append relies on.
Acad::ErrorStatus AppendToModelSpaceOfDb(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& result) {
  result.setNull();
  if (!db || !entity) return Acad::eNullObjectPointer;
  CloseGuard<AcDbBlockTable> blocks;
  Acad::ErrorStatus status = db->getBlockTable(blocks.put(), AcDb::kForRead);
  if (status != Acad::eOk) return status;
  CloseGuard<AcDbBlockTableRecord> model;
  // Only the model space record gains an entity, so it alone is opened for writing.
  status = blocks->getAt(ACDB_MODEL_SPACE, model.put(), AcDb::kForWrite);
  if (status != Acad::eOk) return status;
  status = model->appendAcDbEntity(result, entity);
  if (status == Acad::eOk) entity->close();
  return status;
}

AcDbObjectId AddRectangleToDb(AcDbDatabase* db, const AcGePoint3d& p1, const AcGePoint3d& p2, double width) {
  auto outline = std::make_unique<AcDbPolyline>();
  // For p1 (0,0) and p2 (4,3) the corners are (0,0), (4,0), (4,3), (0,3). The closed flag supplies
  // the last side, so the first corner is not repeated; z is dropped.
  const AcGePoint2d corners[4] = {{p1.x, p1.y}, {p2.x, p1.y}, {p2.x, p2.y}, {p1.x, p2.y}};
  for (unsigned int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
  outline->setClosed(true);
  outline->setConstantWidth(width);
  const AcDbObjectId id = Append(db, std::move(outline));
  if (!id.isNull()) SetContinuous(db, id);
  return id;
}

void AddLineToDb(AcDbObjectId& result, AcDbDatabase* db, const AcGePoint3d& p1, const AcGePoint3d& p2) {
  result = Append(db, std::make_unique<AcDbLine>(p1, p2));
  if (!result.isNull()) SetContinuous(db, result);
}

void AddTextToDb(AcDbDatabase* db, const AcGePoint3d& position, const CString& text, double height, double rotation,
                 int align, int colour, AcDbObjectId style, AcDbObjectId& result) {
  struct Alignment {
    AcDb::TextHorzMode horz;
    AcDb::TextVertMode vert;
  };
  static const Alignment kAlignments[8] = {
      {AcDb::kTextLeft, AcDb::kTextVertMid},  {AcDb::kTextLeft, AcDb::kTextVertMid},
      {AcDb::kTextCenter, AcDb::kTextVertMid}, {AcDb::kTextRight, AcDb::kTextVertMid},
      {AcDb::kTextCenter, AcDb::kTextBottom},  {AcDb::kTextCenter, AcDb::kTextTop},
      {AcDb::kTextRight, AcDb::kTextBottom},   {AcDb::kTextLeft, AcDb::kTextBottom}};
  // Entry 0 serves every value outside 1 to 7, so align 9 or -1 reads within the table.
  const Alignment& a = kAlignments[align >= 1 && align <= 7 ? align : 0];
  auto label = std::make_unique<AcDbText>();
  label->setTextString(text);
  label->setHeight(height);
  label->setRotation(rotation);
  label->setWidthFactor(0.7);
  label->setColorIndex(static_cast<Adesk::UInt16>(colour));
  if (!style.isNull()) label->setTextStyle(style);
  // No entry pairs left with the baseline, so the text hangs from its alignment point rather than
  // its position; both are given the same point below.
  label->setHorizontalMode(a.horz);
  label->setVerticalMode(a.vert);
  label->setPosition(position);
  label->setAlignmentPoint(position);
  result = Append(db, std::move(label));
}

int GetOrCreateTrueTypeStyleInDb(AcDbDatabase* db, const CString& name, const CString& typeface, AcDbObjectId& result) {
  return SetUpStyle(db, name, result, [&typeface](AcDbTextStyleTableRecord& style) {
    return style.setFont(typeface, false, false, 0, 0);
  });
}

int GetOrCreateShxStyleInDb(AcDbDatabase* db, AcDbObjectId& result) {
  return SetUpStyle(db, L"HZ", result, [](AcDbTextStyleTableRecord& style) {
    const Acad::ErrorStatus status = style.setFileName(L"txt.shx");
    return status == Acad::eOk ? style.setBigFontFileName(L"") : status;
  });
}

void InsertDrawingAsBlockInDb(AcDbObjectId& result, AcDbDatabase* db, const CString& dwgPath, const CString& blockName,
                              const AcGePoint3d& position, double sx, double sy, double rotation) {
  result.setNull();
  if (!db) return;
  AcDbObjectId block;
  {
    // The block scope closes the table before db->insert has to add a block to it.
    CloseGuard<AcDbBlockTable> blocks;
    if (db->getBlockTable(blocks.put(), AcDb::kForRead) != Acad::eOk) return;
    if (blocks->getAt(blockName, block) != Acad::eOk) block.setNull();
  }
  // The file is read only when the name is new. A second call with the same block name reuses the
  // definition in db, even if dwgPath differs.
  if (block.isNull()) {
    // Created without the default contents, as readDwgFile needs an empty database to fill.
    AcDbDatabase drawing(false, true);
    if (drawing.readDwgFile(dwgPath) != Acad::eOk ||
        db->insert(block, blockName, &drawing) != Acad::eOk)
      return;
  }
  auto reference = std::make_unique<AcDbBlockReference>(position, block);
  // A scale or an angle no reference holds (0, not a number) inserts nothing rather than a drawing out of size.
  if (reference->setScaleFactors(AcGeScale3d(sx, sy, 1)) != Acad::eOk || reference->setRotation(rotation) != Acad::eOk)
    return;
  result = Append(db, std::move(reference));
}
