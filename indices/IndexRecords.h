#pragma once
// Readers of the records other modules leave on entities (planning red lines,
// buildings, land-use plots, road centre lines) and the collectors that find
// them in the drawing. Each reader opens the entity for read, takes a copy of
// the application's xdata, closes it and reads one key: 0 when the entity
// cannot be opened or the key is absent. The text readers empty their output
// first.
#include "db/objectid.h"
#include "ui/cstring.h"

int IsPlanRedLine(AcDbObjectId id);
int IsArchEntity(AcDbObjectId id);
int IsRoadEntity(AcDbObjectId id);
int ReadArchSort(AcDbObjectId id, CString& text);
int ReadArchJZArea(AcDbObjectId id, CString& text);
int ReadArchZDArea(AcDbObjectId id, CString& text);
int ReadPlotArea(AcDbObjectId id, CString& text);
int ReadPlotType(AcDbObjectId id, CString& text);
int ReadRoadWidth(AcDbObjectId id, CString& text);

// Empty the array, then every entity of the drawing carrying xdata of the
// application, in selection order.
void CollectRedLines(AcDbObjectIdArray& ids);
void CollectPlots(AcDbObjectIdArray& ids);
void CollectArchs(AcDbObjectIdArray& ids);

// A record text taken as a number: the leading number of the text, 0 when it
// starts with none.
double RecordNumber(const CString& text);
