#pragma once
// Plot areas as the plot record stores them: hectares, "%0.4f".
#include "ui/cstring.h"

// The area in square drawing units as hectares: divided by 10000 in a drawing in metres (unit flag 0), by 1e10
// in one in millimetres.
double DrawingAreaToHectares(double area, int unitFlag);
// The same as the record's text.
CString HectaresText(double area, int unitFlag);
