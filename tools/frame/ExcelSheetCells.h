#pragma once
// The block of a worksheet that the table maker imports. Columns 1 to C, C being the last column (at most 30)
// with a text in rows 1 to 15; rows 1 to R, R being the last row with a text in those columns before ten empty
// rows in a row (at most 5000). Blank texts count as empty; the texts themselves are taken as they are.
#include <functional>

#include "ui/array.h"
#include "ui/cstring.h"

// cellText(row, column), both counted from 1.
void ExcelSheetCells(const std::function<CString(int, int)>& cellText, int& R, int& C, CStringArray& cells);
