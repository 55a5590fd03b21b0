#pragma once
// CDlgCalRoadArea: the road statistics dialog of CALROADTOTAL (template 217, "道路统计"). Contracted it shows
// the table with 全部 (every road) and 选择 (roads picked in the drawing); expanded, the roads of one type and
// grade are counted with 计算.
#include "roads/annotation/CRoadGradeDialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/grid_ctrl.h"

class CDlgCalRoadArea : public CRoadGradeDialog {
 public:
  explicit CDlgCalRoadArea(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  // Fills the grid from the cells, six a row, taking them from the front of the array.
  void FillGrid(CStringArray& cells);

  int m_nSelect = 0;  // 1 when 选择 ended the dialog
  CStringArray m_rows;
  CGridCtrl m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnAll();
  void OnSelect();
  void OnCompute();
};

// CALROADTOTAL: the dialog, and picking between its openings while 选择 ends it.
void CalRoadTotal();
