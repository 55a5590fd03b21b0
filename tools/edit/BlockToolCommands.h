#pragma once
// The block tools: ADDDELBLOCKREFOBJECT (edit the contents of one placed block), SCALEBLOCK, REPLACEBLOCK,
// MAKENONAMEBLOCK, DISPOSEALONGLINE (blocks at equal steps along curves), MODIFYBLOCKCOLOR and CALBLOCKNUM.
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

// The edit of ADDDELBLOCKREFOBJECT inside one undo group: 0 when the user backed out, or when the rebuilt
// reference could not keep the old one's attributes or clip, which a line says (the caller then takes the group
// back), else 1: the block was rebuilt, with the old block's attribute definitions and the old reference's
// attributes and clip, or the reference could not be taken apart and stays as it was, which a line says (ending
// a script's run).
int EditBlockRefObjects(AcDbObjectId ref);
// Replaces the reference in model space by the entities of its block, placed where it shows them, its block's
// attribute definitions among them (the reference's attributes and clip are the caller's to keep); pieces
// receives those that were appended. A reference that cannot be taken apart (an entity that cannot take its
// place, or it cannot be erased, on a locked layer) stays as it was, nothing appended: the status says why.
Acad::ErrorStatus ExplodeBlockRefToModelSpace(AcDbObjectId ref, AcArray<AcDbObjectId>& pieces);
// The definition behind a block reference; 1 when there is one.
int GetBlockRefDefinition(AcDbObjectId ref, AcDbObjectId& block);
// How many block references anywhere in the drawing point directly at the definition; 1 on success.
int CountBlockReferences(AcDbObjectId block, int& count);
