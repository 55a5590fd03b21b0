#pragma once
// The layout of a plot label: which captions and values go into which cell of its table, the table's size,
// its text height and the knock-out rectangle around it. Cells are row-major.
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

struct LabelGrid {
  int rows = 0;
  int cols = 0;
};

// "左右" (layout 0): 2k rows and ceil(n / k) columns; "上下" (layout 1): ceil(n / k) rows and 2k columns.
// k below 1 counts as 1.
LabelGrid LabelGridSize(int layout, int count, int perLine);

// Captions above their values: `cols` captions taken from the front of the list, then `cols` values, row
// pair after row pair, empty cells once a list is used up.
void LayoutLabelLeftRight(CStringArray captions, CStringArray values, int cols, CStringArray& cells);
// Captions beside their values: row i holds the pairs i, i + rows, i + 2 rows ... (k pairs per row), an
// empty pair past the end of the lists.
void LayoutLabelUpDown(const CStringArray& captions, const CStringArray& values, int rows, int perLine,
                       CStringArray& cells);

// The cells of a label in the chosen layout, with its grid.
LabelGrid LayoutLabel(int layout, int perLine, const CStringArray& captions, const CStringArray& values,
                      CStringArray& cells);

// The text height: the setting cut toward zero to a whole number, times 1000 below 100 in a drawing in
// millimetres (unit flag not 0).
double LabelTextHeight(double setting, int unitFlag);

// The rectangle of a label of width w and height h whose top-left corner is p, drawn as an open polyline
// back to p: p, (p.x, p.y - h), (p.x + w, p.y - h), (p.x + w, p.y), p.
AcArray<AcGePoint3d> LabelKnockOutRing(AcGePoint3d topLeft, double width, double height);

// The four bounding points of a text ordered into a ring: from the first, to whichever of the second and
// third lies more nearly level with it, then to whichever remaining point lies more nearly plumb with that
// one, then the last.
AcArray<AcGePoint3d> OrderTextBoxRing(const AcArray<AcGePoint3d>& box);
