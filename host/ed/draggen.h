#pragma once
// Dragging a selection set: acedDragGen shows its prompt and hands every
// cursor position to the transform callback, which answers with the matrix
// that would move the set there; the set itself is left where it is. The
// drag ends with a point (RTNORM), a keyword of the pending acedInitGet
// (RTKWORD), Enter (RTNONE) or Esc (RTCAN). In a script, "drag x,y" lines
// are the cursor positions before the input that ends the drag.
#include "rx/resbuf.h"

using ads_matrix = ads_real[4][4];

// The cursor point and the point returned are in the current UCS.
int acedDragGen(const ads_name ss, const ACHAR* prompt, int cursor, int (*scnf)(ads_point pt, ads_matrix mt),
                ads_point result);
