#pragma once
// CDlgVillagePlotTable: the village or market-town land table (dialog 210) in the land-table frame, with the
// existing (222) and planned (223) populations that turn their half's per-person column into area over that
// population. The grid has no title row: the two title rows are put above it when the table is drawn or exported.
#include "common/CNumEdit.h"
#include "plots/tables/CLandTableDialog.h"

class CDlgVillagePlotTable : public CLandTableDialog {
 public:
  enum {
    IDD = 210,
    IDC_EXISTING = 222,
    IDC_PLANNED = 223,
    IDC_EXISTING_LABEL = 257,
    IDC_EXISTING_UNIT = 258,
    IDC_PLANNED_LABEL = 259,
    IDC_PLANNED_UNIT = 260
  };
  explicit CDlgVillagePlotTable(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  void OnExistingChange();
  void OnPlannedChange();

  // 1 for the village table, 0 for the market-town table.
  int m_nVillage = 1;
  int m_nExistingPopulation = 0;
  int m_nPlannedPopulation = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitGrid() override;
  void AnchorControls() override;
  void BeforeGridFill() override;
  void AfterGridFill() override;
  void HeadCells(CStringArray& cells) const override;
  CString DrawnTitle() const override;
  CString TrailNote() override;
  CString TemplateName() const override;
  CString TextName() const override;

  CNumEdit m_editExisting{1};
  CNumEdit m_editPlanned{1};
};
