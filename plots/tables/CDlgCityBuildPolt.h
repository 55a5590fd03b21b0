#pragma once
// CDlgCityBuildPolt: the city construction-land balance (dialog 217, "城市建设用地平衡表") in the land-table frame,
// with the end-of-plan population (box 214) that turns the per-person column into area over that population, and
// 保存, which keeps the grid's rows as the catalogue's row list.
#include "common/CNumEdit.h"
#include "plots/tables/CLandTableDialog.h"

class CDlgCityBuildPolt : public CLandTableDialog {
 public:
  enum { IDD = 217, IDC_POPULATION = 214, IDC_SAVE = 255, IDC_POPULATION_LABEL = 256 };
  explicit CDlgCityBuildPolt(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  void OnPopulationChange();
  void SaveCityBuildLandTable();

  // The population the command computed.
  int m_nPopulation = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitGrid() override;
  void AnchorControls() override;
  void BeforeGridFill() override;
  void AfterGridFill() override;
  CString TrailNote() override;

  CNumEdit m_editPopulation{1};
};
