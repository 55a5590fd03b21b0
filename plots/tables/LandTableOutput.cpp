/*
 * Sends a finished land table to the drawing, Word, Excel or a text file. For the drawing, the
 * table is first drawn at the origin and dragged as a preview, then erased and drawn afresh at the
 * picked point. The drag base point lives in the document data, because the drag callback has no
 * other way to receive it. The three exports are independent of each other and leave the caller's
 * cells unchanged.
 */
#include "plots/tables/LandTableOutput.h"

#include "base/ArxGroup.h"
#include "base/ArxTransClass.h"
#include "base/CArxDrawTable.h"
#include "common/CDlgExport.h"
#include "common/drag_translate.h"
#include "common/text_styles.h"
#include "common/word_table_export.h"
#include "pellmark/excel_oper.h"
#include "pellmark/notepad_oper.h"
#include "plots/CDocData.h"
#include "plots/PlotResources.h"
#include "ui/message_box.h"

namespace {

// The export chooser is the module's own copy of the shared dialog.
const PlotTemplateRegistration kExportChooser([](HINSTANCE module) { CDlgExport::AddTemplate(module, CDlgExport::kPlot); });

// Called once for the preview and once for the final table; the new entities are reported in ids
// so that the caller can drag or erase them.
void DrawTableAt(const LandTableDrawing& table, AcDbObjectId style, const AcGePoint3d& base,
                 AcArray<AcDbObjectId>& ids) {
  CArxDrawTable drawn;
  drawn.SetLayer(L"地块表");
  drawn.SetTextStyle(style);
  drawn.SetTextHeight(table.textHeight);
  drawn.SetDrawBasePoint(base);
  drawn.SetColWidth(table.widths);
  drawn.SetRowWidth(table.heights);
  // The table is const, so the drawing class gets a copy of the cells.
  CStringArray cells;
  cells.Copy(table.cells);
  drawn.SetTableData(cells);
  drawn.SetCaption(table.caption);
  drawn.SetCaptionTextHeight(2 * table.textHeight);
  if (!table.note.IsEmpty()) {
    drawn.SetTrailAnnotate(table.note);
    drawn.SetTrailAnnotateTextHeight(0.7 * table.textHeight);
  }
  drawn.DrawTable(ids);
}

// Moves the dragged table from the module's drag base point to the cursor.
int DragFromPlotBase(ads_point cursor, ads_matrix matrix) {
  return DragTranslateFrom(PlotDocData().m_ptDragBase, cursor, matrix);
}

}  // namespace

void DrawAndDragLandTable(const LandTableDrawing& table) {
  AcDbObjectId style;
  GetOrCreateTextStyle(L"地块", style);
  AcArray<AcDbObjectId> drawn;
  DrawTableAt(table, style, AcGePoint3d::kOrigin, drawn);
  // Must be set before the drag starts, since DragFromPlotBase reads it for each cursor position.
  // It is held in UCS coordinates, like the picked point.
  PlotDocData().m_ptDragBase = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d::kOrigin);
  ads_point picked;
  const int status = DragEntities(drawn, L"\n指定插入点:", DragFromPlotBase, picked);
  // Erasing comes before the status check, so the preview goes away on a cancel as well as on a
  // pick.
  ArxGroup::Arx_EraseWithEmptiedGroups(drawn);
  if (status != RTNORM) return;
  PlotDocData().m_ptDragBase = AcGePoint3d(picked[0], picked[1], picked[2]);
  AcArray<AcDbObjectId> again;
  // The pick is in UCS coordinates while the table is drawn in WCS, hence the conversion.
  DrawTableAt(table, style, ArxTransClass::Arx_UcsToWcsPoint(PlotDocData().m_ptDragBase), again);
}

std::optional<int> AskLandTableExport(CWnd& dialog, CWnd& button) {
  // GetWindowRect gives screen coordinates, and the chooser receives the anchor in these.
  RECT rect{};
  button.GetWindowRect(&rect);
  PlotResourceScope resources;
  CDlgExport chooser(&dialog, CDlgExport::kPlot);
  chooser.m_rcAnchor = rect;
  if (chooser.DoModal() != IDOK) return std::nullopt;
  return chooser.m_nSelect;
}

void ExportLandTableToWord(const CString& installFolder, const CString& templateName, const CStringArray& cells,
                           int rowWidth, int rows) {
  // The folder is joined without a separator, so installFolder has to end with a backslash; the
  // same holds for the text export.
  ExportRowsToWordTemplate(installFolder + L"模板\\" + templateName, cells, rowWidth, rows, 2);
}

void ExportLandTableToExcel(const CString& tableName, int columns, const CStringArray& cells) {
  CExcelOper excel;
  // When Excel cannot be started nothing is exported, and no message is shown from here.
  if (!excel.InitExcel()) return;
  excel.AddWorkBook();
  excel.SetTableName(tableName);
  CStringArray data;
  data.Copy(cells);
  excel.WriteToExcel(columns, data);
}

void ExportLandTableToText(const CString& installFolder, const CString& textName, int columnWidth, int columns,
                           const CStringArray& cells) {
  NotepadOper notepad;
  notepad.SetExportPara(columnWidth, installFolder + L"导出文件\\" + textName);
  CStringArray data;
  data.Copy(cells);
  if (!notepad.ExportToNotepad(columns, data)) korvelMessageBox(nullptr, notepad.FailureText(), L"导出到记事本", MB_OK);
}
