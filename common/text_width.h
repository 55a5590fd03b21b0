#pragma once
// The width of a line of text as the drawing measures it.
#include "db/objectid.h"
#include "ui/cstring.h"

// The width of one line of text in the style at the height (width factor 0.85), measured on a text put in
// model space and erased again; 10 when it cannot be measured.
void GetTextWidth(CString text, double height, AcDbObjectId textStyle, double& width);
