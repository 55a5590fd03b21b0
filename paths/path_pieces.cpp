/*
 * Swaps a dragged path entity for its exploded pieces, and asks for start points. The path is
 * exploded and erased in one scope, which closes it before the pieces enter model space.
 */
#include "paths/path_pieces.h"

#include <memory>

#include "base/ArxEntity.h"
#include "base/ArxTransClass.h"
#include "db/open.h"
#include "ed/prompts.h"
#include "paths/AcDbPathEntity.h"

void ReplacePathByPieces(AcDbObjectId path, AcDbObjectId layer, AcDbObjectIdArray& ids) {
  ids.removeAll();
  AcDbVoidPtrArray pieces;
  {
    AcDbObjectPointer<AcDbEntity> entity(path, AcDb::kForWrite);
    auto* road = dynamic_cast<AcDbPathEntity*>(entity.object());
    if (!road) return;
    if (road->vertices().length() >= 2 && road->explode(pieces) != Acad::eOk) return;
    road->erase();
  }
  for (void* p : pieces) {
    // A piece that model space refuses is deleted here at the continue; an accepted one belongs to
    // the database and is only closed.
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(p));
    if (!layer.isNull()) piece->setLayer(layer, true, false);
    AcDbObjectId id;
    if (ArxEntity::Arx_addToModelSpace(piece.get(), id) != Acad::eOk) continue;
    piece.release()->close();
    ids.append(id);
  }
}

int GetStartPoint(const wchar_t* prompt, AcGePoint3d& start) {
  ads_point p;
  const int status = acedGetPoint(nullptr, prompt, p);
  if (status == RTNORM) start = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(p[0], p[1], p[2]));
  return status;
}
