#pragma once
// What the road schedule and the curve element table do alike with their rows: the drawn table (text style
// "道路", the scale text height, columns as wide as the grid's), dragged from the origin into place, and the
// export to Word, Excel or a text file through the export chooser.
#include "common/table_grid.h"
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"
#include "ui/grid_ctrl.h"
#include "ui/wnd.h"

// The grid's look is every table dialog's (StyleTableGrid); the drawn columns take the grid's proportions with 18
// pixels to a row (TableColumnWidths).
// Every cell of the grid's rows from `firstRow` on, row by row, each trimmed.
void ReadRoadTableCells(const CGridCtrl& grid, int firstRow, CStringArray& cells);

// A table to draw: its cells row by row, column widths and row heights (their text height h is the scale text
// height, `heightOfRow(h)` fills `heights`), the layer and the caption ("" for none).
struct RoadTableDrawing {
  CStringArray cells;
  AcArray<double> widths;
  AcArray<double> heights;
  CString layer;
  CString caption;
};

// The scale text height as a double (5 when the drawing has no scale record).
double RoadTableTextHeight();
// The table of the headings (`headingRows` rows of `headingHeight` x h) above the grid's rows from `firstRow`
// on (1.8 x h each), its columns as wide as the grid's.
RoadTableDrawing MakeRoadTableDrawing(const CStringArray& headings, int headingRows, double headingHeight,
                                      const CGridCtrl& grid, int firstRow);
// Draws the table with its top-left corner at the world origin and drags it with "\n指定插入点:"; on a
// picked point the table is drawn again there, on cancel it stays at the origin.
void DrawAndDragRoadTable(RoadTableDrawing& table);

// A table to export: the template and text file names (under 模板 and 导出文件 of the install folder), the
// column count, the heading cells sent to Excel and the text file, and the body cells.
struct RoadTableExport {
  CString templateName;
  CString textName;
  int columns = 0;
  CStringArray headings;
  CStringArray body;
};

// The export of the headings and the grid's rows from `firstRow` on.
RoadTableExport MakeRoadTableExport(const CString& templateName, const CString& textName, const CStringArray& headings,
                                    const CGridCtrl& grid, int firstRow);
// Runs the export chooser over the button (screen rectangle of `button`) and exports where it says.
void ExportRoadTable(CWnd& dialog, CWnd& button, RoadTableExport& table);
// The three exports.
void ExportRoadTableToWord(const RoadTableExport& table);
void ExportRoadTableToExcel(const RoadTableExport& table);
void ExportRoadTableToNotepad(const RoadTableExport& table);
