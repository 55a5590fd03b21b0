#pragma once
// The land tables leave their dialog as a table drawn into the drawing (layer "地块表", text style "地块") that
// the user drags into place, or as a Word document from a template of ours, an Excel workbook or a text file.
#include <optional>

#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"
#include "ui/wnd.h"

// A table to draw: cells row by row, column widths, row heights, its text height h, the caption above (at 2 h) and
// the note below (at 0.7 h, none when empty).
struct LandTableDrawing {
  CStringArray cells;
  AcArray<double> widths;
  AcArray<double> heights;
  double textHeight = 5.0;
  CString caption;
  CString note;
};

// Draws the table with its top-left corner at the world origin and drags it with "\n指定插入点:"; on a picked
// point it is drawn again there. Esc takes the table away again, leaving the drawing as it was.
void DrawAndDragLandTable(const LandTableDrawing& table);

// Asks where the table goes over the button that opened the chooser: 0 Word, 1 Excel, 2 text, any other Word;
// nothing when the chooser was cancelled.
std::optional<int> AskLandTableExport(CWnd& dialog, CWnd& button);

// Word: a new document from "模板\" + template under the install folder; its first table gets rows - 1 rows added
// (none when fewer than two) and table row 2 + i takes the `rowWidth` cells of row i of `cells`.
void ExportLandTableToWord(const CString& installFolder, const CString& templateName, const CStringArray& cells,
                           int rowWidth, int rows);
// Excel: the cells row by row, `columns` per row, in a workbook named after the table.
void ExportLandTableToExcel(const CString& tableName, int columns, const CStringArray& cells);
// Text: "导出文件\" + name under the install folder, replaced whole when it exists.
void ExportLandTableToText(const CString& installFolder, const CString& textName, int columnWidth, int columns,
                           const CStringArray& cells);
