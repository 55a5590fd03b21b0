/*
 * Lists the attributes of chosen plots, one grid row a plot, and exports them to Word with rows
 * and columns exchanged. The three ways of choosing (all, picked in the drawing, by class) each
 * gather ids and end in ShowPlots, which replaces the grid's content with the sorted plots and
 * their xdata values. The grid is the only store of the table here, and the export reads it as it
 * stands.
 */
#include "plots/tables/CDlgIndexTable.h"

#include "base/ArxSelectEntity.h"
#include "plots/CDlgSelPoltType.h"
#include "plots/CDocData.h"
#include "plots/PlotResources.h"
#include "plots/PlotSelection.h"
#include "plots/PlotXdata.h"
#include "plots/tables/LandTableGrid.h"
#include "plots/tables/LandTableOutput.h"
#include "plots/tables/LandTableTemplates.h"
#include "ui/resources.h"

namespace {

const LandTableForm kForm = {L"地块指标统计表", CLandTableDialog::IDC_DRAW_OTHER, 0, 1.8, 18, L"地块指标统计表.dot",
                             L"地块指标统计表.txt", 10, 0, true, 1, 1};

const wchar_t* const kTitles[CDlgIndexTable::kColumns] = {
    L"地块编号", L"地块类别", L"地块面积", L"地块平均标高", L"地块坡度", L"建筑密度", L"建筑控制高度",
    L"容积率",   L"绿地率",   L"人口密度", L"道路开口方向", L"用地分类", L"用地性质"};

const PlotTemplateRegistration kRegistration(&CDlgIndexTable::AddTemplate);

}  // namespace

CDlgIndexTable::CDlgIndexTable(CWnd* pParent) : CLandTableDialog(IDD, kForm, pParent) {
  MapCommand(IDC_ALL, &CDlgIndexTable::OnSelectAll);
  MapCommand(IDC_SELECT, &CDlgIndexTable::OnSelectPlots);
  MapCommand(IDC_BY_CLASS, &CDlgIndexTable::OnSelectByClass);
  MapCommand(IDC_CLASS, &CDlgIndexTable::OnPickClass);
}

void CDlgIndexTable::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(
      module, LandTableTemplate(IDD, L"地块指标表", 350, 233,
                                {{IDC_ALL, L"全部", 22, 21, 50, 13},
                                 {IDC_SELECT, L"选择", 146, 21, 50, 13},
                                 {IDC_CLASS, L"", 270, 21, 18, 13},
                                 {IDC_BY_CLASS, L"分类", 288, 21, 39, 13},
                                 {IDC_EXPORT, L"导出", 7, 218, 50, 13},
                                 {IDC_DRAW_OTHER, L"绘表", 234, 218, 50, 13},
                                 {IDCANCEL, L"取消", 291, 218, 50, 13}},
                                {8, 48, 333, 163}, 0,
                                {{IDC_GROUP, ControlKind::GroupBox, L"选择对象", WS_CHILD | WS_VISIBLE, 8, 6, 333, 37}}));
}

// Opens with the titles alone; plots come in when one of the selection buttons is used.
void CDlgIndexTable::InitGrid() { ResetGrid(); }

// The class button's caption is the class code itself: it is set here and in OnPickClass, and
// OnSelectByClass reads it back.
void CDlgIndexTable::AfterGridFill() { SetDlgItemText(IDC_CLASS, PlotDocData().m_strClass); }

void CDlgIndexTable::AnchorControls() {
  AddAnchor(IDCANCEL, BOTTOM_RIGHT);
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_RIGHT);
  AddAnchor(IDC_GROUP, TOP_LEFT, TOP_RIGHT);
  AddAnchor(IDC_EXPORT, BOTTOM_LEFT);
  AddAnchor(IDC_DRAW_OTHER, BOTTOM_RIGHT);
}

void CDlgIndexTable::ResetGrid() {
  static const int kWidths[kColumns] = {65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65};
  InitTitledGrid(1, kTitles, kWidths, kColumns, 20);
}

void CDlgIndexTable::AppendPlotRows(AcArray<AcDbObjectId> ids) {
  const int first = m_grid.GetRowCount();
  // Rows are added below those present: after ResetGrid first is 1, and 3 plots take rows 1 to 3.
  m_grid.SetRowCount(first + ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    PlotValues values;
    GetPlotXdata(ids[i], values);
    m_grid.SetRowHeight(first + i, 19);
    for (int c = 0; c < kColumns; ++c) m_grid.SetItemText(first + i, c, values[c]);
  }
  m_grid.Refresh();
}

void CDlgIndexTable::ShowPlots(AcArray<AcDbObjectId> plots) {
  // An empty choice leaves the table as it was.
  if (plots.isEmpty()) return;
  ResetGrid();
  // Sorting has to come before the rows are written; the array is passed by value, so the caller's
  // order stays.
  SortPlotsByNumber(plots, 1);
  AppendPlotRows(plots);
}

void CDlgIndexTable::OnSelectAll() {
  AcArray<AcDbObjectId> plots;
  SelectAllPlots(plots);
  ShowPlots(plots);
}

void CDlgIndexTable::OnSelectPlots() {
  // The editor command has to begin before the pick and be completed after it, so that input goes
  // to the drawing and then back to the dialog.
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择地块:", picked);
  AcArray<AcDbObjectId> plots;
  for (AcDbObjectId id : picked)
    if (IsPlot(id)) plots.append(id);
  CompleteEditorCommand(TRUE);
  ShowPlots(plots);
}

void CDlgIndexTable::OnSelectByClass() {
  CString code;
  GetDlgItemText(IDC_CLASS, code);
  AcArray<AcDbObjectId> plots;
  // The code comes from the button, but whether subclasses are included comes from the document
  // settings.
  SelectPlotsByClass(code, PlotDocData().m_bWithSubclasses, plots);
  ShowPlots(plots);
}

// The class picker over the dialog; its choice becomes the button's code (the settings keep theirs).
void CDlgIndexTable::OnPickClass() {
  PickedPlotClass picked;
  if (PickPlotClass(*this, nullptr, picked)) SetDlgItemText(IDC_CLASS, picked.code);
}

// One Word row per attribute from 地块类别 on: its title, then the plots left to right (each run as long as the
// grid has rows).
void CDlgIndexTable::ExportWord() {
  CStringArray cells;
  for (int c = 1; c < m_grid.GetColumnCount(); ++c)
    for (int r = 0; r < m_grid.GetRowCount(); ++r) {
      CString text = m_grid.GetItemText(r, c);
      cells.Add(text.Trim(L" \t"));
    }
  // The counts follow the exchanged layout: with 3 plots the grid has 4 rows and 13 columns, which
  // gives 12 runs of 4 cells, so the row count is passed first and the columns less one second.
  ExportLandTableToWord(m_strInstallPath, TemplateName(), cells, m_grid.GetRowCount(), m_grid.GetColumnCount() - 1);
}
