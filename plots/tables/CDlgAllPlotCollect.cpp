/*
 * Supplies what sets this summary apart on the land-table frame: its form settings, its dialog
 * template and its grid headings. The cell texts come from the inherited m_cells and m_nRows,
 * which must be set before InitGrid runs.
 */
#include "plots/tables/CDlgAllPlotCollect.h"

#include "plots/PlotResources.h"
#include "plots/tables/AllPlotCollectTable.h"
#include "plots/tables/LandTableGrid.h"
#include "plots/tables/LandTableTemplates.h"
#include "ui/resources.h"

namespace {

// Built during static initialisation, so AddTemplate is handed over without a call from any
// command.
const PlotTemplateRegistration kRegistration(&CDlgAllPlotCollect::AddTemplate);

const LandTableForm kForm = {L"总体规划用地汇总表", CLandTableDialog::IDC_DRAW, 1, 2.4, 18, L"总体规划用地汇总表.dot",
                             L"总体规划用地汇总表.txt", 25, 3, true, 1, 1};

}  // namespace

CDlgAllPlotCollect::CDlgAllPlotCollect(CWnd* pParent) : CLandTableDialog(IDD, kForm, pParent) {}

void CDlgAllPlotCollect::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(module, LandTableTemplate(IDD, L"总体规划用地汇总表", 300, 211,
                                                    {{IDC_ADD, L"添加", 9, 4, 50, 14},
                                                     {IDC_REMOVE, L"移去", 67, 4, 50, 14},
                                                     {IDC_EXPORT, L"导出", 8, 194, 50, 14},
                                                     {IDC_DRAW, L"绘表", 180, 194, 50, 14},
                                                     {IDCANCEL, L"取消", 240, 194, 50, 14}},
                                                    {9, 21, 281, 167}, IDC_DRAW));
}

void CDlgAllPlotCollect::InitGrid() {
  static const wchar_t* const kTitles[kAllPlotCollectColumns] = {L"类别名称", L"面积(公顷)", L"占总体规划用地面积比例(%)"};
  static const int kWidths[kAllPlotCollectColumns] = {120, 90, 170};
  // The extra row is the title row 0, so the data starts at row 1; 5 data rows make a grid of 6.
  InitTitledGrid(m_nRows + 1, kTitles, kWidths, kAllPlotCollectColumns, 22);
  FillLandTableGrid(m_grid, 1, m_cells);
}
