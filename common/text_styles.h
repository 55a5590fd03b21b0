#pragma once
// Text styles of the working drawing made by name for the modules' labels and tables.
#include "db/objectid.h"
#include "ui/cstring.h"

// The id of the named style; a missing one is added with the font file "宋体". 1 when found or added.
int GetOrCreateTextStyle(CString name, AcDbObjectId& id);
// Creates the style or updates its font and height. A font naming an ".SHX" file (in any case) becomes the
// style's font file, any other the style's typeface; the font is stored in upper case. A new style gets the
// width factor 0.8; an existing one keeps its own. 1 on success.
int SetupTextStyle(CString name, CString font, double height);
// The named style; a missing one is made with the font file "宋体", the drawing's scale text height as its size
// and width factor 0.8. An existing style is used as it is. 1 when found or added.
int GetOrCreateScaledTextStyle(CString name, AcDbObjectId& id);
