#pragma once
// CDlgHabitPlot: the residential-district land balance (dialog 213, "居住区用地平衡表") in the land-table frame.
#include "plots/tables/CLandTableDialog.h"

class CDlgHabitPlot : public CLandTableDialog {
 public:
  enum { IDD = 213 };
  explicit CDlgHabitPlot(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

 protected:
  void InitGrid() override;
};
