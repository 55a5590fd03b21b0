/*
 * Runs the village or market-town land table as a dialog over the shared land-table frame. The
 * caller sets the cells, row count, m_nVillage and both populations before the dialog opens; the
 * frame then calls BeforeGridFill, InitGrid and AfterGridFill in that order. Columns 2 to 4 hold
 * area, share and per-person area for the existing state, and columns 5 to 7 the same for the
 * plan. Typing a population recomputes the per-person column of its half, and drawing reads both
 * boxes back into the members through TrailNote.
 */
#include "plots/tables/CDlgVillagePlotTable.h"

#include <cstdlib>

#include "plots/PlotResources.h"
#include "plots/tables/LandTableGrid.h"
#include "plots/tables/LandTableTemplates.h"
#include "plots/tables/VillageTownTable.h"
#include "ui/ddx.h"
#include "ui/resources.h"

namespace {

const PlotTemplateRegistration kRegistration(&CDlgVillagePlotTable::AddTemplate);

// The grid holds body rows only, hence the zeros: nothing is cut from the front for Word, rows can
// be deleted from row 0 on, and no title row is taken off the body count. The title and the two
// file names given here are overridden below, because they depend on m_nVillage.
const LandTableForm kForm = {L"村庄用地计算表", CLandTableDialog::IDC_DRAW_OTHER, 2, 2.2, 15, L"村庄用地计算表.dot",
                             L"村庄用地计算表.txt", 15, 0, true, 0, 0};

ControlTemplate Label(int id, const wchar_t* text, int x, int y, int cx, int cy) {
  return {id, ControlKind::Static, text, WS_CHILD | WS_VISIBLE, x, y, cx, cy};
}

ControlTemplate Etched(DWORD style, int x, int y, int cx, int cy) {
  return {0xffff, ControlKind::Static, L"", WS_CHILD | WS_VISIBLE | style, x, y, cx, cy};
}

}  // namespace

CDlgVillagePlotTable::CDlgVillagePlotTable(CWnd* pParent) : CLandTableDialog(IDD, kForm, pParent) {
  // The frame starts with one row for a title; this grid has none, so it stays empty unless the
  // caller sets a row count.
  m_nRows = 0;
  MapControl(EN_CHANGE, IDC_EXISTING, &CDlgVillagePlotTable::OnExistingChange);
  MapControl(EN_CHANGE, IDC_PLANNED, &CDlgVillagePlotTable::OnPlannedChange);
}

void CDlgVillagePlotTable::AddTemplate(HINSTANCE module) {
  constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_CENTER;
  std::vector<ControlTemplate> extra = {
      Etched(SS_ETCHEDFRAME, 9, 24, 345, 43), Etched(SS_ETCHEDHORZ, 103, 45, 251, 1),
      Etched(SS_ETCHEDVERT, 37, 26, 1, 41),   Etched(SS_ETCHEDVERT, 102, 25, 1, 40),
      Etched(SS_ETCHEDVERT, 236, 27, 1, 39),  Label(0xffff, L"代号", 17, 42, 18, 10),
      Label(0xffff, L"用地名称", 55, 41, 36, 10), Label(0xffff, L"现状", 107, 35, 18, 10),
      Label(0xffff, L"规划", 239, 35, 18, 10)};
  for (int half = 0; half < 2; ++half) {
    // Label positions of the two halves: the existing state starts at x 107 and the plan at x 239,
    // each with area, share and per-person headings that stand above the grid in place of a title
    // row.
    const int x[2][3] = {{107, 150, 188}, {239, 280, 308}};
    extra.push_back(Label(0xffff, L"面积(ha)", x[half][0], 51, 36, 10));
    extra.push_back(Label(0xffff, L"比例(%)", x[half][1], 52, 32, 10));
    extra.push_back(Label(0xffff, L"人均(m2/人)", x[half][2], 51, 44, 10));
  }
  extra.push_back(Label(IDC_EXISTING_LABEL, L"现状:", 10, 224, 21, 10));
  extra.push_back({IDC_EXISTING, ControlKind::Edit, L"", kEdit, 33, 222, 41, 13});
  extra.push_back(Label(IDC_EXISTING_UNIT, L"人口", 80, 225, 18, 10));
  extra.push_back(Label(IDC_PLANNED_LABEL, L"规划:", 107, 225, 21, 10));
  extra.push_back({IDC_PLANNED, ControlKind::Edit, L"", kEdit, 131, 223, 41, 13});
  extra.push_back(Label(IDC_PLANNED_UNIT, L"人口", 177, 226, 18, 9));
  korvelAddDialogTemplate(module, LandTableTemplate(IDD, L"村庄用地计算表", 364, 257,
                                                    {{IDC_ADD, L"添加", 9, 5, 50, 14},
                                                     {IDC_REMOVE, L"移去", 67, 5, 50, 14},
                                                     {IDC_EXPORT, L"导出", 9, 241, 50, 14},
                                                     {IDC_DRAW_OTHER, L"绘制", 246, 240, 50, 14},
                                                     {IDCANCEL, L"取消", 305, 240, 50, 14}},
                                                    {9, 66, 345, 152}, 0, std::move(extra)));
}

void CDlgVillagePlotTable::DoDataExchange(CDataExchange* pDX) {
  CLandTableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXISTING, m_editExisting);
  DDX_Control(pDX, IDC_PLANNED, m_editPlanned);
}

void CDlgVillagePlotTable::AnchorControls() {
  // Anchored to the left edge at top and bottom, the grid grows in height but keeps its width, and
  // the controls below it move with the bottom edge.
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_LEFT);
  for (UINT id : {UINT{IDC_EXISTING_LABEL}, UINT{IDC_EXISTING}, UINT{IDC_EXISTING_UNIT}, UINT{IDC_PLANNED_LABEL},
                  UINT{IDC_PLANNED}, UINT{IDC_PLANNED_UNIT}, UINT{IDC_EXPORT}, UINT{IDC_DRAW_OTHER}, UINT{IDCANCEL}})
    AddAnchor(id, BOTTOM_LEFT);
}

// Runs before the grid is filled, so the members must already hold the populations when the dialog
// opens.
void CDlgVillagePlotTable::BeforeGridFill() {
  SetWindowText(DrawnTitle());
  CString text;
  text.Format(L"%d", m_nExistingPopulation);
  m_editExisting.SetWindowText(text);
  text.Format(L"%d", m_nPlannedPopulation);
  m_editPlanned.SetWindowText(text);
}

void CDlgVillagePlotTable::InitGrid() {
  static const int kWidths[kVillageTownColumns] = {40, 100, 70, 60, 70, 70, 60, 70};
  InitTitledGrid(m_nRows, nullptr, kWidths, kVillageTownColumns, 20);
  // InitTitledGrid makes row 0 a fixed title row; here row 0 is the first body row, so that is
  // undone before the cells are filled in from row 0.
  m_grid.SetFixedRowCount(0);
  FillLandTableGrid(m_grid, 0, m_cells);
}

void CDlgVillagePlotTable::AfterGridFill() {
  const int last = m_grid.GetRowCount() - 1;
  // With no rows the last index is -1, and there is no share to work out.
  if (last < 0) return;
  FillShareColumn(m_grid, 0, last, 2, 3);
  FillShareColumn(m_grid, 0, last, 5, 6);
}

// The existing population drives columns 2 and 4 only; the planned one below does the same for 5
// and 7, so an edit in one box leaves the other half alone.
void CDlgVillagePlotTable::OnExistingChange() { FillPerCapitaColumn(m_grid, 0, 2, 4, m_editExisting.GetValue()); }

void CDlgVillagePlotTable::OnPlannedChange() { FillPerCapitaColumn(m_grid, 0, 5, 7, m_editPlanned.GetValue()); }

void CDlgVillagePlotTable::HeadCells(CStringArray& cells) const { VillageTownTitleCells(cells); }

CString CDlgVillagePlotTable::DrawnTitle() const { return m_nVillage ? L"村庄用地计算表" : L"集镇用地计算表"; }

CString CDlgVillagePlotTable::TrailNote() {
  // The sign is dropped and the value cut to a whole number, so -1200 is noted as 1200. Storing it
  // in the members keeps them equal to what the note says.
  m_nExistingPopulation = std::abs(static_cast<int>(m_editExisting.GetValue()));
  m_nPlannedPopulation = std::abs(static_cast<int>(m_editPlanned.GetValue()));
  CString note;
  note.Format(m_nVillage ? L"   注: 村庄用地计算表   现状:  %d 人  规划:  %d 人"
                         : L"   注: 集镇用地计算表   现状:  %d 人  规划:  %d 人",
              m_nExistingPopulation, m_nPlannedPopulation);
  return note;
}

CString CDlgVillagePlotTable::TemplateName() const { return DrawnTitle() + L".dot"; }

CString CDlgVillagePlotTable::TextName() const { return DrawnTitle() + L".txt"; }
