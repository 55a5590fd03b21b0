#pragma once
// CDlgHatchArea: dialog 417 "填充图案面积统计", the hatch areas per pattern in a grid of 序号 / 名称 / 面积,
// resizable; 导出到Excel writes the grid as shown, under a title row.
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/grid_ctrl.h"

class CDlgHatchArea : public CResizableDialog {
 public:
  explicit CDlgHatchArea(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void InitGrid();
  void OnExportToExcel();
  // The cells the export writes: the title row, then every grid row with the header, three columns each. Empty
  // when the grid has only its header.
  CStringArray ExportCells() const;

  CStringArray hatchNames;
  CStringArray hatchAreas;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CButton exportButton_;
  CButton closeButton_;
  CGridCtrl grid;
};
