/*
 * Shows the balance rows in a grid and derives two columns from the areas in it: the share of the
 * total and the area per person. The shares are computed in AfterGridFill, which needs the filled
 * grid, and the per-person figures again at each change of the population box. These figures and
 * the saved rows are read from the grid, not from m_cells, so changes made there count.
 */
#include "plots/tables/CDlgCityBuildPolt.h"

#include <cmath>
#include <cstdlib>

#include "plots/PlotResources.h"
#include "plots/tables/CityBuildLandTable.h"
#include "plots/tables/LandTableCatalogue.h"
#include "plots/tables/LandTableGrid.h"
#include "plots/tables/LandTableTemplates.h"
#include "ui/ddx.h"
#include "ui/message_box.h"
#include "ui/resources.h"

namespace {

const PlotTemplateRegistration kRegistration(&CDlgCityBuildPolt::AddTemplate);

const LandTableForm kForm = {L"城市建设用地平衡表", CLandTableDialog::IDC_DRAW_OTHER, 0, 1.8, 15,
                             L"城市建设用地平衡表.dot", L"城市建设用地平衡表.txt", 20, 5, false, 0, 1};

}  // namespace

CDlgCityBuildPolt::CDlgCityBuildPolt(CWnd* pParent) : CLandTableDialog(IDD, kForm, pParent) {
  // InitGrid sizes the grid from m_nRows, so it has to be set together with m_cells before the
  // grid is built.
  m_nRows = 0;
  MapControl(EN_CHANGE, IDC_POPULATION, &CDlgCityBuildPolt::OnPopulationChange);
  MapCommand(IDC_SAVE, &CDlgCityBuildPolt::SaveCityBuildLandTable);
}

void CDlgCityBuildPolt::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  korvelAddDialogTemplate(
      module, LandTableTemplate(IDD, L"城市建设用地平衡表", 308, 245,
                                {{IDC_ADD, L"添加", 10, 5, 50, 14},
                                 {IDC_REMOVE, L"移去", 68, 5, 50, 14},
                                 {IDC_SAVE, L"保存", 247, 5, 50, 14},
                                 {IDC_EXPORT, L"导出", 8, 227, 50, 14},
                                 {IDC_DRAW_OTHER, L"绘制", 188, 227, 50, 14},
                                 {IDCANCEL, L"取消", 246, 227, 50, 14}},
                                {9, 22, 288, 184}, 0,
                                {{IDC_POPULATION_LABEL, ControlKind::Static, L"规划期末人口:", kChild, 9, 213, 54, 9},
                                 {IDC_POPULATION, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_CENTER, 67,
                                  210, 66, 13}}));
}

void CDlgCityBuildPolt::DoDataExchange(CDataExchange* pDX) {
  CLandTableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_POPULATION, m_editPopulation);
}

void CDlgCityBuildPolt::AnchorControls() {
  AddAnchor(IDC_SAVE, TOP_RIGHT);
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_RIGHT);
  // The ids come from different enums, so each is made a UINT to give the braced list one element
  // type.
  for (UINT id : {UINT{IDC_POPULATION_LABEL}, UINT{IDC_POPULATION}, UINT{IDC_EXPORT}}) AddAnchor(id, BOTTOM_LEFT);
  for (UINT id : {UINT{IDC_DRAW_OTHER}, UINT{IDCANCEL}}) AddAnchor(id, BOTTOM_RIGHT);
}

// The population is shown as the whole number it is, so that a large one keeps every digit.
void CDlgCityBuildPolt::BeforeGridFill() {
  CString text;
  text.Format(L"%d", m_nPopulation);
  m_editPopulation.SetWindowText(text);
}

void CDlgCityBuildPolt::InitGrid() {
  static const int kWidths[kCityBuildLandColumns] = {50, 125, 75, 75, 75};
  // No titles are passed: the header row is part of m_cells, so m_nRows already counts it and
  // filling starts at row 0.
  InitTitledGrid(m_nRows, nullptr, kWidths, kCityBuildLandColumns, 22);
  FillLandTableGrid(m_grid, 0, m_cells);
}

// Shares of the body rows in the total of the rows that are no subclass of another row.
void CDlgCityBuildPolt::AfterGridFill() {
  // Row 0 is the header and the last row the total. With 10 rows the body is rows 1 to 8; with two
  // rows or fewer there is no body and nothing is computed.
  const int last = m_grid.GetRowCount() - 2;
  if (last < 1) return;
  std::vector<CString> codes;
  for (int r = 1; r <= last; ++r) codes.push_back(m_grid.GetItemText(r, 0));
  // codes[0] belongs to grid row 1. Leaving subclass rows out of the total keeps their area from
  // counting twice, once by itself and once in the parent row.
  const std::vector<bool> counted = TopLevelCityRows(codes);
  FillShareColumn(m_grid, 1, last, 2, 3, &counted);
}

void CDlgCityBuildPolt::OnPopulationChange() {
  FillPerCapitaColumn(m_grid, 1, 2, 4, m_editPopulation.GetValue(), L"合计");
}

CString CDlgCityBuildPolt::TrailNote() {
  CString note;
  // The format needs an int, so a fraction is cut off, and the sign is dropped: -1200.7 is printed
  // as 1200.
  note.Format(L"   规划期末人口:  %d ", std::abs(static_cast<int>(m_editPopulation.GetValue())));
  return note;
}

// Every row but the header and the total row, whatever place the total row has been moved to.
void CDlgCityBuildPolt::SaveCityBuildLandTable() {
  LandClassRows rows;
  for (int r = 1; r < m_grid.GetRowCount(); ++r) {
    const CString code = m_grid.GetItemText(r, 0);
    const CString name = m_grid.GetItemText(r, 1);
    CString bare = name;
    // Trim changes the string in place, so it works on the copy and the saved name keeps its own
    // spaces.
    if (bare.Trim() == kCityBuildLandTotalName) continue;
    // An empty cell is stored as one space, so no saved field is an empty string.
    rows.push_back({code.IsEmpty() ? CString(L" ") : code, name.IsEmpty() ? CString(L" ") : name});
  }
  if (!SaveCityBuildLandRows(rows)) return;
  MessageBox(L"保存成功!", L"城市建设用地平衡表", MB_OK);
}
