#pragma once
// Building a drawing in a side database, as the plan-layout sheet is built: rectangles, lines, texts, text styles
// and drawings inserted as blocks, all in the model space of the database given.
#include "db/database.h"
#include "db/entity.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// Appends the entity to the model space of db (the entity is closed on success).
Acad::ErrorStatus AppendToModelSpaceOfDb(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& result);
// A closed lightweight polyline through p1, (p2.x, p1.y), p2, (p1.x, p2.y), constant width, linetype "Continuous".
AcDbObjectId AddRectangleToDb(AcDbDatabase* db, const AcGePoint3d& p1, const AcGePoint3d& p2, double width);
// A line, linetype "Continuous".
void AddLineToDb(AcDbObjectId& result, AcDbDatabase* db, const AcGePoint3d& p1, const AcGePoint3d& p2);
// A single-line text, width factor 0.7, aligned at the position by `align`: 1 left-middle, 2 centre-middle,
// 3 right-middle, 4 centre-bottom, 5 centre-top, 6 right-bottom, 7 left-bottom, any other left-middle.
void AddTextToDb(AcDbDatabase* db, const AcGePoint3d& position, const CString& text, double height, double rotation,
                 int align, int colour, AcDbObjectId style, AcDbObjectId& result);
// The text style `name` with the TrueType face (no bold or italic), made or updated; 1 on success.
int GetOrCreateTrueTypeStyleInDb(AcDbDatabase* db, const CString& name, const CString& typeface, AcDbObjectId& result);
// The text style "HZ" with the font file "txt.shx" and no big font, made or updated; 1 on success.
int GetOrCreateShxStyleInDb(AcDbDatabase* db, AcDbObjectId& result);
// A reference of the drawing as the block `blockName` (loaded into db first when db has no such block) at the
// position with the scales (sx, sy, 1) and the rotation; the null id when db is null or the drawing cannot be
// read and inserted.
void InsertDrawingAsBlockInDb(AcDbObjectId& result, AcDbDatabase* db, const CString& dwgPath, const CString& blockName,
                              const AcGePoint3d& position, double sx, double sy, double rotation);
