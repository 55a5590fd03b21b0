#pragma once
// DRAWCURVEELETABLE: every curve element label of the drawing, once, in label order, with its five element
// values, shown in CDlgCurveTable to be drawn or exported.
#include "ui/array.h"
#include "ui/cstring.h"

// Ascending by a case-sensitive comparison of the texts (with one prefix, 10 sorts before 2).
void SortCurveLabels(CStringArray& labels);
// The value of an element text: what follows its first "=", the whole text when it holds none.
CString CurveElementCell(const CString& text);
// The six cells (label and five values) of every labelled curve of the drawing: labels gathered from the
// marked texts, each once whatever its letter case (the first met), sorted; a label without a record is
// left out.
void GatherCurveTableCells(CStringArray& cells);
// The command body.
void DrawCurveElementTable();
