#pragma once
// CDlgCalRoadArea: the road statistics dialog of CALROADTOTAL (template 217, "道路统计"). Contracted it shows
// the table with 全部 (every road) and 选择 (roads picked in the drawing); expanded, the roads of one type and
// grade are counted with 计算.
#include "common/CExpandingDialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/grid_ctrl.h"

class CDlgCalRoadArea : public CExpandingDialog {
 public:
  explicit CDlgCalRoadArea(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  // Fills the grid from the cells, six a row, taking them from the front of the array.
  void FillGrid(CStringArray& cells);
  void FillGradeList(int type);

  int m_nSelect = 0;  // 1 when 选择 ended the dialog
  CStringArray m_rows;
  CGridCtrl m_grid;
  CComboBox m_comboType;
  CComboBox m_comboGrade;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnExpanded(BOOL expanded) override;

 private:
  void OnTypeChanged();
  void OnAll();
  void OnSelect();
  void OnCompute();
  void OnGradeToggle();
  void StoreChoices();
};

// CALROADTOTAL: the dialog, and picking between its openings while 选择 ends it.
void CalRoadTotal();
