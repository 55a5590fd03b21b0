#pragma once
// The selection the terrain and schedule prompts share: what the user selects, or every entity on the layer of
// the first selected entity whose layer can be read.
#include "db/objectid.h"
#include "ui/array.h"

void SelectByWindowOrLayer(const wchar_t* prompt, bool byLayer, AcDbObjectIdArray& ids);
