#pragma once
// CDlgAllPlotCollect: the overall land-use summary (dialog 300, "总体规划用地汇总表") in the land-table frame.
#include "plots/tables/CLandTableDialog.h"

class CDlgAllPlotCollect : public CLandTableDialog {
 public:
  enum { IDD = 300 };
  explicit CDlgAllPlotCollect(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

 protected:
  void InitGrid() override;
};
