#pragma once
// The block tools: ADDDELBLOCKREFOBJECT (edit the contents of one placed block), SCALEBLOCK, REPLACEBLOCK,
// MAKENONAMEBLOCK, DISPOSEALONGLINE (blocks at equal steps along curves), MODIFYBLOCKCOLOR and CALBLOCKNUM.
#include <memory>
#include <vector>

#include "db/entity.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "rx/errors.h"
#include "ui/cstring.h"

void AddDelBlockRefObject();
void ScaleBlock();
void ReplaceBlock();
void MakeNoNameBlock();
void DisposeAlongLine();
void ModifyBlockColor();
void CalBlockNum();

// The edit of ADDDELBLOCKREFOBJECT inside one undo group: 0 when the user backed out, when the new reference could
// not be made, or when it could not keep the old one's attributes or clip, which a line says (the caller then takes
// the group back), else 1: the block was rebuilt, with the old block's attribute definitions and the old
// reference's attributes and clip, or the reference could not be taken apart and stays as it was, which a line
// says (ending a script's run). What lies on a locked layer is left out of the selection of what to add or to
// delete; the block's own pieces on a locked layer go into the new block.
int EditBlockRefObjects(AcDbObjectId ref);
// A piece of a block reference taken apart, in the order its block draws it: an entity appended to model space,
// or, lying on a locked layer, one held out of the drawing, since from model space it could not be erased again;
// or an entity of the drawing added to the block (`added`), which keeps its own place in the draw order.
struct BlockPiece {
  AcDbObjectId id;
  std::unique_ptr<AcDbEntity> held;
  bool added = false;
};
// Replaces the reference in model space by the entities of its block, placed where it shows them, its block's
// attribute definitions among them (the reference's attributes and clip are the caller's to keep): the pieces. A
// reference that cannot be taken apart (an entity that cannot take its place, or it cannot be erased, on a locked
// layer) stays as it was, nothing appended: the status says why.
Acad::ErrorStatus ExplodeBlockRefToModelSpace(AcDbObjectId ref, std::vector<BlockPiece>& pieces);
// The definition behind a block reference; 1 when there is one.
int GetBlockRefDefinition(AcDbObjectId ref, AcDbObjectId& block);
// How many block references anywhere in the drawing point directly at the definition; 1 on success.
int CountBlockReferences(AcDbObjectId block, int& count);
