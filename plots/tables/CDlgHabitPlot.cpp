/*
 * Gives the land-table frame the settings, dialog template and four headed columns of the
 * residential balance. The grid is built from the inherited m_nRows and m_cells, which must be in
 * place before InitGrid; the first cell lands in row 1, under the titles.
 */
#include "plots/tables/CDlgHabitPlot.h"

#include "plots/PlotResources.h"
#include "plots/tables/HabitLandTable.h"
#include "plots/tables/LandTableGrid.h"
#include "plots/tables/LandTableTemplates.h"
#include "ui/resources.h"

namespace {

// A namespace-scope constant, so its constructor runs by itself and no command has to add the
// template.
const PlotTemplateRegistration kRegistration(&CDlgHabitPlot::AddTemplate);

const LandTableForm kForm = {L"居住区用地平衡表", CLandTableDialog::IDC_DRAW, 1, 2.4, 18, L"居住区用地平衡表.dot",
                             L"居住区用地平衡表.txt", 25, 4, true, 1, 1};

}  // namespace

CDlgHabitPlot::CDlgHabitPlot(CWnd* pParent) : CLandTableDialog(IDD, kForm, pParent) {}

void CDlgHabitPlot::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(module, LandTableTemplate(IDD, L"居住区用地平衡表", 300, 185,
                                                    {{IDC_ADD, L"添加", 9, 5, 50, 14},
                                                     {IDC_REMOVE, L"移去", 67, 5, 50, 14},
                                                     {IDC_EXPORT, L"导出", 9, 167, 50, 14},
                                                     {IDC_DRAW, L"绘表", 180, 167, 50, 14},
                                                     {IDCANCEL, L"取消", 240, 167, 50, 14}},
                                                    {9, 22, 281, 139}, 0));
}

void CDlgHabitPlot::InitGrid() {
  static const wchar_t* const kTitles[kHabitLandColumns] = {L"用地", L"面积(公顷)", L"所占比例(%)", L"人均面积(m^2/人)"};
  static const int kWidths[kHabitLandColumns] = {150, 100, 100, 100};
  // m_nRows counts data rows only; the 1 added is the title row, so 8 data rows need 9 grid rows.
  InitTitledGrid(m_nRows + 1, kTitles, kWidths, kHabitLandColumns, 22);
  FillLandTableGrid(m_grid, 1, m_cells);
}
